#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/backend/BackendManager.h"
#include "platform/engine/Culture.h"
#include "platform/engine/DateTime.h"
#include "progression/StatsDataController.h"
#include "support/BackendFixture.h"

namespace progressiontest {

// How an operation with two completions ended.
struct Outcome {
    bool completed = false;
    bool failed = false;
    bool done() const { return completed || failed; }
};

// A logged-in guest on the in-memory backend seeded with the sample title data.
class ProgressionTest : public testsupport::BackendFixture {
protected:
    // Logs in; `stored` is written to the player's data before all data are fetched, as a record the
    // player saved in an earlier run. The server time is fetched, as the login road does first.
    void Login(const std::map<std::string, std::string>& stored = {}) {
        ASSERT_TRUE(LoginAsGuest(false));
        if (!stored.empty()) WriteStored(stored);
        bool loaded = false;
        BackendManager::Instance()->GetAllData([&] { loaded = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        bool timed = false;
        StatsDataController::Instance()->SetLastLoginTime([&] { timed = true; });
        ASSERT_TRUE(RunUntil([&] { return timed; }));
    }

    // The login's fetch again (a re-login reads what was saved since).
    void FetchAllAgain() {
        bool loaded = false;
        BackendManager::Instance()->GetAllData([&] { loaded = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
    }

    // Runs an operation that takes (onComplete, onFail) until one of them is called. A budget that runs out
    // first shows as an outcome that is not done() (some tests expect that), so the caller must read it.
    [[nodiscard]] Outcome Run(
        const std::function<void(std::function<void()>, std::function<void()>)>& operation,
        int budget = 300) {
        auto outcome = std::make_shared<Outcome>();
        operation([outcome] { outcome->completed = true; }, [outcome] { outcome->failed = true; });
        RunUntil([&] { return outcome->done(); }, budget);  // its answer is outcome->done()
        return *outcome;
    }

    // What the service holds under a player-data key, straight from the service.
    std::optional<std::string> Stored(const std::string& key) {
        const nlohmann::json data = Ok("GetUserData", Ticket())["Data"];
        if (!data.contains(key)) return std::nullopt;
        return data[key]["Value"].get<std::string>();
    }

    void WriteStored(const std::map<std::string, std::string>& records) {
        nlohmann::json data = nlohmann::json::object();
        for (const auto& [key, text] : records) data[key] = text;
        Ok("UpdateUserData", Ticket(), {{"Data", data}});
    }

    int Balance(const std::string& code) {
        return Ok("GetUserInventory", Ticket())
            .value("VirtualCurrency", nlohmann::json::object())
            .value(code, -1);
    }

    // The service's clock as the game reads it.
    engine::DateTime ServerNow() const { return engine::DateTime::FromTimePoint(now); }

    // The device culture's general text of the server time moved by `seconds`.
    std::string DeadlineIn(int seconds) {
        return ServerNow().AddSeconds(seconds).ToString(*engine::Culture::Get(world().device().culture));
    }

    size_t Saves() const { return RequestCount("UpdateUserData"); }

    // The session ticket of this device's login.
    std::string Ticket() { return client().sessionTicket(); }
};

}  // namespace progressiontest
