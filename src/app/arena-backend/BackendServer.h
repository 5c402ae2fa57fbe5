#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/arena-backend/RateLimiter.h"

namespace backend {
class Service;
}
namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace arena_backend {

// backend::Service behind HTTP/1.1: one POST per request kind ("/GetUserData") carrying the request's
// JSON body, the session ticket in the "X-Session-Ticket" header (never in the address), answered with
// the result's JSON, or with an error status and {"error", "errorMessage"}. GET /health answers while the
// server takes requests. Tickets, bodies and secrets never reach the log.
class BackendServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 8080;  // 0: a free one
        int threads = 8;
        std::size_t maxBodyBytes = std::size_t{8} << 20;
        // Requests a second per address and per ticket, and the burst each may send at once (a login
        // loads some 40 records at once).
        double addressRate = 200;
        double addressBurst = 400;
        double ticketRate = 50;
        double ticketBurst = 200;
        // The proxy whose "X-Forwarded-For" names the caller; "" trusts none.
        std::string trustedProxy;
    };
    using Log = std::function<void(const std::string& line)>;

    BackendServer(backend::Service& service, Options options, Log log);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds the address; false with `error` set when it cannot.
    bool Bind(std::string& error);
    int port() const { return port_; }
    // Serves on threads of its own; returns once it takes requests.
    void Start();
    // Refuses new connections and returns once the requests in flight are answered.
    void Stop();

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    void Refuse(httplib::Response& response, const std::string& from, const std::string& what, int status,
                const std::string& error, const std::string& message);
    std::string CallerAddress(const httplib::Request& request) const;

    backend::Service& service_;
    Options options_;
    Log log_;
    std::unique_ptr<httplib::Server> server_;
    RateLimiter byAddress_;
    RateLimiter byTicket_;
    std::atomic<bool> draining_{false};
    std::thread serving_;
    int port_ = 0;
};

}  // namespace arena_backend
