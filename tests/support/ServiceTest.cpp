/*
 * Runs requests against a backend service that the test opens, closes and reopens. Ok and Error
 * both go through Call, which sends the body as JSON text, and they check the outcome with
 * non-fatal expectations, so a test goes on after a failure.
 */
#include "support/ServiceTest.h"

#include <utility>

namespace testsupport {

ServiceTest::ServiceTest(backend::Settings initial) : settings(std::move(initial)) {
    // Reads the member at each call, so moving `now` takes effect at once in an open service.
    if (!settings.clock) settings.clock = [this] { return now; };
}

backend::Service::Opened ServiceTest::Open() {
    // The old service ends before the new one opens on the same settings; two are never open
    // together.
    service_.reset();
    auto opened = backend::Service::Open(settings);
    if (!opened.service) ADD_FAILURE() << "the backend service did not open: " << opened.error;
    // The service moves into the fixture, so the returned report carries its other fields and a
    // null service.
    service_ = std::move(opened.service);
    return opened;
}

backend::Answer ServiceTest::Call(const std::string& kind, const std::string& ticket,
                                  const nlohmann::json& body) {
    if (!service_) return backend::Answer::Failure("NotOpen", "the test's backend service is not open");
    return service_->Call({kind, ticket, body.dump()});
}

nlohmann::json ServiceTest::Ok(const std::string& kind, const std::string& ticket,
                               const nlohmann::json& body) {
    const auto answer = Call(kind, ticket, body);
    EXPECT_TRUE(answer.ok) << kind << ": " << answer.error << ": " << answer.errorMessage;
    if (!answer.ok) return nlohmann::json::object();
    const auto result = answer.Result();
    EXPECT_TRUE(result) << kind << " answered no JSON";
    return result ? *result : nlohmann::json::object();
}

std::string ServiceTest::Error(const std::string& kind, const std::string& ticket,
                               const nlohmann::json& body) {
    const auto answer = Call(kind, ticket, body);
    EXPECT_FALSE(answer.ok) << kind << " answered " << answer.result.ToText();
    EXPECT_FALSE(answer.errorMessage.empty());
    return answer.error;
}

}  // namespace testsupport
