#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/LaterCalls.h"
#include "platform/social/AccessToken.h"
#include "platform/social/AppRequestContent.h"
#include "platform/social/AppRequestResult.h"
#include "platform/social/FeedContent.h"
#include "platform/social/GraphForm.h"
#include "platform/social/GraphResult.h"
#include "platform/social/LinkContent.h"
#include "platform/social/LoginResult.h"
#include "platform/social/ShareResult.h"
#include "platform/social/SocialSettings.h"

namespace engine {
class World;
}

namespace social {

// The social-network SDK of one world: `world.Module<social::SocialNetwork>()`. Every callback runs in
// the completions pass of a later frame than the call, never inside it; the delays of the settings
// count the world's real time. State reads (initialised, logged in, token) answer at once.
class SocialNetwork {
public:
    enum class HttpMethod { GET, POST, DELETE };
    using InitCallback = std::function<void()>;
    using HideGameCallback = std::function<void(bool isGameShown)>;

    explicit SocialNetwork(engine::World& world);
    SocialNetwork(const SocialNetwork&) = delete;
    SocialNetwork& operator=(const SocialNetwork&) = delete;

    SocialSettings& settings() { return settings_; }

    // The token of a user of this app, as the network hands it out (SocialToken).
    std::string TokenFor(const std::string& userId) const;

    // Starts the initialisation; `onInit` runs when it ends, successful or not (IsInitialized tells).
    // `onHideGame(false)` runs when the network covers the game, `onHideGame(true)` when it uncovers it.
    void Init(InitCallback onInit, HideGameCallback onHideGame = {});
    bool IsInitialized() const { return initialized_; }
    // The app-activation event; counted once initialised, ignored before.
    void ActivateApp();
    int activations() const { return activations_; }
    const std::string& AppId() const { return settings_.appId; }

    bool IsLoggedIn() const { return token_.has_value(); }
    const std::optional<AccessToken>& CurrentAccessToken() const { return token_; }

    // Opens the login dialog. Before the initialisation has ended the login fails.
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const LoginResult&)> callback);
    void LogOut();

    void FeedShare(FeedContent content, std::function<void(const ShareResult&)> callback);
    void ShareLink(LinkContent content, std::function<void(const ShareResult&)> callback);
    void AppRequest(AppRequestContent content, std::function<void(const AppRequestResult&)> callback);
    // A graph query, answered from the settings' graph; it needs a logged-in user.
    void API(std::string query, HttpMethod method, std::function<void(const GraphResult&)> callback,
             GraphForm form = {});

    // Tests: the network covers (true) or uncovers (false) the game, raising the hide-game event.
    void SimulateCover(bool covered);
    bool gameCovered() const { return covered_; }

    // What the network delivered: successful posts and requests, and every graph query with its form.
    struct GraphCall {
        std::string query;
        HttpMethod method;
        GraphForm form;
    };
    const std::vector<FeedContent>& feedPosts() const { return feedPosts_; }
    const std::vector<LinkContent>& linkPosts() const { return linkPosts_; }
    const std::vector<AppRequestContent>& appRequests() const { return appRequests_; }
    const std::vector<GraphCall>& graphCalls() const { return graphCalls_; }

private:
    void Schedule(float delaySeconds, std::function<void()> run);
    // Runs a dialog: covers the game when the settings ask, and answers after the dialog time.
    void OpenDialog(std::function<void()> answer);
    void Cover(bool covered);
    std::string NewId();
    ShareResult Posted(bool withPostId, const char* idKey);
    std::string SessionFile() const;
    void LoadSession();
    void SaveSession() const;
    GraphResult AnswerGraph(const std::string& query, HttpMethod method);

    engine::World& world_;
    SocialSettings settings_;
    sdk::LaterCalls later_;
    std::uint64_t nextId_ = 0;

    std::vector<InitCallback> initCallbacks_;
    bool initializing_ = false;
    bool initialized_ = false;
    int activations_ = 0;
    HideGameCallback onHideGame_;
    bool covered_ = false;
    std::optional<AccessToken> token_;

    std::vector<FeedContent> feedPosts_;
    std::vector<LinkContent> linkPosts_;
    std::vector<AppRequestContent> appRequests_;
    std::vector<GraphCall> graphCalls_;
};

}  // namespace social
