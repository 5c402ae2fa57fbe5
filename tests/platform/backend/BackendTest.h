#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/Service.h"

// A service on :memory: with a clock the test sets, and helpers that speak the request boundary.
class BackendTest : public ::testing::Test {
protected:
    using json = nlohmann::json;

    struct Player {
        std::string ticket;
        std::string id;
    };

    BackendTest() {
        settings.clock = [this] { return now; };
    }

    // Opens the service with `settings` (once per test, or again to reopen).
    void Open() {
        service.reset();
        auto opened = backend::Service::Open(settings);
        ASSERT_TRUE(opened.service) << opened.error;
        service = std::move(opened.service);
    }

    void SetUp() override { Open(); }

    backend::Answer Call(const std::string& kind, const std::string& ticket,
                         const json& body = json::object()) {
        return service->Call({kind, ticket, body.dump()});
    }

    // The result of a request that must succeed.
    json Ok(const std::string& kind, const std::string& ticket, const json& body = json::object()) {
        const auto answer = Call(kind, ticket, body);
        EXPECT_TRUE(answer.ok) << kind << ": " << answer.error << ": " << answer.errorMessage;
        if (!answer.ok) return json::object();
        return json::parse(answer.result);
    }

    // The error code of a request that must fail.
    std::string Error(const std::string& kind, const std::string& ticket, const json& body = json::object()) {
        const auto answer = Call(kind, ticket, body);
        EXPECT_FALSE(answer.ok) << kind << " answered " << answer.result;
        EXPECT_FALSE(answer.errorMessage.empty());
        return answer.error;
    }

    Player Login(const std::string& customId) {
        const json answer = Ok("LoginWithCustomID", "", {{"CustomId", customId}, {"CreateAccount", true}});
        return {answer.value("SessionTicket", ""), answer.value("PlayerId", "")};
    }

    std::int64_t Balance(const Player& player, const std::string& currency) {
        return Ok("GetUserInventory", player.ticket)["VirtualCurrency"].value(currency, std::int64_t{-1});
    }

    // 2026-12-29T04:06:47Z
    std::chrono::system_clock::time_point now{std::chrono::seconds(1798517207)};
    backend::Settings settings;
    std::unique_ptr<backend::Service> service;
};
