#pragma once

#include "RoomsExe.h"
#include "support/ChildProcess.h"

// `arena-rooms` on a free local port, its output collected line by line.
class ServerProcess : public testsupport::ChildProcess {
public:
    ServerProcess() : ChildProcess(ARENA_ROOMS_EXE, {"--host", "127.0.0.1", "--port", "0"}) {}
};
