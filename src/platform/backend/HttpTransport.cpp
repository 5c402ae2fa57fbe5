/*
 * Carries backend requests to a server as web requests. Send copies a request into a queue whose
 * front entry is the one in flight; the entry stays there, with its attempt count, until the web
 * module calls back. The callback either sends that entry again or turns the exchange into an
 * Answer through AnswerOf and hands it to the caller's done.
 */
#include "platform/backend/HttpTransport.h"

#include <nlohmann/json.hpp>

#include "platform/backend/Errors.h"
#include "platform/engine/World.h"
#include "platform/web/WebModule.h"

namespace backend {

namespace {

constexpr const char* kTicketHeader = "X-Session-Ticket";

}  // namespace

HttpTransport::HttpTransport(std::string base) : base_(std::move(base)) {
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

Answer HttpTransport::Call(const Request& request) {
    return Answer::Failure(std::string(errors::ServiceUnavailable),
                           request.kind + ": the HTTP transport answers in a later frame only");
}

Answer HttpTransport::AnswerOf(long status, const std::string& body, bool reached, const std::string& problem,
                               const std::string& where) {
    const std::string unavailable(errors::ServiceUnavailable);
    if (!reached)
        return Answer::Failure(unavailable, "cannot reach the backend at " + where + ": " + problem);
    if (status == 200) return Answer::Success(body);
    // Parsed without exceptions: a body that is not JSON gives a discarded value, which is no
    // object and so ends in the ServiceUnavailable answer below.
    const auto parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_object() && parsed.contains("error") && parsed["error"].is_string()) {
        const auto message = parsed.find("errorMessage");
        return Answer::Failure(
            parsed["error"].get<std::string>(),
            message != parsed.end() && message->is_string() ? message->get<std::string>() : std::string());
    }
    // Not the server's own answer (a proxy's page, say).
    return Answer::Failure(unavailable,
                           "the backend at " + where + " answered HTTP " + std::to_string(status));
}

void HttpTransport::Send(engine::World& world, const Request& request, const ClientSettings& settings,
                         Done done) {
    queue_.push_back(Queued{&world, request, settings, std::move(done)});
    // A size of 1 means nothing else was in flight. The world is held by pointer, so it must
    // outlive the request.
    if (queue_.size() == 1) StartNext();
}

void HttpTransport::StartNext() {
    if (!queue_.empty()) Start(queue_.front());
}

void HttpTransport::Start(Queued& queued) {
    auto web = web::WebRequest::Post(base_ + "/" + queued.request.kind, queued.request.body.ToText(),
                                     "application/json");
    if (!queued.request.sessionTicket.empty())
        web->headers.emplace_back(kTicketHeader, queued.request.sessionTicket);
    web->timeout = queued.settings.timeout;
    // The callback holds a pointer to this transport, which must therefore outlive the exchange.
    web->onComplete = [this](web::WebRequest& answered) {
        Queued& current = queue_.front();
        const bool reached = answered.responseCode != 0;
        // Refused or cut before any answer: the server has not carried it out unless it timed out.
        const bool timedOut = answered.error == "Request timeout";
        // attempt starts at 0, so retries = 2 allows three sends in all. A time-out is not
        // repeated, because the server may have done the work.
        if (!reached && !timedOut && current.attempt < current.settings.retries) {
            ++current.attempt;
            Start(current);
            return;
        }
        Answer answer = AnswerOf(answered.responseCode, answered.text(), reached, answered.error, base_);
        // Moved out first, since pop_front destroys the entry that current refers to.
        Done done = std::move(current.done);
        queue_.pop_front();
        done(std::move(answer));
        StartNext();
    };
    queued.world->Module<web::WebModule>().Send(std::move(web));
}

}  // namespace backend
