#pragma once

#include <deque>
#include <string>

#include "platform/backend/Transport.h"

namespace backend {

// The transport to an arena-backend server over HTTP (the world's web requests, libcurl): a POST of the
// request's JSON body to BASE/<kind>, the session ticket in a header. One request is in flight at a time,
// so requests reach the server in the order they were sent. A request that reaches no server, or gets no
// answer within the client's time-out, fails with ServiceUnavailable; one refused before it reached the
// server is sent again up to the client's retries.
class HttpTransport : public Transport {
public:
    // `base`: "http://HOST:PORT" (a trailing "/" is dropped).
    explicit HttpTransport(std::string base);

    // Answers at once with ServiceUnavailable: this transport only answers in later frames (Send).
    Answer Call(const Request& request) override;
    void Send(engine::World& world, const Request& request, const ClientSettings& settings,
              Done done) override;

    const std::string& base() const { return base_; }
    // The answer of an HTTP exchange: the server's result or error, else what went wrong on the way.
    static Answer AnswerOf(long status, const std::string& body, bool reached, const std::string& problem,
                           const std::string& where);

private:
    struct Queued {
        engine::World* world;
        Request request;
        ClientSettings settings;
        Done done;
        int attempt = 0;
    };
    void StartNext();
    void Start(Queued& queued);

    std::string base_;
    std::deque<Queued> queue_;  // the front one is in flight
};

}  // namespace backend
