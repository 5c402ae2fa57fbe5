#pragma once

namespace arena {

// Ctrl-C (SIGINT) and SIGTERM, caught while one of these lives, so that play ends with the normal shutdown
// (preferences saved, the database closed) instead of the process being killed mid-frame. The handlers
// before are put back at the end.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, 0 while none has.
    static int received();
};

}  // namespace arena
