#pragma once

#include <string>

namespace backend {

struct ClientSettings {
    // Sent with every login; the service refuses any other title.
    std::string titleId = "arena";
    // Seconds of the world's real time between sending a request and its arrival at the service; its answer
    // comes in the completions of that frame. Real time, so that a paused game (time scale 0) still hears
    // from the backend. With 0 a request is answered in the next frame, never in the frame that sent it.
    float latency = 0.0f;
    // A network transport's wait for an answer, in seconds of the world's real time, before the request
    // fails with ServiceUnavailable; 0 waits for ever.
    float timeout = 10.0f;
    // How many times a network transport sends a request again that reached no server (refused or lost
    // connection); never after a time-out, when the server may have carried it out.
    int retries = 2;
};

}  // namespace backend
