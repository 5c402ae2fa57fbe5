#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/social/SocialToken.h"

namespace social {

// How the stand-in social network behaves. Every delay counts the world's real time, so that the SDK
// still answers while the game's time scale is 0 (the game pauses while the SDK covers it).
struct SocialSettings {
    // How the player leaves one of the network's dialogs.
    enum class Outcome { Succeed, Cancel, Fail };
    struct Answer {
        Outcome outcome = Outcome::Succeed;
        std::string error = "The social network refused the request";
    };

    float initDelaySeconds = 0.5f;
    bool initSucceeds = true;
    std::string appId = SocialToken::kDefaultAppId;
    // Signs the access tokens; the game backend checks them with its own copy (backend::Settings).
    std::string tokenSecret = SocialToken::kDefaultSecret;

    // The player's identity on the network.
    std::string userId = "100000000000001";
    std::string userName = "Arena Player";

    Answer login;
    Answer feedShare;
    Answer shareLink;
    Answer appRequest;
    // Time the player spends in a dialog (login, shares, app request) and a graph query's latency.
    float dialogSeconds = 0.5f;
    float graphSeconds = 0.1f;
    // Whether a successful share answers with a post id.
    bool sharesCarryPostId = true;
    // The friends the player picks in an app request that names none.
    std::vector<std::string> appRequestFriends{"100000000000002", "100000000000003"};

    // Graph answers by path, JSON texts ("me", "me/likes/123", "me/photos"); a leading or trailing "/"
    // and, failing an exact match, the query after "?" are ignored. A read of an unlisted path fails;
    // a post to one answers a new id; "me" answers the user's id and name unless listed.
    std::map<std::string, std::string> graph;
    // How the network answers a graph POST or DELETE, listed or not.
    Answer graphWrite;

    // The network's dialogs cover the game (the hide-game event) while they are open.
    bool dialogsCoverGame = false;
    // The login is kept in the device's data folder and is back after the next initialisation.
    bool keepSession = true;
};

}  // namespace social
