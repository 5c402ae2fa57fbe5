/*
 * Turns the menu's red dots on and off from the state of the data controllers. Awake connects
 * three change signals and hides six badges; Start begins the repeated Check and runs three of the
 * show checks once. Gun, second weapon and character results are shown through UIMenuController,
 * the others on the badges in alertButtons. Signals reach a check only through OnHomeView, so a
 * change made on another view leaves the dots as they were.
 */
#include "shell/menu/AlertController.h"

#include "live/GiftCenterDataController.h"
#include "live/MiniGameDataController.h"
#include "live/TreasureChestController.h"
#include "live/VIPDataController.h"
#include "progression/AchievementDataController.h"
#include "progression/CharacterDataController.h"
#include "progression/DailyQuestDataController.h"
#include "progression/GemstoneDataController.h"
#include "progression/GunDataController.h"
#include "progression/RankingDataController.h"
#include "progression/SecondWeaponDataController.h"
#include "shell/menu/UIMenuController.h"

namespace {

// An empty reference is skipped, so the checks also work while a badge is not assigned.
void Show(const engine::Ref<engine::GameObject>& badge, bool on) {
    if (badge) badge->SetActive(on);
}

// Runs one member check on the current controller. The signal handlers are static, so the
// controller is looked up by Find, and without one nothing happens. The bool that the check
// returns is dropped.
template <class Check>
void OnHomeView(Check check) {
    if (!UIMenuController::OnHomeView()) return;
    if (AlertController* alerts = AlertController::Find()) (alerts->*check)();
}

}  // namespace

void AlertController::Awake() {
    GunDataController::badgesChanged->Connect(this, [](AlertController*) { CheckGunOnHomeView(); });
    SecondWeaponDataController::badgesChanged->Connect(
        this, [](AlertController*) { CheckSecondWeaponOnHomeView(); });
    GemstoneDataController::badgesChanged->Connect(this, [](AlertController*) { CheckGemstoneOnHomeView(); });
    // Ranking and gemstone are not in this list; the menu scene builds those two badges switched
    // off.
    for (auto* badge : {&alertButtons.giftCenter, &alertButtons.treasureChest, &alertButtons.miniGames,
                        &alertButtons.dailyQuest, &alertButtons.achievement, &alertButtons.vip})
        Show(*badge, false);
}

void AlertController::Start() {
    // Called by its text, so "Check" has to stay the name listed with ENGINE_METHOD in the class.
    InvokeRepeating("Check", 0, kCheckPeriod);
    CheckGun();
    CheckSecondWeapon();
    CheckCharacter();
}

void AlertController::Check() {
    // One of the five gifts is enough to light the badge.
    GiftCenterDataController* gifts = GiftCenterDataController::Instance();
    Show(alertButtons.giftCenter, gifts->IsCanGetDailyOnlineGift() || gifts->IsCanGetDailyLoginReward() ||
                                      gifts->IsCanGetInviteFriendsGift() ||
                                      gifts->IsCanGetShareFacebookGift() || gifts->IsCanGetSocialGift());
    // Without a chest controller the badge keeps its last state. A remaining time of exactly 0
    // already counts as ready.
    if (const TreasureChestController* chest = TreasureChestController::Find())
        Show(alertButtons.treasureChest, chest->timeRemaining <= 0);
    Show(alertButtons.miniGames, MiniGameDataController::Instance()->dataOnServer.MiniGameTickets > 0);
    Show(alertButtons.dailyQuest, DailyQuestDataController::Instance()->HaveQuestCompleted());
    Show(alertButtons.achievement, AchievementDataController::Instance()->HaveAchievementCompleted());
    Show(alertButtons.vip, VIPDataController::Instance()->IsCanClaimReward());
    // The two rankings share one dot, so it goes out only when neither has a reward left.
    const RankingDataController* ranking = RankingDataController::Instance();
    Show(alertButtons.ranking, ranking->isCanGetRankingRewardsPVP || ranking->isCanGetRankingRewardsZombie);
}

bool AlertController::CheckGun() {
    GunDataController* guns = GunDataController::Instance();
    // Worked out before the menu is looked up, so the returned value holds even when there is no
    // menu to show it.
    const bool on =
        guns->IsCanOpenAnyFragsBox() || guns->IsCanBreakthroughAnyGun() || guns->IsCanUnlockAnyGun();
    if (UIMenuController* menu = UIMenuController::Find()) menu->ShowAlertGun(on);
    return on;
}

bool AlertController::CheckSecondWeapon() {
    SecondWeaponDataController* weapons = SecondWeaponDataController::Instance();
    const bool on = weapons->IsCanOpenAnyFragsBox() || weapons->IsCanBreakthroughAnySecondWeapon() ||
                    weapons->IsCanUnlockAnySecondWeapon();
    if (UIMenuController* menu = UIMenuController::Find()) menu->ShowAlertSecondWeapon(on);
    return on;
}

bool AlertController::CheckCharacter() {
    const bool on = CharacterDataController::Instance()->dataOnServer.Points > 0;
    if (UIMenuController* menu = UIMenuController::Find()) menu->ShowAlertCharacter(on);
    return on;
}

bool AlertController::CheckGemstone() {
    GemstoneDataController* gemstones = GemstoneDataController::Instance();
    const bool on = gemstones->IsCanOpenAnyGemstoneChest() || gemstones->IsCanUpgradeAnyGemstone();
    // This badge sits on a menu button, not on a 3D show, so it is set here and not through
    // UIMenuController.
    Show(alertButtons.gemstone, on);
    return on;
}

void AlertController::CheckGunOnHomeView() {
    OnHomeView(&AlertController::CheckGun);
}

void AlertController::CheckSecondWeaponOnHomeView() {
    OnHomeView(&AlertController::CheckSecondWeapon);
}

void AlertController::CheckGemstoneOnHomeView() {
    OnHomeView(&AlertController::CheckGemstone);
}
