/*
 * Builds and drives the menu screen. Awake connects the data events and finds the scene's parts,
 * Start fills the display and schedules the first checks, and after that the buttons open dialogs
 * or travel to an arsenal panel. The shared state is panels.current: null means the home view,
 * MoveToPanel sets it and GoToHome clears it. Each move starts a camera animation and does the
 * rest in a delayed callback, so the interface changes when the camera is due to arrive. The Set
 * methods read the data controllers afresh, which lets an event redraw just its own part.
 */
#include "shell/menu/UIMenuController.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <vector>

#include "arsenal/CharacterControllerInMenu.h"
#include "arsenal/GemstoneDialog.h"
#include "arsenal/GunPanelController.h"
#include "arsenal/SecondWeaponPanelController.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/framework/Save.h"
#include "core/services/AdsController.h"
#include "core/ui/ButtonController.h"
#include "core/ui/DialogController.h"
#include "live/DailyQuestItem.h"
#include "live/FirstTopUpPanel.h"
#include "live/IAPController.h"
#include "live/MiniGamePanel.h"
#include "live/OpenTreasureChestPanel.h"
#include "live/TodayPackPanel.h"
#include "live/TopUpDataController.h"
#include "live/VIPDataController.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Console.h"
#include "platform/engine/Light.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/realtime/Client.h"
#include "platform/ui/RectTransform.h"
#include "progression/AchievementDataController.h"
#include "progression/CharacterDataController.h"
#include "progression/CharacterSkinDataController.h"
#include "progression/CurrencyController.h"
#include "progression/EnergyDataController.h"
#include "progression/RankingDataController.h"
#include "progression/StatsDataController.h"
#include "progression/TutorialController.h"
#include "shell/menu/AlertController.h"
#include "shell/menu/MenuArsenalLink.h"
#include "shell/menu/NoticeDataController.h"

using engine::GameObject;
using TutorialID = TutorialDataController::TutorialID;

// Starts false, so CheckNotices shows nothing until other code sets it. CheckNotices clears it
// again after one pass, which keeps the notices from reopening on each return to the menu.
engine::WorldLocal<bool> UIMenuController::checkNotice{false};

namespace {

// Awake gives the PvP button this anchored position when the camera's aspect is at or below
// kNarrowScreenAspect; on wider screens the scene's own position stays.
constexpr engine::Vector2 kNarrowScreenPvpButtonPosition{339.1f, 187.2f};
// How far left of the PvP battle button the find-match pointer sits.
constexpr float kMatchSettingsPointerOffset = 594;
// The spotlight intensity PlayBadge writes when a badge is switched off.
constexpr float kLightWithoutBadge = 50;

void SetActive(const engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool Done(TutorialID id) {
    return TutorialDataController::Instance()->IsTutorialDone(id);
}

// True as soon as one tutorial in the list is not done; an empty list gives false.
bool AnyNotDone(std::initializer_list<TutorialID> ids) {
    return std::any_of(ids.begin(), ids.end(), [](TutorialID id) { return !Done(id); });
}

// A fill of value / max; a max of 0 shows an empty bar.
float Fraction(float value, float max) {
    // The quotient is not clamped: 30 of 120 gives 0.25, and 12 of 10 gives 1.2.
    return max > 0 ? value / max : 0;
}

// A panel of the menu scene found by type, which comes with its screen's issue.
void ShowScenePanel(const std::string& panel) {
    engine::Debug::LogWarning("UIMenuController: there is no " + panel + " in the menu yet");
}

// A live-feature panel of the menu scene, found by type.
template <class Panel>
void ShowLivePanel(const std::string& name) {
    // The panel is looked up on every call and no pointer is kept, so a panel that is absent costs
    // only a logged warning.
    if (Panel* panel = engine::World::CurrentOrFail().FindObjectOfType<Panel>())
        panel->Show();
    else
        ShowScenePanel(name);
}

}  // namespace

// One move from the home view to an arsenal panel.
struct UIMenuController::PanelMove {
    // A pointer to member: the move names a slot of Panels, and MoveToPanel reads the object from
    // its own assignObjects.
    engine::Ref<GameObject> AssignObjects::Panels::*panel;
    const char* cameraState;
    TutorialID managerTutorial;
    // The wait between the start of the camera animation and the opening of the panel.
    float delay;
    const char* title;
    // Runs kPanelTutorialDelay after the panel has been told to show, not when the move starts.
    std::function<void()> checkTutorial;
};

void UIMenuController::Awake() {
    ListenToData();
    if (engine::Camera* cam = assignObjects.camera.get();
        cam && cam->aspect() <= kNarrowScreenAspect && assignObjects.goToMatchPVPButton)
        ui::RectTransform::Of(assignObjects.goToMatchPVPButton.get())
            ->set_anchoredPosition(kNarrowScreenPvpButtonPosition);
    // The menu never stays in a room of the realtime service.
    if (realtime::Client::Of(world())) RealtimeNetworkManager::Instance()->Disconnect(nullptr);
    // Both reward flags are cleared before the check is started, so they do not carry an answer
    // from an earlier visit while it runs.
    RankingDataController* ranking = RankingDataController::Instance();
    ranking->isCanGetRankingRewardsPVP = false;
    ranking->isCanGetRankingRewardsZombie = false;
    ranking->CheckCanGetRankingRewards(nullptr, nullptr);
    // Must come before HideAllAlert, which reaches the badge animators and spotlights through the
    // references assigned here. In the other order PlayBadge would find them null and do nothing.
    // SetShows in Start depends on the same references.
    AssignShowRoot();
    CheckFirstTopUpAndTodayPack();
    HideAllAlert();
}

void UIMenuController::Start() {
    StatsDataController::set_OpenMenuTimes(StatsDataController::OpenMenuTimes() + 1);
    AudioController::Instance()->PlayBackgroundMusic("msc_menu", 0.7f);
    ShowAllPanels(true);
    ShowUI(true, UIPart::All, true);
    // Kept for MoveToPanel and GoToHome. Without a camera or an animator both still open and close
    // panels, only with no camera movement.
    if (engine::Camera* cam = assignObjects.camera.get())
        assignObjects.animatorCamera = cam->gameObject()->GetComponent<engine::Animator>();
    SetShows();
    SetDefautWeaponIcon();
    SetActive(assignObjects.characterBaseInfo, true);
    SetActive(assignObjects.changeDefaultWeaponRoot, false);
    SetActive(assignObjects.titleRoot, false);
    SetCharacterBaseInfo();
    SetVIP();
    // Null marks the home view, which MoveToPanel requires before it starts a move.
    assignObjects.panels.current = nullptr;
    // The method is called by its name, so renaming SetEnergy means changing this string too. The
    // first call has no delay; the repeats keep the recharge countdown current.
    InvokeRepeating("SetEnergy", 0, kEnergyPeriod);
    // The final argument ties the wait to the menu. The lambda holds a plain this pointer, so it
    // must not run after the menu is gone.
    Extension::WaitAndDo(
        kFirstChecksDelay, [this] { FirstChecks(); }, this);
    SetCurrency();
    AdsController::Instance()->CheckAndShowAdsInMenu();
    CheckAndShowFreeGemButton();
}

void UIMenuController::FirstChecks() {
    for (engine::Collider* c : world().FindObjectsOfType<engine::Collider>()) c->set_enabled(false);
    // The tutorial check goes first because the three checks after it read currentTutorialID and
    // hold their dialogs back while a tutorial is on. Run later, an overlay could open together
    // with a dialog.
    CheckTutorial(true);
    CheckShowTopUpDialog();
    CheckNotices();
    CheckRating();
}

// Null covers both cases, no menu at all and a menu with a panel open, so a caller needs one test.
// It is also null while the camera travels: current is set at the start of a move out and cleared
// only at the end of the way home.
UIMenuController* UIMenuController::OnHomeView() {
    UIMenuController* menu = Find();
    return menu && !menu->assignObjects.panels.current ? menu : nullptr;
}

// Display.

void UIMenuController::AssignShowRoot() {
    // Fills one show from a root found by name. If the root is missing, ParentRoot becomes null
    // and the other references keep their values. A root without a "Spotlight" child leaves Light
    // as it was.
    auto assign = [](AssignObjects::Show& show, const char* rootName) {
        show.ParentRoot = Extension::GetChildByName(nullptr, rootName);
        GameObject* root = show.ParentRoot.get();
        if (!root) return;
        show.ShowingObjectRoot = Extension::GetChildByName(root, "ShowingObjectRoot");
        show.EffectRoot = Extension::GetChildByName(root, "Effect");
        if (GameObject* spot = Extension::GetChildByName(root, "Spotlight"))
            show.Light = spot->GetComponent<engine::Light>();
    };
    assign(assignObjects.showRoot.Character, "CharacterShowRoot");
    assign(assignObjects.showRoot.Gun, "GunShowRoot");
    assign(assignObjects.showRoot.SecondWeapon, "SecondWeaponShowRoot");
}

void UIMenuController::HideAllAlert() {
    ShowAlertGun(false);
    ShowAlertSecondWeapon(false);
    ShowAlertCharacter(false);
}

void UIMenuController::ShowAllPanels(bool isShow) {
    SetActive(assignObjects.panels.gun, isShow);
    SetActive(assignObjects.panels.secondWeapon, isShow);
    SetActive(assignObjects.panels.character, isShow);
}

// Shows or hides one part of the interface or all three. With animation it plays a state whose
// name is put together from the request, so showing Upper plays "ShowUpperUIMenu" and hiding
// Bottom plays "HideBottomUIMenu". Renaming a state in the animator breaks this without a compile
// error.
void UIMenuController::ShowUI(bool isShow, UIPart part, bool usingAnimation) {
    static constexpr UIPart kParts[] = {UIPart::Upper, UIPart::Middle, UIPart::Bottom};
    auto name = [](UIPart p) {
        return p == UIPart::Upper ? "Upper" : p == UIPart::Middle ? "Middle" : "Bottom";
    };
    auto group = [this](UIPart p) {
        return p == UIPart::Upper    ? assignObjects.upperUI
               : p == UIPart::Middle ? assignObjects.middleUI
                                     : assignObjects.bottomUI;
    };
    for (UIPart p : kParts) {
        if (part != UIPart::All && part != p) continue;
        if (!usingAnimation) {
            // This way switches the group's active flag, while the animated way leaves that flag
            // alone. Without an animator, an animated request changes none of the groups.
            SetActive(group(p), isShow);
        } else if (engine::Animator* a = assignObjects.animator.get()) {
            // The part's enum value goes to Play as its second argument, so the order of UIPart
            // has to agree with the animator.
            a->Play(std::string(isShow ? "Show" : "Hide") + name(p) + "UIMenu", static_cast<int>(p));
        }
    }
    // The battle buttons follow isShow whatever part was asked for, so a call for Upper alone
    // switches them as well.
    if (isShow)
        EnableGoToMatchButton();
    else
        DisableGoToMatchButton();
}

void UIMenuController::SetShows() {
    SetCharacterShow();
    SetGunShow();
    SetSecondWeaponShow();
}

void UIMenuController::ShowShow(AssignObjects::Show& show, const std::string& templateName,
                                bool templateScale) {
    // Without a root nothing is built and ObjectShowing keeps its old value.
    GameObject* root = show.ShowingObjectRoot.get();
    if (!root) return;
    // The old object has to go before the new one is added: in the other order the new one would
    // be removed too, and without this step each refresh would leave one more object on the stand.
    Extension::RemoveAllChild(root);
    show.ObjectShowing = Extension::AddChild(root, engine::World::CurrentOrFail().LoadTemplate(templateName),
                                             templateScale ? -1 : 1);
}

void UIMenuController::SetCharacterShow() {
    ShowShow(assignObjects.showRoot.Character, CharacterControllerInMenu::TEMPLATE, false);
}

void UIMenuController::SetGunShow() {
    ShowShow(assignObjects.showRoot.Gun,
             CharacterDataController::Instance()->currentCharacterData.EquippedGunID, true);
    // Comes after ShowShow, because only then does ObjectShowing refer to the gun just built.
    MenuArsenalLink::MarkGunInMenu(assignObjects.showRoot.Gun.ObjectShowing.get());
}

void UIMenuController::SetSecondWeaponShow() {
    ShowShow(assignObjects.showRoot.SecondWeapon,
             CharacterDataController::Instance()->currentCharacterData.EquippedSecondWeaponID, true);
}

void UIMenuController::SetDefautWeaponIcon() {
    // Any value other than SecondWeapon counts as the gun, so exactly one of the two icons is on.
    const bool second = CharacterDataController::Instance()->currentCharacterData.DefaultWeapon ==
                        GameContrants::WeaponTypes::SecondWeapon;
    SetActive(assignObjects.changeDefaultWeaponSecondWeaponIcon, second);
    SetActive(assignObjects.changeDefaultWeaponGunIcon, !second);
}

void UIMenuController::SetCharacterBaseInfo() {
    const CharacterDataController::CharacterData& c =
        CharacterDataController::Instance()->currentCharacterData;
    AssignObjects::CharacterInfo& info = assignObjects.characterInfo;
    if (ui::Text* t = info.characterName.get()) t->set_text(c.Name);
    if (ui::Text* t = info.characterLevel.get()) t->set_text(std::to_string(c.Level));
    // The picture's name is derived from the skin id: a skin "A" loads "A_Icon".
    if (ui::Image* i = info.characterIcon.get()) i->set_sprite(ui::Sprite::Load(c.CharacterSkinID + "_Icon"));
    if (ui::Image* i = info.characterEXPProgress.get())
        i->set_fillAmount(Fraction(static_cast<float>(c.CurrentEXP), static_cast<float>(c.MaxEXP)));
    const int rank = AchievementDataController::Instance()->dataOnServer.CurrentAchievementRank;
    if (ui::Image* i = info.achievementRankIcon.get())
        i->set_sprite(ui::Sprite::Load("achievement_rank_" + std::to_string(rank) + "_icon"));
}

void UIMenuController::SetVIP() {
    // Level 0 shows plain "VIP" without a number; level 3 shows "VIP 3".
    const int vip = VIPDataController::Instance()->dataOnServer.CurrentVIP;
    if (ui::Text* t = assignObjects.vipLevel.get())
        t->set_text(vip != 0 ? "VIP " + std::to_string(vip) : "VIP");
}

void UIMenuController::SetCurrency() {
    const CurrencyController* currency = CurrencyController::Instance();
    if (ui::Text* t = assignObjects.gem.get()) t->set_text(std::to_string(currency->Gem()));
    if (ui::Text* t = assignObjects.gold.get()) t->set_text(std::to_string(currency->Gold()));
}

void UIMenuController::SetEnergy() {
    EnergyDataController* energy = EnergyDataController::Instance();
    const int current = energy->dataOnServer.CurrentEnegies;
    const int max = energy->baseData.MaxEnergies;
    const int remaining = energy->dataOnServer.TimeRemainingToTheNextRecharge;
    if (ui::Text* t = assignObjects.energyValue.get())
        t->set_text(std::to_string(current) + "/" + std::to_string(max));
    if (ui::Image* i = assignObjects.energyBar.get())
        i->set_fillAmount(Fraction(static_cast<float>(current), static_cast<float>(max)));
    // Both conditions are needed. With 3 of 10 energies and 90 seconds left, the timer, the add
    // icon and the button are on. At 10 of 10, or at 3 of 10 with 0 seconds left, all three are
    // off.
    const bool recharging = current < max && remaining > 0;
    if (ui::Text* t = assignObjects.energyTimeRemaininRecharge.get()) {
        // The text is written even while the timer is hidden, so it is already right when the
        // timer appears.
        t->set_text(Master::ConvertSecondsToMinutes(remaining));
        t->gameObject()->SetActive(recharging);
    }
    SetActive(assignObjects.energyAddButtonIcon, recharging);
    if (ButtonController* b = assignObjects.energyButton.get()) b->Enable(recharging);
}

void UIMenuController::CheckAndShowFreeGemButton() {
    SetActive(assignObjects.freeGemButton, AdsController::Instance()->baseData.ShowGetFreeGemOfferWallButton);
}

// The two offers are independent of each other. Besides Awake, the first top-up and offer events
// call this, so a button disappears as soon as its offer is used up.
void UIMenuController::CheckFirstTopUpAndTodayPack() {
    TopUpDataController* topUp = TopUpDataController::Instance();
    SetActive(assignObjects.firstTopUpButton, topUp->dataOnServer.IsFirstTopUp);
    SetActive(assignObjects.todayPackButton, !topUp->IsGotTodayPack());
}

void UIMenuController::EnableGoToMatchButton() {
    if (ButtonController* b = assignObjects.goToPVPMatchButton.get()) b->Enable(true);
    if (ButtonController* b = assignObjects.goToZombieMatchButton.get()) b->Enable(true);
}

void UIMenuController::DisableGoToMatchButton() {
    if (ButtonController* b = assignObjects.goToPVPMatchButton.get()) b->Enable(false);
    if (ButtonController* b = assignObjects.goToZombieMatchButton.get()) b->Enable(false);
}

void UIMenuController::PlayBadge(AssignObjects::Show& show, bool isShow) {
    if (GameObject* root = show.ParentRoot.get()) {
        if (engine::Animator* a = root->GetComponent<engine::Animator>()) {
            if (isShow)
                a->Play(AlertController::BADGESTATE);
            else
                a->Stop();
        }
    }
    // Written once the animator has been told to stop, so the light ends at a fixed level and not
    // wherever the badge animation left it. Light is a separate reference, so this also works when
    // the root has no animator.
    if (!isShow)
        if (engine::Light* light = show.Light.get()) light->set_intensity(kLightWithoutBadge);
}

void UIMenuController::ShowAlertGun(bool isShow) {
    PlayBadge(assignObjects.showRoot.Gun, isShow);
}

void UIMenuController::ShowAlertSecondWeapon(bool isShow) {
    PlayBadge(assignObjects.showRoot.SecondWeapon, isShow);
}

void UIMenuController::ShowAlertCharacter(bool isShow) {
    PlayBadge(assignObjects.showRoot.Character, isShow);
}

// Checks.

bool UIMenuController::CheckTutorial(bool isShowTutorial) {
    // Pairs a condition with the overlay that leads the player to the place where the unfinished
    // tutorial is.
    struct Step {
        // A function and not a ready value, so a step's data is read only when the steps before it
        // have nothing pending.
        std::function<bool()> pending;
        TutorialID overlay;
    };
    // The order is the priority: the first pending step wins and the others wait for a later call.
    // If both a gun tutorial and Tutorial_FindMatch are unfinished, only the gun overlay comes up.
    const Step steps[] = {
        {[] {
             return AnyNotDone({TutorialID::Tutorial_UpgradeGun, TutorialID::Tutorial_GetGunFrags,
                                TutorialID::Tutorial_BreakthroughGun});
         },
         TutorialID::Tutorial_ShowGunManager},
        {[] {
             return AnyNotDone({TutorialID::Tutorial_UpgradeSecondWeapon,
                                TutorialID::Tutorial_GetSecondWeaponFrags,
                                TutorialID::Tutorial_BreakthroughSecondWeapon});
         },
         TutorialID::Tutorial_ShowSecondWeaponManager},
        {[] {
             // With no points to spend the step is passed over even though its tutorial is
             // unfinished, and the search goes on with the next one.
             return CharacterDataController::Instance()->dataOnServer.Points > 0 &&
                    !Done(TutorialID::Tutorial_UpgradeCharacterPoint);
         },
         TutorialID::Tutorial_ShowCharacterManager},
        {[] { return !Done(TutorialID::Tutorial_FindMatch); }, TutorialID::Tutorial_ShowMatchSettings},
        {[] {
             return AnyNotDone({TutorialID::Tutorial_SelectGemstoneToSet, TutorialID::Tutorial_GetGemstone});
         },
         TutorialID::Tutorial_ShowGemstonePanel},
        {[] { return !Done(TutorialID::Tutorial_FindTeamInZombieMatch); },
         TutorialID::Tutorial_ShowZombieMatchSelection},
    };
    for (const Step& step : steps) {
        if (!step.pending()) continue;
        // With isShowTutorial false the method only answers whether something is pending and opens
        // nothing.
        if (!isShowTutorial) return true;
        TutorialController::Show(step.overlay, -1, -1);
        // This overlay points at the PvP button, which Awake may have moved, so its position is
        // worked out from the button's current one. On a narrow screen x is 339.1 - 594 = -254.9,
        // and y stays 187.2.
        if (step.overlay == TutorialID::Tutorial_ShowMatchSettings) {
            UIMenuController* menu = Find();
            // Looked up by name after Show. If the overlay or its "Main" child is not found, the
            // pointer keeps the position it came with.
            GameObject* overlay = engine::World::CurrentOrFail().Find("Tutorial_ShowMatchSettings");
            GameObject* main = overlay ? Extension::GetChildByName(overlay, "Main") : nullptr;
            if (menu && main && menu->assignObjects.goToMatchPVPButton) {
                const engine::Vector2 at =
                    ui::RectTransform::Of(menu->assignObjects.goToMatchPVPButton.get())->anchoredPosition();
                ui::RectTransform::Of(main)->set_anchoredPosition({at.x - kMatchSettingsPointerOffset, at.y});
            }
        }
        return true;
    }
    return false;
}

void UIMenuController::CheckShowTopUpDialog() {
    // Counted and saved before any of the early returns, so a visit on which the panel is held
    // back still counts.
    const int n = Save::GetInt("timesMenuShowed", 0) + 1;
    Save::SetInt("timesMenuShowed", n);
    if (*TutorialController::currentTutorialID != TutorialID::None) return;
    const Master::GameInfo& info = Master::Instance()->gameInfo;
    if (!info.showFirstTopUpDialog) return;
    if (!TopUpDataController::Instance()->dataOnServer.IsFirstTopUp) return;
    // The minimum only delays the first offer: with a minimum of 3, visits 1 and 2 end here. The
    // rhythm test below still works on the full count n, not on the visits since the minimum.
    if (n < info.minTimesToShowTopUpDialog) return;
    if (AdsController::IsOnRhythm(n, info.timesToShowTopUpDialog)) ShowFirstTopUpPanel();
}

void UIMenuController::CheckNotices() {
    if (!*checkNotice) return;
    // Country and region are both lowered before they are compared, so "US" matches "us". An empty
    // region skips the comparison.
    const std::string country =
        Extension::ToLower(CharacterDataController::Instance()->currentCharacterData.CountryCode);
    for (const NoticeDataController::Notice& notice : NoticeDataController::Instance()->notices.listNotice) {
        if (!notice.Region.empty() && Extension::ToLower(notice.Region) != country) continue;
        // The tutorial is tested for each notice, so an overlay that is up keeps every one of them
        // back.
        if (!notice.IsActive || *TutorialController::currentTutorialID != TutorialID::None) continue;
        DialogController::Show("NoticeDialog",
                               std::vector<std::string>{notice.Content, notice.ImageLink, notice.AccessLink},
                               nullptr, true, 1, true);
    }
    *checkNotice = false;
}

void UIMenuController::CheckRating() {
    // RateGameDialog writes this key when the player presses its rate button, and from then on the
    // prompt stays away. The key must be spelled the same in both places.
    if (Save::GetInt("RatedGame", 0) != 0) return;
    const int played = StatsDataController::PlayedMatchTimes();
    // Leaves before the rhythm test, so a player who has not finished a match is not asked,
    // whatever that test says about 0.
    if (played <= 0) return;
    if (AdsController::IsOnRhythm(played,
                                  Master::Instance()->gameInfo.timesLevelCompleteToShowRatingDialog) &&
        *TutorialController::currentTutorialID == TutorialID::None)
        OpenDialog("RateGameDialog");
}

// Buttons.

void UIMenuController::OpenDialog(const std::string& name) {
    // The common way to open a dialog that takes no parameters. Buttons that pass some, such as
    // the shop ones, call Show themselves with the same remaining arguments.
    DialogController::Show(name, std::nullopt, nullptr, true, 1, false);
}

void UIMenuController::GemButtonOnClick() {
    OpenDialog("TopUpDialog");
}
void UIMenuController::ShowTopUpDialog() {
    OpenDialog("TopUpDialog");
}
void UIMenuController::GoldButtonOnClick() {
    // The gold button and the shop button open the same dialog; only the string parameter tells it
    // which one was pressed.
    DialogController::Show("ShopDialog", std::vector<std::string>{"Gold"}, nullptr, true, 1, false);
}
void UIMenuController::ShopButtonOnClick() {
    DialogController::Show("ShopDialog", std::vector<std::string>{"Items"}, nullptr, true, 1, false);
}
void UIMenuController::GiftCenterButtonOnClick() {
    OpenDialog("GiftCenterDialog");
}
void UIMenuController::MinigamesButtonOnClick() {
    ShowLivePanel<MiniGamePanel>("MiniGamePanel");
}
void UIMenuController::DailyQuestButtonOnClick() {
    OpenDialog("DailyQuestsDialog");
}
void UIMenuController::AchievementButtonOnClick() {
    OpenDialog("AchievementDialog");
}
void UIMenuController::ShowVIPDialog() {
    OpenDialog("VIPDialog");
}
void UIMenuController::ShowRankingDialog() {
    OpenDialog("RankingDialog");
}
void UIMenuController::ShowBuyEnergyDialog() {
    OpenDialog("BuyEnergyDialog");
}
void UIMenuController::ShowGetFreeGemDialog() {
    OpenDialog("GetFreeGemDialog");
}
void UIMenuController::ShowFirstTopUpPanel() {
    ShowLivePanel<FirstTopUpPanel>("FirstTopUpPanel");
}
void UIMenuController::ShowTodayPackPanel() {
    ShowLivePanel<TodayPackPanel>("TodayPackPanel");
}
void UIMenuController::ShowTreasureChestPanel() {
    ShowLivePanel<OpenTreasureChestPanel>("OpenTreasureChestPanel");
}
void UIMenuController::ShowGemstonePanel() {
    // If there is no gemstone dialog the press does nothing, and no warning is logged as it is for
    // the live panels.
    if (GemstoneDialog* dialog = GemstoneDialog::Find()) dialog->Show();
}
void UIMenuController::ShowSettingsDialog() {
    OpenDialog("SettingsDialog");
}

void UIMenuController::ShowMatchSettings() {
    // When the player follows the pointer, its overlay gives way to the next tutorial. That one is
    // shown with kFindMatchTutorialDelay, while the battle dialog it belongs with is opened right
    // below.
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_ShowMatchSettings) {
        TutorialController::Hide(TutorialID::Tutorial_ShowMatchSettings, true, false);
        TutorialController::Show(TutorialID::Tutorial_FindMatch, -1, kFindMatchTutorialDelay);
    }
    OpenDialog("GoToBattleDialog");
}

void UIMenuController::ShowZombieMatchDialog() {
    TutorialController::CheckAndHide(TutorialID::Tutorial_ShowZombieMatchSelection, true, false);
    OpenDialog("ZombieMatchSelectionDialog");
}

// Panel moves.

void UIMenuController::MoveToPanel(const PanelMove& move) {
    AssignObjects::Panels& panels = assignObjects.panels;
    // Refuses a move unless the menu is at home, which also swallows a second press while the
    // camera is still on its way.
    if (panels.current) return;
    ShowUI(false, UIPart::All, true);
    HideAllAlert();
    // Set at the start of the move, not when the panel opens, because the test above and
    // OnHomeView depend on it during the journey.
    panels.current = panels.*move.panel;
    if (engine::Animator* a = assignObjects.animatorCamera.get()) a->Play(move.cameraState);
    TutorialController::Hide(move.managerTutorial, false, false);
    // The title and the function are copied because move is a temporary of the caller and is gone
    // when the wait ends. Capturing move by reference would leave the lambda with a dangling one.
    const std::string title = move.title;
    const std::function<void()> checkTutorial = move.checkTutorial;
    Extension::WaitAndDo(
        move.delay,
        [this, title, checkTutorial] {
            if (ui::Text* t = assignObjects.titlePanel.get()) t->set_text(title);
            SetActive(assignObjects.characterBaseInfo, false);
            SetActive(assignObjects.settingButton, false);
            SetActive(assignObjects.titleRoot, true);
            // Only the upper part comes back, for the title; the middle and bottom parts stay
            // hidden until GoToHome shows them all.
            ShowUI(true, UIPart::Upper, true);
            // The reference is read again after the wait, so a panel that no longer exists is
            // skipped.
            if (GameObject* panel = assignObjects.panels.current.get()) {
                if (engine::Animator* a = panel->GetComponent<engine::Animator>()) {
                    // Enabled before Play, so a panel whose animator was switched off can still
                    // run its "Show" state.
                    a->set_enabled(true);
                    a->Play("Show");
                }
            }
            // Started inside the first wait, so the tutorial check comes move.delay plus
            // kPanelTutorialDelay after the press.
            Extension::WaitAndDo(kPanelTutorialDelay, checkTutorial, this);
        },
        this);
}

void UIMenuController::HomeToGunPanel() {
    // The values follow the field order of PanelMove: panel, camera state, tutorial to hide,
    // delay, title, and the check to run afterwards.
    MoveToPanel({&AssignObjects::Panels::gun, "HomeToGun", TutorialID::Tutorial_ShowGunManager,
                 kWeaponPanelOpenDelay, "Guns", [] {
                     if (GunPanelController* panel = GunPanelController::Find()) panel->CheckTutorial();
                 }});
}

void UIMenuController::HomeToSecondWeaponPanel() {
    MoveToPanel({&AssignObjects::Panels::secondWeapon, "HomeToSecondWeapon",
                 TutorialID::Tutorial_ShowSecondWeaponManager, kWeaponPanelOpenDelay, "Second Weapon", [] {
                     // Found when the check runs, not captured at the press, so a missing panel
                     // controller is simply passed over.
                     if (SecondWeaponPanelController* panel = SecondWeaponPanelController::Find())
                         panel->CheckTutorial();
                 }});
}

void UIMenuController::HomeToCharacterPanel() {
    MoveToPanel({&AssignObjects::Panels::character, "HomeToCharacter",
                 TutorialID::Tutorial_ShowCharacterManager, kCharacterPanelOpenDelay, "Character", [] {
                     // Runs after MoveToPanel has already called Hide for this same tutorial, so
                     // the test can pass only if that Hide leaves currentTutorialID as it was.
                     // Changing the flags of that call may stop the upgrade tutorial from
                     // following.
                     if (*TutorialController::currentTutorialID == TutorialID::Tutorial_ShowCharacterManager)
                         TutorialController::Show(TutorialID::Tutorial_UpgradeCharacterPoint);
                 }});
}

// Closes the open panel and brings the home view back. The panel's hide animation and the camera
// start at once, while the home interface and panels.current change only after the delay.
void UIMenuController::GoToHome() {
    AssignObjects::Panels& panels = assignObjects.panels;
    GameObject* open = panels.current.get();
    if (!open) return;
    // Only the tutorial that asks for this very step is ended here; any other one stays as it is.
    if (*TutorialController::currentTutorialID == TutorialID::Tutorial_BackToHomeMenu)
        TutorialController::HideCurrentTutorial(true, false);
    if (engine::Animator* a = open->GetComponent<engine::Animator>()) a->Play("Hide");
    bool secondWeaponMark = true;
    bool gunMark = false;
    bool characterMark = false;
    ShowUI(false, UIPart::All, true);
    // The camera state and the delay start with the second weapon's values. The gun branch changes
    // only the state, as both weapon panels share one delay, and the character branch changes
    // both.
    const char* cameraState = "SecondWeaponToHome";
    float delay = kWeaponPanelHomeDelay;
    if (open == panels.gun.get()) {
        gunMark = true;
        cameraState = "GunToHome";
    } else if (open == panels.character.get()) {
        characterMark = true;
        cameraState = "CharacterToHome";
        delay = kCharacterPanelHomeDelay;
    }
    if (engine::Animator* a = assignObjects.animatorCamera.get()) a->Play(cameraState);
    Extension::WaitAndDo(
        delay,
        [this, secondWeaponMark, gunMark, characterMark] {
            SetActive(assignObjects.titleRoot, false);
            SetActive(assignObjects.characterBaseInfo, true);
            SetActive(assignObjects.settingButton, true);
            // From here on the menu counts as home again: OnHomeView returns it and MoveToPanel
            // accepts a new move.
            assignObjects.panels.current = nullptr;
            ShowUI(true, UIPart::All, true);
            // MoveToPanel switched all the badges off on the way out, so each is checked again
            // now; what the player did in the panel may have changed the answer.
            if (AlertController* alerts = AlertController::Find()) {
                alerts->CheckGun();
                alerts->CheckSecondWeapon();
                alerts->CheckCharacter();
            }
            if (characterMark)
                if (auto* character = world().FindObjectOfType<CharacterControllerInMenu>())
                    CharacterSkinDataController::Instance()->SetCharacterSkin(character->gameObject(), "",
                                                                              false, true);
            const CharacterDataController::CharacterData& c =
                CharacterDataController::Instance()->currentCharacterData;
            // The gun on the stand and the panel's selection both go back to the equipped gun, so
            // one that was only looked at in the panel does not remain selected.
            if (gunMark) SetGunShow();
            if (GunPanelController* panel = GunPanelController::Find(); gunMark && panel)
                panel->SetSelectedGun(c.EquippedGunID);
            if (secondWeaponMark) SetSecondWeaponShow();
            if (SecondWeaponPanelController* panel = SecondWeaponPanelController::Find();
                secondWeaponMark && panel)
                panel->SetSelectedSecondWeapon(c.EquippedSecondWeaponID);
            // Comes last, when the panel is closed and the shows are up to date, so that the next
            // pending tutorial can point at the home view.
            CheckTutorial(true);
        },
        this);
}

void UIMenuController::ChangeDefaultWeapon() {
    // The data changes first, because the icon below is chosen from DefaultWeapon. The character
    // is built anew, not altered in place.
    CharacterDataController::Instance()->ChangeDefaultWeapon(true, true);
    SetCharacterShow();
    SetDefautWeaponIcon();
}

// Connects the menu to the data events. Each handler receives the menu as its argument and
// captures nothing, so no handler keeps a pointer of its own. Awake calls this before anything
// else, so changes made during the rest of the setup are already heard.
void UIMenuController::ListenToData() {
    CurrencyController::currencyChanged->Connect(this, [](UIMenuController* menu) { menu->SetCurrency(); });
    CharacterDataController::baseInfoChanged->Connect(
        this, [](UIMenuController* menu) { menu->SetCharacterBaseInfo(); });
    VIPDataController::vipChanged->Connect(this, [](UIMenuController* menu) { menu->SetVIP(); });
    // The first purchase touches two displays, the offer buttons and the VIP level, so both are
    // redrawn.
    IAPController::firstTopUpDone->Connect(this, [](UIMenuController* menu) {
        menu->CheckFirstTopUpAndTodayPack();
        menu->SetVIP();
    });
    TopUpDataController::offersChanged->Connect(
        this, [](UIMenuController* m) { m->CheckFirstTopUpAndTodayPack(); });
    // Lets a daily quest open the match settings without knowing the menu; the request goes the
    // same way as the button, tutorial step included.
    DailyQuestItem::matchSettingsAsked->Connect(this,
                                                [](UIMenuController* menu) { menu->ShowMatchSettings(); });
}
