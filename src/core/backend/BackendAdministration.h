#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/PlayerProfile.h"
#include "platform/backend/Service.h"

// What needs the title's administrative rights: storing title data and listing a segment's players. It
// works on the service itself, never through a player's client, so the game never sends these; an
// administration tool (the app's re-seed, a test) does. It answers inside the call.
class BackendAdministration {
public:
    explicit BackendAdministration(backend::Service& service) : service_(service) {}

    // The segment GetAllPlayers lists.
    std::string segment = "All Players";

    void SetData(const std::string& key, const std::string& json, std::function<void()> onComplete,
                 std::function<void()> onFail);
    // A segment without players calls nothing back.
    void GetAllPlayers(std::function<void(const std::vector<backend::PlayerProfile>&)> onComplete,
                       std::function<void(const std::string&)> onFail);

private:
    backend::Service& service_;
};
