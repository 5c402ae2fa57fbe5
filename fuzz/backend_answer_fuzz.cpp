// Answers of an arena-backend server as the HTTP transport hands them to the game's client: the input is
// "<status byte><body>", given as the answer to every request the client can send. Each request is
// answered exactly once, through its result or its error callback, and nothing the answer holds crashes
// the readers.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/Client.h"
#include "platform/backend/HttpTransport.h"
#include "platform/engine/World.h"

namespace {

class AnsweringTransport : public backend::Transport {
public:
    backend::Answer Call(const backend::Request&) override {
        return backend::HttpTransport::AnswerOf(status, body, true, "", "fuzz");
    }
    long status = 200;
    std::string body;
};

// The statuses a server or a proxy may answer with.
constexpr long kStatuses[] = {200, 400, 401, 404, 409, 413, 429, 500, 502, 503};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static AnsweringTransport transport;
    static engine::World world;
    transport.status = kStatuses[data[0] % std::size(kStatuses)];
    transport.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);

    backend::Client& client = backend::Client::Install(world, transport);
    int sent = 0;
    int answered = 0;
    const auto error = [&answered](const backend::Client::Error& e) {
        if (e.error.empty()) std::abort();
        ++answered;
    };
    const auto result = [&answered](const auto&) { ++answered; };
    const auto done = [&answered] { ++answered; };
    const std::vector<std::function<void()>> requests = {
        [&] { client.LoginWithCustomID("device", true, result, error); },
        [&] { client.LoginWithFacebook("token", true, result, error); },
        [&] { client.LinkFacebookAccount("token", false, done, error); },
        [&] { client.GetAccountInfo(result, error); },
        [&] { client.GetPlayerProfile("", result, error); },
        [&] { client.UpdateUserTitleDisplayName("name", done, error); },
        [&] { client.GetTitleData(std::nullopt, result, error); },
        [&] { client.GetUserData("", std::nullopt, result, error); },
        [&] {
            client.UpdateUserData({{"Key", "value"}}, {}, done, error);
        },
        [&] { client.GetUserPublisherData("", std::nullopt, result, error); },
        [&] {
            client.UpdateUserPublisherData({{"Key", "value"}}, done, error);
        },
        [&] { client.AddUserVirtualCurrency("GD", 1, result, error); },
        [&] { client.SubtractUserVirtualCurrency("GD", 1, result, error); },
        [&] { client.GetUserInventory(result, error); },
        [&] { client.GetCatalogItems("", result, error); },
        [&] { client.PurchaseItem("", "Item", "GD", 1, result, error); },
        [&] { client.ValidateStoreReceipt("", "Item", "receipt", result, error); },
        [&] { client.UpdatePlayerStatistics({}, done, error); },
        [&] { client.GetPlayerStatistics(std::nullopt, result, error); },
        [&] { client.GetLeaderboard("Score", 0, 10, result, error); },
        [&] { client.GetLeaderboardAroundPlayer("Score", 10, result, error); },
        [&] { client.GetTime(result, error); },
    };
    {
        engine::WorldScope scope(world);
        for (const auto& request : requests) {
            request();
            ++sent;
        }
    }
    // Answers arrive in the completions of later frames.
    for (int frame = 0; frame < 4 && answered < sent; ++frame) world.Step(1.0f / 30.0f);
    if (answered != sent) std::abort();
    return 0;
}
