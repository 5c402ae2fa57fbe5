#pragma once

#include <functional>
#include <string>

#include "core/framework/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/social/GraphResult.h"
#include "platform/social/LoginResult.h"

namespace social {
class SocialNetwork;
}

// The game's wrapper of the social-network SDK: initialisation, login with read permissions, feed shares
// and app requests, and the graph calls nothing in the game uses yet. The SDK starts initialising when
// this object is made, so it has to exist before a social login waits for the SDK.
class FacebookController : public Singleton<FacebookController> {
    ENGINE_CLASS(FacebookController, Singleton<FacebookController>)

    using Action = std::function<void()>;

    struct UserInfo {
        std::string ID;
        std::string Name;
        std::string Email;
        std::string ProfilePictureURL;
        std::string Birthday;
        std::string Location;
    };

    // The actions of the pending operations; each call of an operation replaces its pair.
    std::function<void(const social::LoginResult&)> onLoginComplete;
    Action onLoginFail;
    std::function<void(const social::GraphResult&)> onCallAPIComplete;
    Action onCallAPIFail;
    Action onShareLinkComplete;
    Action onShareLinkFail;
    Action onShareScreenshotComplete;
    Action onShareScreenshotFail;
    Action onAppInviteComplete;
    Action onAppInviteFail;
    Action onAppRequestComplete;
    Action onAppRequestFail;
    Action onFeedShareComplete;
    Action onFeedShareFail;
    std::function<void(bool)> onCheckLikeFanpageComplete;

    std::string linkImageShare;
    std::string linkImageShareLevelComplete;
    std::string linkImageAppInvite;
    std::string linkAppInvite;  // the game's app link on the network; set by the scene
    std::string titleShareLink;
    std::string descriptionShareLink;
    std::string fanpageID;
    bool likedFanpage = false;
    UserInfo userInfo;

    void Login(std::function<void(const social::LoginResult&)> onComplete, Action onFail);
    bool IsLoggedIn();
    void FeedShare(Action onComplete, Action onFail);
    void AppRequest(Action onComplete, Action onFail);
    void GetUserInfo(Action onComplete, Action onFail);
    void CallAPI(const std::string& apiKey, std::function<void(const social::GraphResult&)> onComplete,
                 Action onFail);
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   const std::string& linkImage, Action onComplete, Action onFail);
    void ShareScreenShot(const std::string& caption, Action onComplete, Action onFail);
    void AppInvite(Action onComplete, Action onFail);
    void CheckUserLikeFanpage(std::function<void(bool)> onComplete);

    // The SDK's initialisation completion, and its report that it covers or uncovers the game.
    void InitCallback();
    void OnHideGame(bool isGameShown);

protected:
    void Awake() override;

private:
    social::SocialNetwork& sdk() const;
    void AuthCallback(const social::LoginResult& result);
    engine::Routine TakeScreenshot(std::string caption);
};
