/*
 * Drives the login from consent to the next scene as a chain of callbacks. Start leads to
 * EntrySteps, which either repeats a remembered login or leaves the choice to the buttons;
 * StartLogin and doLogin then lead through LoggedIn, CheckGameData and AssetBundlesReady to
 * LoadData. There the loads split into two branches that meet again in Go, which waits for all
 * flags in separateLoaded before it fetches the character. Steps after the login share one failure
 * path, and Update moves the bar towards loadingAmount independently of the loads.
 */
#include "shell/login/UILoginController.h"

#include <algorithm>
#include <utility>

#include "core/backend/AssetBundleManager.h"
#include "core/framework/Master.h"
#include "core/framework/Save.h"
#include "core/services/AdsController.h"
#include "core/services/FacebookController.h"
#include "core/services/GeoDataController.h"
#include "core/ui/DialogController.h"
#include "core/ui/LoadingAlertDialog.h"
#include "live/GiftCenterDataController.h"
#include "live/IAPController.h"
#include "live/MiniGameDataController.h"
#include "live/TopUpDataController.h"
#include "live/VIPDataController.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/realtime/Client.h"
#include "platform/social/SocialNetwork.h"
#include "progression/AchievementDataController.h"
#include "progression/CharacterDataController.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/CurrencyController.h"
#include "progression/DailyQuestDataController.h"
#include "progression/EnergyDataController.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"
#include "progression/ItemDataController.h"
#include "progression/MatchDataController.h"
#include "progression/RankingDataController.h"
#include "progression/RewardDataController.h"
#include "progression/SecondWeaponDataController.h"
#include "progression/StatsDataController.h"
#include "progression/TutorialDataController.h"
#include "shell/login/LoginRoad.h"
#include "shell/login/PrivacyPolicyDialog.h"
#include "shell/login/VersionController.h"
#include "shell/menu/LocalNotificationController.h"
#include "shell/menu/NoticeDataController.h"
#include "shell/menu/UIMenuController.h"
#include "zombie/ZombieDataController.h"
#include "zombie/ZombieMatchDataController.h"

using engine::Debug::Log;

engine::WorldLocal<bool> UILoginController::isReconnect{false};

namespace {

using Action = std::function<void()>;

std::string Term(const std::string& term) {
    return localization::LocalizationManager::GetTermTranslation(term);
}

// These names are what LoggedIn saves. EntrySteps compares the saved text with "Facebook" and
// takes anything else, even a missing entry, for the guest login, so the spelling must stay the
// same in both places.
std::string LoginTypeName(BackendManager::LoginType type) {
    return type == BackendManager::LoginType::Facebook ? "Facebook" : "CustomID";
}

bool SocialNetworkReady() {
    return engine::World::CurrentOrFail().Module<social::SocialNetwork>().IsInitialized();
}

// A data controller's load by its usual operation.
template <class Controller>
std::function<void(Action, Action)> GetAndSet() {
    // The controller's instance is looked up when the load runs, not when the list of loads is
    // built.
    return [](Action done, Action fail) { Controller::Instance()->GetAndSetData(done, fail); };
}

}  // namespace

void UILoginController::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void UILoginController::Start() {
    HandOverLoginScreen();
    if (loadingForceground) loadingForceground->set_fillAmount(0);
    SetActive(loadingBar, false);
    SetActive(loginButtons, true);
    SetActive(downloadingAssetBar, false);
    // A saved consent goes straight on. Otherwise EntrySteps waits for the dialog's callback, and
    // it does not run at all if the dialog could not be made.
    if (PrivacyPolicyDialog::CheckAgreePrivacyPolicy()) {
        EntrySteps();
        return;
    }
    engine::GameObject* go = DialogController::Show("PrivacyPolicyDialog");
    auto* dialog = go ? go->GetComponent<PrivacyPolicyDialog>() : nullptr;
    if (!dialog) {
        engine::Debug::LogError("UILoginController: there is no PrivacyPolicyDialog to ask for consent");
        return;
    }
    dialog->onAgreeCompleted = engine::WhileAlive(this, [](UILoginController* self) { self->EntrySteps(); });
}

void UILoginController::HandOverLoginScreen() {
    // The asset bundle manager gets its references to this screen here, at the very start, so they
    // are in place before CheckGameData asks it to check the bundles.
    AssetBundleManager::LoginScreen& screen = AssetBundleManager::Instance()->loginScreen;
    screen.downloadingAssetBar = downloadingAssetBar;
    screen.downloadingAssetForceground = downloadingAssetForceground;
    screen.downloadingAssetTitle = downloadingAssetTitle;
    screen.downloadingProgress = downloadingProgress;
    screen.loginButtons = loginButtons;
    screen.loadingBar = loadingBar;
}

void UILoginController::EntrySteps() {
    *UIMenuController::checkNotice = true;
    // After a re-login the realtime client may still be in a room from before. It is asked to
    // leave only if it exists, is connected and is in a room.
    if (*isReconnect) {
        realtime::Client* client = RealtimeNetworkManager::Client();
        if (client && client->connected() && client->inRoom())
            RealtimeNetworkManager::Instance()->LeaveRoom(nullptr);
    }
    // With no earlier login on this device the steps end here, and the buttons that Start has
    // shown are the way on.
    if (Save::GetInt(ISLOGGEDINBEFORE, 0) == 0) return;
    const LoginType type =
        Save::GetString(LOGGEDINTYPE, "") == "Facebook" ? LoginType::Facebook : LoginType::CustomID;
    // Only the guest login depends on the device id, so a remembered Facebook login goes on even
    // when the id is lost.
    if (type == LoginType::CustomID && world().deviceIdState() == engine::DataFolder::IdState::Lost) {
        AskAboutLostDeviceId();
        return;
    }
    StartLogin(type);
}

// The guest account is found by the device id alone: with the id lost, logging in would silently begin a
// new player, so the player decides.
void UILoginController::AskAboutLostDeviceId() {
    engine::Debug::LogWarning("UILoginController: this device logged in before, but its device id is lost");
    DialogController::ShowConfirmAlertDialog(
        Term("AlertDialog/Device id lost"), Term("AlertDialog/Device id lost content"), true, true,
        engine::WhileAlive(this, [](UILoginController* self) { self->StartLogin(LoginType::CustomID); }),
        engine::WhileAlive(this, [](UILoginController* self) { self->world().Quit(); }), "New player",
        "Quit");
}

void UILoginController::LoginWithCustomID() {
    StartLogin(LoginType::CustomID);
}

void UILoginController::LoginWithFacebook() {
    StartLogin(LoginType::Facebook);
}

void UILoginController::StartLogin(LoginType type) {
    // Stored first, because doLogin takes no argument and may run later from the repeating call;
    // LoggedIn also saves this value.
    loginType = type;
    if (loadingForceground) loadingForceground->set_fillAmount(0);
    // An alert that is already showing is kept, so that a second one is not laid over it.
    auto* alert = world().FindObjectOfType<LoadingAlertDialog>();
    if (!alert || !alert->isShowing)
        DialogController::ShowLoadingAlertDialog(
            Term(type == LoginType::CustomID ? "LoginAsGuest" : "LoginWithFacebook") + "...", false);
    // The social SDK starts up when its wrapper is made.
    if (type == LoginType::Facebook) FacebookController::Instance();
    // A guest login needs no social SDK and starts at once, as does Facebook when the SDK is
    // ready. Otherwise doLogin is called by name after one second and then every second: an SDK
    // that becomes ready after 2.5 seconds is noticed by the call at 3.
    if (type == LoginType::CustomID || SocialNetworkReady())
        doLogin();
    else
        InvokeRepeating("doLogin", 1, 1);
}

void UILoginController::doLogin() {
    if (loginType == LoginType::Facebook) {
        // Not ready yet: the repeating call is left running and asks again a second later.
        if (!SocialNetworkReady()) return;
        // Stopped before any request goes out, since the next tick would otherwise begin a second
        // login while this one waits for its answer.
        CancelInvoke("doLogin");
    }
    // The login request is sent only from the callback of the country lookup. If the login fails,
    // just the loading alert closes: the buttons are hidden no earlier than LoggedIn, so the
    // player can choose again.
    GeoDataController::Instance()->GetGeoData(engine::WhileAlive(this, [](UILoginController* self) {
        BackendManager::Instance()->Login(
            engine::WhileAlive(self, [](UILoginController* me) { me->LoggedIn(); }),
            [] { DialogController::CloseLoadingAlertDialog(); }, self->loginType);
    }));
}

void UILoginController::LoggedIn() {
    // Saved as soon as the login succeeds and before any data is loaded, so the next start repeats
    // this login type even if a later step fails.
    Save::SetInt(ISLOGGEDINBEFORE, 1);
    Save::SetString(LOGGEDINTYPE, LoginTypeName(loginType));
    DialogController::CloseLoadingAlertDialog();
    SetActive(downloadingAssetBar, true);
    SetActive(loginButtons, false);
    SetActive(loadingBar, false);
    if (downloadingAssetTitle) downloadingAssetTitle->gameObject()->SetActive(false);
    if (downloadingProgress) downloadingProgress->set_text(Term("CheckingAssetBundles"));
    CheckGameData();
}

UILoginController::Action UILoginController::Failed() {
    // Each call makes a new callback, but they all end in StepFailed of this controller, where the
    // shared flag lets only the first one through.
    return engine::WhileAlive(this, [](UILoginController* self) { self->StepFailed(); });
}

void UILoginController::StepFailed() {
    // Steps in flight together may each fail; one alert tells of them all.
    if (failShown_) return;
    // The flag stays set for the rest of this controller's life, so later failures, even of steps
    // started afterwards, show nothing more.
    failShown_ = true;
    LoginRoad::ShowConnectFail();
}

// The callbacks are built from the last to the first, because each is captured by the one before
// it. They run the other way round: all backend data, the game info, the version check, then the
// asset bundles. A failure at any of these stops the road there.
void UILoginController::CheckGameData() {
    Action fail = Failed();
    auto versionChecked = engine::WhileAlive(this, [fail](UILoginController* self, bool hasNewVersion) {
        // A newer version ends the road at its alert.
        if (hasNewVersion) return;
        AssetBundleManager::Instance()->GetBaseDataAndCheck(
            engine::WhileAlive(self, [](UILoginController* me) { me->AssetBundlesReady(); }), fail);
    });
    auto gameInfoRead = [versionChecked, fail] {
        VersionController::Instance()->CheckVersion(versionChecked, fail);
    };
    // The failure callback here receives an error text, which is dropped so that the common
    // callback without arguments can be used.
    BackendManager::Instance()->GetAllData(
        [gameInfoRead, fail] { Master::Instance()->GetBaseDataOnServer(gameInfoRead, fail); },
        [fail](const std::string&) { fail(); });
}

void UILoginController::AssetBundlesReady() {
    SetActive(loadingBar, true);
    SetActive(loginButtons, false);
    SetActive(downloadingAssetBar, false);
    IncreaseProgress(-1);
    LoadData();
}

void UILoginController::LoadData() {
    Log("LoadData");
    // The vector is made with 15 entries but the loads use flags 0 to 17. Without this resize
    // Completed would ignore 15, 16 and 17, and Go would not wait for those loads.
    separateLoaded.assign(kLoadingFlags, false);
    IncreaseProgress(-1);
    auto* stats = StatsDataController::Instance();
    // These six loads run strictly one after another. The first two wrap their callbacks to drop
    // the result, as a load reports only that it is done. Only the last sets a flag, number 0.
    std::vector<Load> chain = {
        {[](Action done, Action fail) {
             BackendManager::Instance()->GetPlayerProfile(
                 [done](const BackendManager::PlayerProfileModel&) { done(); }, fail);
         },
         -1, "GetPlayerProfile"},
        {[](Action done, Action fail) {
             BackendManager::Instance()->GetUserAccountInfo(
                 [done](const BackendManager::UserAccountInfo&) { done(); }, fail);
         },
         -1, "GetUserAccountInfo"},
        {[stats](Action done, Action fail) { stats->SetLastLoginTime(done, fail); }},
        {[stats](Action done, Action fail) { stats->GetDataOnServer(done, fail); }},
        {GetAndSet<GiftCenterDataController>()},
        {[stats](Action done, Action fail) {
             stats->GetDailyOnlineTimeOnServer([done](int) { done(); }, fail);
         },
         0},
    };
    // Reached once all six loads have succeeded, so both branches can build on their results.
    RunInTurn(std::move(chain), 0, engine::WhileAlive(this, [](UILoginController* self) {
                  // Branch A, then branch B, their requests in flight together.
                  std::vector<Load> branchA = {
                      {GetAndSet<ItemDataController>()},
                      {GetAndSet<TopUpDataController>()},
                      {GetAndSet<VIPDataController>()},
                  };
                  self->RunInTurn(std::move(branchA), 0, engine::WhileAlive(self, [](UILoginController* me) {
                                      me->CompletionTest();
                                  }));
                  self->BranchB();
              }));
}

// Runs four loads in turn and then starts the other fourteen at once. Their flags 1 to 17, with
// flag 0 from LoadData, make up the 18 of kLoadingFlags. A new flagged load needs its own number
// and a higher count: a number beyond the vector is ignored by Completed, and one that no load
// sets holds Go back for good.
void UILoginController::BranchB() {
    std::vector<Load> branchB = {
        {GetAndSet<CharacterSkinDataController>()},
        {GetAndSet<GunDataController>(), 1},
        {GetAndSet<SecondWeaponDataController>(), 2},
        {GetAndSet<MiniGameDataController>(), 3},
    };
    RunInTurn(
        std::move(branchB), 0, engine::WhileAlive(this, [](UILoginController* self) {
            // Nothing is called when this group ends. Its loads finish in any order, and their
            // flags are the only sign that Go has of it.
            self->RunTogether({
                {GetAndSet<IAPController>(), 4},
                {GetAndSet<DailyQuestDataController>(), 5},
                {GetAndSet<AchievementDataController>(), 6},
                {GetAndSet<RewardDataController>(), 7},
                {[](Action done, Action fail) {
                     TutorialDataController::Instance()->GetDataOnServer(done, fail);
                 },
                 8},
                {GetAndSet<MatchDataController>(), 9},
                {GetAndSet<CurrencyController>(), 10},
                {GetAndSet<RankingDataController>(), 11},
                {[](Action done, Action fail) {
                     NoticeDataController::Instance()->GetBaseDataOnServer(done, fail);
                 },
                 12},
                {[](Action done, Action fail) { AdsController::Instance()->GetBaseDataOnServer(done, fail); },
                 13},
                {GetAndSet<ZombieMatchDataController>(), 14},
                {GetAndSet<ZombieDataController>(), 15},
                {GetAndSet<GemstoneDataController>(), 16},
                {GetAndSet<EnergyDataController>(), 17},
            });
        }));
}

// Starts one load and calls itself with the next index from that load's completion, so at most one
// request of a list is open. An empty list, or an index past the end, goes straight to the final
// action. If a load fails, neither the loads after it nor the final action run.
void UILoginController::RunInTurn(std::vector<Load> loads, size_t index, Action then) {
    if (index >= loads.size()) {
        if (then) then();
        return;
    }
    // Copied out first, because the vector is moved into the completion callback while this load
    // is being started.
    const Load load = loads[index];
    load.run(engine::WhileAlive(this,
                                [loads = std::move(loads), index, then](UILoginController* self) {
                                    self->Completed(loads[index]);
                                    self->RunInTurn(loads, index + 1, then);
                                }),
             Failed());
}

void UILoginController::RunTogether(const std::vector<Load>& loads) {
    // Each callback holds its own copy of the load, since the list passed in may be gone by the
    // time the answer arrives.
    for (const Load& load : loads)
        load.run(engine::WhileAlive(this, [load](UILoginController* self) { self->Completed(load); }),
                 Failed());
}

void UILoginController::Completed(const Load& load) {
    if (!load.doneLog.empty()) Log(load.doneLog);
    IncreaseProgress(-1);
    // Loads with the default flag -1 only move the bar. The upper bound keeps a flag outside the
    // vector from writing past its end.
    if (load.flag >= 0 && load.flag < static_cast<int>(separateLoaded.size()))
        separateLoaded[static_cast<size_t>(load.flag)] = true;
}

// Called at the end of branch A, whose loads set no flags, so this call is itself the proof that A
// is done. If branch B is still loading, Go is called every second until the flags are complete.
void UILoginController::CompletionTest() {
    if (std::all_of(separateLoaded.begin(), separateLoaded.end(), [](bool done) { return done; }))
        Go();
    else
        InvokeRepeating("Go", 1, 1);
}

void UILoginController::Go() {
    // Tested again here because the repeating call comes in whether or not the loads are done.
    if (!std::all_of(separateLoaded.begin(), separateLoaded.end(), [](bool done) { return done; })) return;
    // Cancelled before the character is fetched; a further tick would pass the test above and
    // fetch it a second time.
    CancelInvoke("Go");
    // The benefits again, now that the match table of the parallel group is loaded.
    VIPDataController::Instance()->SetData();
    CharacterDataController::Instance()->GetAndSetData(
        engine::WhileAlive(this, [](UILoginController* self) { self->CharacterLoaded(); }), Failed());
}

void UILoginController::CharacterLoaded() {
    IncreaseProgress(-1);
    StatsDataController::Instance()->StartCountDailyOnlineTime();
    const auto& profile = BackendManager::Instance()->playerProfile;
    // A missing profile and a profile without a name both mean that the player has yet to choose
    // one. The public details are then written by the first-name scene instead of here.
    if (!profile || !profile->displayName) {
        LoginRoad::OpenScene("FirstSetCharacterInfo");
        return;
    }
    // The next scene opens only after the public details are written, and the notifications are
    // set just before it.
    CharacterDataController::Instance()->SetPublisherData(
        [] {
            LocalNotificationController::Instance()->SetAllNotifications();
            LoginRoad::OpenNextScene(true);
        },
        Failed());
}

void UILoginController::IncreaseProgress(int totalTask) {
    // This moves only the target, not the bar itself. With -1 it adds 1/32, or 0.03125; with 4 it
    // would add 0.25. The calls in this file all pass -1.
    loadingAmount += totalTask == -1 ? kStepProgress : 1.0f / static_cast<float>(totalTask);
}

void UILoginController::Update() {
    ui::Image* fill = loadingForceground.get();
    if (!fill) return;
    float amount = fill->fillAmount();
    // The bar grows by 0.6 a second, so one step of 1/32 takes about 0.05 seconds. The clamp below
    // stops it at the target: with a target of 0.03125, a frame of 0.1 seconds would give 0.06 and
    // is cut back to 0.03125.
    if (loadingAmount > amount) amount += kFillSpeed * world().time().deltaTime;
    if (amount > loadingAmount) amount = loadingAmount;
    fill->set_fillAmount(amount);
}
