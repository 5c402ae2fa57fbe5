/*
 * Serves the backend's requests over HTTP: a POST to a one-word address becomes a service call,
 * and its answer goes back as JSON. A request passes the draining check, then a rate limit per
 * caller address, then one per session ticket, and only then reaches the service; a refusal at any
 * of these steps is logged and answered with an error body of one shape. Bind must come before
 * Start, which runs the listening loop on a thread of its own. Stop raises the draining flag that
 * the handlers read, then ends that loop.
 */
#include "app/arena-backend/BackendServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/backend/Errors.h"
#include "platform/backend/Service.h"

namespace arena_backend {

namespace {

// Callers remembered by each rate limiter; beyond it the longest quiet ones are forgotten.
constexpr std::size_t kMaxRateCallers = 100000;
constexpr const char* kTicketHeader = "X-Session-Ticket";
constexpr const char* kJson = "application/json";

int StatusOf(const std::string& error) {
    using backend::ErrorCode;
    switch (backend::CodeOf(error)) {
        case ErrorCode::NotLoggedIn:
            return 401;
        case ErrorCode::NotAuthorized:
            return 403;
        case ErrorCode::UnknownRequest:
            return 404;
        case ErrorCode::TooLarge:
            return 413;
        case ErrorCode::TooManyRequests:
            return 429;
        case ErrorCode::InternalError:
            return 500;
        default:
            return 400;
    }
}

std::string ErrorBody(const std::string& error, const std::string& message) {
    // By default dump throws on text that is not valid UTF-8; with replace the bad bytes become
    // U+FFFD, so the error can still be sent.
    return nlohmann::json{{"error", error}, {"errorMessage", message}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Both limiters are built from options_, since the parameter has been moved from by then; options_
// must therefore stay declared before them in the class.
BackendServer::BackendServer(backend::Service& service, Options options, Log log)
    : service_(service),
      options_(std::move(options)),
      log_(std::move(log)),
      server_(std::make_unique<httplib::Server>()),
      byAddress_(options_.addressRate, options_.addressBurst, kMaxRateCallers),
      byTicket_(options_.ticketRate, options_.ticketBurst, kMaxRateCallers) {
    // A setting of 0 or less still gives one worker.
    const int threads = std::max(1, options_.threads);
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server_->set_payload_max_length(options_.maxBodyBytes);
    // An idle connection is closed after this long, so that a stop waits no longer for one.
    server_->set_keep_alive_timeout(1);
    // Small answers go out at once, not after the peer's delayed acknowledgement.
    server_->set_tcp_nodelay(true);
    server_->Get("/health", [this](const httplib::Request&, httplib::Response& response) {
        if (draining_) {
            response.status = 503;
            response.set_content(R"({"status":"stopping"})", kJson);
            return;
        }
        response.set_content(R"({"status":"ok"})", kJson);
    });
    // The pattern must match the whole path, and its one group is the request's kind: /GetTime
    // gives GetTime, while a path with a digit or a second slash ends in the error handler below.
    server_->Post(R"(/([A-Za-z]+))", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    });
    // What the library refuses itself (a body over the limit, an unknown address) gets the same body.
    server_->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        // httplib also comes here for error statuses set by the handlers, so a body that Refuse or
        // the health check has written is kept.
        if (!response.body.empty()) return;
        const bool tooLarge = response.status == 413;
        const std::string error(tooLarge ? backend::errors::TooLarge : backend::errors::UnknownRequest);
        const std::string message =
            tooLarge ? "the body is larger than " + std::to_string(options_.maxBodyBytes) + " bytes"
                     : "no such address";
        log_("refused " + request.method + " " + request.path.substr(0, 64) + " from " +
             CallerAddress(request) + ": " + error);
        response.set_content(ErrorBody(error, message), kJson);
    });
}

BackendServer::~BackendServer() {
    Stop();
}

// Port 0 takes any free port, and port_ then holds the one chosen; a failure of either call leaves
// port_ at -1.
bool BackendServer::Bind(std::string& error) {
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(options_.host);
    } else {
        port_ = server_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
    }
    if (port_ <= 0) {
        error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port) +
                " (in use, or not an address of this machine)";
        return false;
    }
    return true;
}

void BackendServer::Start() {
    serving_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

// The flag goes up first, so that requests still arriving on open connections get a 503 while the
// loop ends. The joinable test lets this run twice, or without Start.
void BackendServer::Stop() {
    draining_ = true;
    server_->stop();
    if (serving_.joinable()) serving_.join();
}

// The forwarded header counts only when the peer itself is the configured proxy; an empty setting
// turns it off. From "a, b" the result is "b", and a blank last entry falls back to the peer's
// address.
std::string BackendServer::CallerAddress(const httplib::Request& request) const {
    if (!options_.trustedProxy.empty() && request.remote_addr == options_.trustedProxy &&
        request.has_header("X-Forwarded-For")) {
        // The proxy appends the address it saw last.
        std::string forwarded = request.get_header_value("X-Forwarded-For");
        if (const auto comma = forwarded.rfind(','); comma != std::string::npos)
            forwarded = forwarded.substr(comma + 1);
        const auto begin = forwarded.find_first_not_of(' ');
        if (begin != std::string::npos)
            return forwarded.substr(begin, forwarded.find_last_not_of(' ') - begin + 1);
    }
    return request.remote_addr;
}

void BackendServer::Refuse(httplib::Response& response, const std::string& from, const std::string& what,
                           int status, const std::string& error, const std::string& message) {
    log_("refused " + what + " from " + from + ": " + error);
    response.status = status;
    response.set_content(ErrorBody(error, message), kJson);
}

void BackendServer::Handle(const httplib::Request& request, httplib::Response& response) {
    const std::string kind = request.matches[1];
    const std::string from = CallerAddress(request);
    const auto now = RateLimiter::Clock::now();
    if (draining_) {
        return Refuse(response, from, kind, 503, std::string(backend::errors::ServiceUnavailable),
                      "the server is stopping");
    }
    const std::string ticket = request.get_header_value(kTicketHeader);
    const std::string tooMany(backend::errors::TooManyRequests);
    if (!byAddress_.Take(from, now)) {
        return Refuse(response, from, kind, 429, tooMany,
                      "more than " + std::to_string(static_cast<int>(options_.addressRate)) +
                          " requests a second from this address; wait a moment");
    }
    // A request without a ticket, such as a login, skips this limit; otherwise all of them would
    // share one allowance.
    if (!ticket.empty() && !byTicket_.Take(ticket, now)) {
        return Refuse(response, from, kind, 429, tooMany,
                      "more than " + std::to_string(static_cast<int>(options_.ticketRate)) +
                          " requests a second for this session; wait a moment");
    }
    const backend::Answer answer = service_.Call(backend::Request{kind, ticket, backend::Body(request.body)});
    if (!answer.ok)
        return Refuse(response, from, kind, StatusOf(answer.error), answer.error, answer.errorMessage);
    // The status is left unset, which httplib sends as 200.
    response.set_content(answer.result.ToText(), kJson);
}

}  // namespace arena_backend
