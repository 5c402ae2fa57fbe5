#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/Service.h"

namespace testsupport {

// A backend service whose clock reads `now`, which the test may move, and helpers that speak the request
// boundary. The service opens with `settings` on Open (again to reopen after a change of the settings).
class ServiceTest : public ::testing::Test {
protected:
    explicit ServiceTest(backend::Settings initial = {});

    // The open report; a service that does not open is a test failure. The service is then null.
    backend::Service::Opened Open();
    void Close() { service_.reset(); }
    bool isOpen() const { return service_ != nullptr; }
    backend::Service& service() { return *service_; }

    backend::Answer Call(const std::string& kind, const std::string& ticket,
                         const nlohmann::json& body = nlohmann::json::object());
    // The result of a request that must succeed; an empty object when it fails.
    nlohmann::json Ok(const std::string& kind, const std::string& ticket,
                      const nlohmann::json& body = nlohmann::json::object());
    // The error code of a request that must fail.
    std::string Error(const std::string& kind, const std::string& ticket,
                      const nlohmann::json& body = nlohmann::json::object());

    // 2026-12-29T04:06:47Z until the test moves it.
    std::chrono::system_clock::time_point now{std::chrono::seconds(1798517207)};
    // The clock is bound to `now` unless the test gives one.
    backend::Settings settings;

private:
    std::unique_ptr<backend::Service> service_;
};

}  // namespace testsupport
