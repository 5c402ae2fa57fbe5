#pragma once

#include <cstdint>
#include <string>

#include "support/ServiceTest.h"

// A service on :memory:, opened at the start of each test, and the player helpers of the service tests.
class BackendTest : public testsupport::ServiceTest {
protected:
    using json = nlohmann::json;

    struct Player {
        std::string ticket;
        std::string id;
    };

    void SetUp() override { Open(); }

    Player Login(const std::string& customId) {
        const json answer = Ok("LoginWithCustomID", "", {{"CustomId", customId}, {"CreateAccount", true}});
        return {answer.value("SessionTicket", ""), answer.value("PlayerId", "")};
    }

    std::int64_t Balance(const Player& player, const std::string& currency) {
        return Ok("GetUserInventory", player.ticket)
            .value("VirtualCurrency", json::object())
            .value(currency, std::int64_t{-1});
    }
};
