#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/backend/BackendManager.h"
#include "core/framework/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The login scene: the privacy consent, the guest or social login (chosen or remembered), the country, all
// title and player data, the game info, version and asset-bundle checks, then every data controller under
// the loading bar, and at last the first-name scene, the training level or the menu.
class UILoginController : public Singleton<UILoginController> {
    ENGINE_CLASS_METHODS(UILoginController, Singleton<UILoginController>, ENGINE_METHOD(doLogin),
                         ENGINE_METHOD(Go), ENGINE_METHOD(LoginWithCustomID),
                         ENGINE_METHOD(LoginWithFacebook))

    using Action = std::function<void()>;
    using LoginType = BackendManager::LoginType;

    // The loading chain's completion flags.
    static constexpr int kLoadingFlags = 18;
    // The flags the controller is made with, before the loading starts.
    static constexpr int kFlagsAtCreation = 15;
    // Each completed step moves the bar by one thirty-second.
    static constexpr float kStepProgress = 1.0f / 32.0f;
    // The bar's fill grows by this much a second towards loadingAmount.
    static constexpr float kFillSpeed = 0.6f;

    static inline const std::string ISLOGGEDINBEFORE = "isLoggedInBefore";
    static inline const std::string LOGGEDINTYPE = "loggedInType";

    engine::Ref<ui::Image> loadingForceground;
    float loadingAmount = 0;
    // Set by the re-login; the realtime connection clears it once it reaches the master server.
    static engine::WorldLocal<bool> isReconnect;
    engine::Ref<engine::GameObject> loginButtons;
    engine::Ref<engine::GameObject> loadingBar;
    engine::Ref<engine::GameObject> downloadingAssetBar;
    engine::Ref<ui::Image> downloadingAssetForceground;
    engine::Ref<ui::Text> downloadingAssetTitle;
    engine::Ref<ui::Text> downloadingProgress;
    LoginType loginType = LoginType::CustomID;
    std::vector<bool> separateLoaded = std::vector<bool>(kFlagsAtCreation, false);

    void LoginWithCustomID();
    void LoginWithFacebook();
    void StartLogin(LoginType type);
    void doLogin();
    void LoadData();
    void Go();
    // -1: one thirty-second.
    void IncreaseProgress(int totalTask);

protected:
    void Start() override;
    void Update() override;

private:
    // One load of the chain: how it runs, the flag it sets (-1: none) and the line logged when it is done.
    struct Load {
        std::function<void(Action onComplete, Action onFail)> run;
        int flag = -1;
        std::string doneLog;
    };

    void EntrySteps();
    void HandOverLoginScreen();
    void LoggedIn();
    void CheckGameData();
    void AssetBundlesReady();
    // Runs the loads one after another from `index`, then `then`.
    void RunInTurn(std::vector<Load> loads, size_t index, Action then);
    void RunTogether(const std::vector<Load>& loads);
    // A load's completion: the bar moves and its flag is set.
    void Completed(const Load& load);
    void CompletionTest();
    void BranchB();
    void CharacterLoaded();
    // A step after the login failed: the connection alert, whose Yes logs in again.
    void StepFailed();
    Action Failed();
    void SetActive(const engine::Ref<engine::GameObject>& go, bool on);

    bool failShown_ = false;
};
