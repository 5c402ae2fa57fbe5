/*
 * Drives the leaderboard dialog from two sources: the player's own row, which
 * RankingDataController already holds, and pages of other players, which it fetches with a
 * callback. Showing the dialog draws the own row and its reward; the first page is requested when
 * the opening is complete. A tab change or refresh goes back to page 0, redraws the own row and
 * then requests the list. That order matters, because GetAndSetMyRanking sets the
 * currentRankingType that the request uses. Register builds the row and the dialog and fills
 * assignObjects.
 */
#include "live/RankingDialog.h"

#include <algorithm>

#include "core/framework/Extension.h"
#include "core/ui/RewardItem.h"
#include "live/LiveBuild.h"
#include "live/RankingPlayerItem.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"
#include "progression/DataControllerSupport.h"
#include "progression/StatsDataController.h"

using engine::GameObject;
using engine::World;

namespace {

// Reset periods in days that have their own translated text; OnShowDialog looks for exact matches.
constexpr int kWeekly = 7;
constexpr int kMonthly = 30;

// Returns the controller's own row by reference, not a copy. Any type other than TotalKills gives
// the zombie row.
RankingDataController::PublisherData& OwnRow(RankingDataController::RankingType type) {
    auto* r = RankingDataController::Instance();
    return type == RankingDataController::RankingType::TotalKills ? r->myRankingDataPVP
                                                                  : r->myRankingDataZombie;
}

}  // namespace

void RankingDialog::OnShowDialog() {
    auto& a = assignObjects;
    LiveBuild::SetActive(a.gettingIcon, true);
    for (auto* hidden :
         {&a.rewardRoot, &a.notRankingAlert, &a.listPlayerRoot, &a.meRoot, &a.emptyPlayersAlert})
        LiveBuild::SetActive(*hidden, false);
    ShowTab(RankingType::TotalKills);
    auto& b = a.buttons;
    // The dots are hidden before GetAndSetMyRanking runs, since it may switch them on again
    // through SetListReward. Hiding them afterwards would undo that.
    for (auto* dot :
         {&b.alertCanClaimRewardPVPRanking_Active, &b.alertCanClaimRewardPVPRanking_Deactive,
          &b.alertCanClaimRewardZombieRanking_Active, &b.alertCanClaimRewardZombieRanking_Deactive})
        LiveBuild::SetActive(*dot, false);
    const int days = RankingDataController::Instance()->baseData.ResetAfterDays;
    // With 0 days the label is hidden, 7 gives the weekly text and 30 the monthly one. Any other
    // positive number, such as 14, shows the label with the text it already has.
    if (ui::Text* reset = a.resetAfterDaysDescription.get()) {
        reset->gameObject()->SetActive(days > 0);
        if (days == kWeekly) reset->set_text(LiveBuild::Term("RankingResetWeeklyDescription"));
        if (days == kMonthly) reset->set_text(LiveBuild::Term("RankingResetMonthlyDescription"));
    }
    GetAndSetMyRanking(RankingType::TotalKills);
}

void RankingDialog::OnOpenComplete() {
    DialogController::OnOpenComplete();
    // By now OnShowDialog has chosen the tab and drawn the own row, so only the list is still to
    // come.
    GetListPlayerByPositionIndexThenSet();
}

// Each tab button exists in two forms at the same place, and this swaps which one is visible. It
// does not change currentRankingType; GetAndSetMyRanking does.
void RankingDialog::ShowTab(RankingType type) {
    auto& b = assignObjects.buttons;
    const bool pvp = type == RankingType::TotalKills;
    LiveBuild::SetActive(b.showPVPRankingButton_Active, pvp);
    LiveBuild::SetActive(b.showPVPRankingButton_Deactive, !pvp);
    LiveBuild::SetActive(b.showZombieRankingButton_Active, !pvp);
    LiveBuild::SetActive(b.showZombieRankingButton_Deactive, pvp);
}

// Draws the player's row from data already held, without a request, and makes the given type the
// current one. It must run before the list request, which reads currentRankingType.
void RankingDialog::GetAndSetMyRanking(RankingType type) {
    auto& a = assignObjects;
    GameObject* me = a.meRoot.get();
    if (me) Extension::ClearAllChilds(me);
    const auto& totals = StatsDataController::Instance()->dataOnServer;
    if (totals.TotalKills <= 0 && totals.TotalScores <= 0) LiveBuild::SetActive(a.notRankingAlert, true);
    const auto& character = CharacterDataController::Instance()->currentCharacterData;
    // This reference writes into the controller's row. The level and rank must be set before
    // OwnRow is copied below, or the zombie tab would show the earlier values.
    auto& zombie = RankingDataController::Instance()->myRankingDataZombie;
    zombie.Level = character.Level;
    zombie.AchievementRank = character.AchievementRank;
    GameObject* row = me ? Extension::AddChild(me, a.playerRankingItem) : nullptr;
    // The row template has a grey BG of 0.8; white sets the player's own row apart from the list.
    if (GameObject* bg = row ? Extension::GetChildByName(row, "BG") : nullptr)
        if (auto* image = bg->GetComponent<ui::Image>()) image->set_color(engine::Color::white());
    currentRankingType = type;
    LiveBuild::SetActive(a.PVPHeader, type == RankingType::TotalKills);
    LiveBuild::SetActive(a.zombieHeader, type == RankingType::TotalScores);
    // SetListReward looks up the bracket from this copy, so it must be taken first.
    myRankingData = OwnRow(type);
    if (auto* item = row ? row->GetComponent<RankingPlayerItem>() : nullptr) item->Set(myRankingData, type);
    LiveBuild::SetActive(a.meRoot, true);
    // Being ranked means at least 1 kill or score on this tab: 0 shows the alert and hides the
    // reward, whatever RankPosition says. SetListReward comes last because it turns both around
    // again when no bracket fits the player's place.
    const bool ranked = RankingPlayerItem::ValueOf(myRankingData, type) >= 1;
    LiveBuild::SetActive(a.notRankingAlert, !ranked);
    LiveBuild::SetActive(a.rewardRoot, ranked);
    if (ranked) SetListReward(type);
}

void RankingDialog::GetListPlayerByPositionIndexThenSet() {
    auto& a = assignObjects;
    // Locks the previous and next buttons until an answer is accepted. Tab changes and Refresh do
    // not look at this flag.
    isGetting = true;
    const int page = RankingDataController::kPageSize;
    // The range starts at index times page size: with a page size of 10, index 2 gives 20 and 30,
    // shown as "20-30".
    currentPositions = {currentPositionIndex * page, currentPositionIndex * page + page};
    LiveBuild::SetText(a.currentSelectPositions,
                       std::to_string(currentPositions[0]) + "-" + std::to_string(currentPositions[1]));
    LiveBuild::SetActive(a.gettingIcon, true);
    LiveBuild::SetActive(a.listPlayerRoot, false);
    LiveBuild::SetActive(a.emptyPlayersAlert, false);
    // The type is kept by value, so the answer can be compared with the tab that is current when
    // it arrives.
    const RankingType asked = currentRankingType;
    engine::Ref<RankingDialog> self = this;
    RankingDataController::Instance()->GetListPlayerRankingByPositions(
        asked, currentPositions, [self, asked](const std::vector<PublisherData>& rows) {
            // A closed dialog or another tab since: the answer is late.
            if (!self || !self->isShowing || !self->gameObject()->activeInHierarchy() ||
                self->currentRankingType != asked)
                return;
            auto& o = self->assignObjects;
            // Cleared after the check above, so an answer that is dropped there does not unlock
            // paging.
            self->isGetting = false;
            self->currentListPlayerRankingData = rows;
            LiveBuild::SetActive(o.gettingIcon, false);
            LiveBuild::SetActive(o.listPlayerRoot, !rows.empty());
            LiveBuild::SetActive(o.emptyPlayersAlert, rows.empty());
            if (!rows.empty()) self->SetListPlayer();
        });
}

// Rebuilds the rows from the last accepted page. The old rows are removed first, or each page
// would be added below the one before.
void RankingDialog::SetListPlayer() {
    GameObject* root = assignObjects.listPlayerRoot.get();
    if (!root) return;
    Extension::ClearAllChilds(root);
    std::vector<PublisherData> rows = currentListPlayerRankingData;
    // Sorts a copy, so currentListPlayerRankingData keeps the order received. Positions 3, 1, 2
    // are drawn as 1, 2, 3, and the stable sort leaves rows with equal positions in their received
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const PublisherData& x, const PublisherData& y) {
        return x.RankPosition < y.RankPosition;
    });
    for (const PublisherData& row : rows) {
        GameObject* go = Extension::AddChild(root, assignObjects.playerRankingItem);
        if (auto* item = go ? go->GetComponent<RankingPlayerItem>() : nullptr)
            item->Set(row, currentRankingType);
    }
}

// There is no upper limit here: a page that comes back without rows shows the empty alert, and
// PrevPositions leads back.
void RankingDialog::NextPositions() {
    if (isGetting) return;
    ++currentPositionIndex;
    GetListPlayerByPositionIndexThenSet();
}

// Stops at index 0, so the requested range cannot start below zero.
void RankingDialog::PrevPositions() {
    if (isGetting || currentPositionIndex <= 0) return;
    --currentPositionIndex;
    GetListPlayerByPositionIndexThenSet();
}

// Works even while a page is loading. Once the type has changed, the answer for the other tab is
// dropped by the callback's check.
void RankingDialog::ShowPVPRanking() {
    currentPositionIndex = 0;
    ShowTab(RankingType::TotalKills);
    GetAndSetMyRanking(RankingType::TotalKills);
    GetListPlayerByPositionIndexThenSet();
}

void RankingDialog::ShowZombieRanking() {
    currentPositionIndex = 0;
    ShowTab(RankingType::TotalScores);
    GetAndSetMyRanking(RankingType::TotalScores);
    GetListPlayerByPositionIndexThenSet();
}

// Keeps the current tab but returns to its first page. The own row is hidden here and shown again
// by GetAndSetMyRanking, which redraws it from held data; only the list is requested anew.
void RankingDialog::Refresh() {
    auto& a = assignObjects;
    LiveBuild::SetActive(a.gettingIcon, true);
    LiveBuild::SetActive(a.listPlayerRoot, false);
    LiveBuild::SetActive(a.emptyPlayersAlert, false);
    LiveBuild::SetActive(a.meRoot, false);
    currentPositionIndex = 0;
    GetAndSetMyRanking(currentRankingType);
    GetListPlayerByPositionIndexThenSet();
}

// Finds the bracket that holds the player's place, lists its rewards and sets the claim state.
// myRankingData must already hold the row of the given type.
void RankingDialog::SetListReward(RankingType type) {
    auto& a = assignObjects;
    auto* ranking = RankingDataController::Instance();
    LiveBuild::SetActive(a.rewardRoot, true);
    GameObject* list = a.listRewardRoot.get();
    if (list) Extension::ClearAllChilds(list);
    currentReward.reset();
    const auto& brackets = type == RankingType::TotalKills ? ranking->baseData.ListRewardPVP
                                                           : ranking->baseData.ListRewardZombie;
    // Both ends of a bracket count: with brackets 1-1 and 2-10, place 5 picks the second. The loop
    // runs on after a match, so the last of overlapping brackets wins. Skipping those with fewer
    // than two positions keeps the indexing here and in the label below within range.
    for (const auto& bracket : brackets) {
        if (bracket.Positions.size() < 2) continue;
        if (bracket.Positions[0] <= myRankingData.RankPosition &&
            myRankingData.RankPosition <= bracket.Positions[1])
            currentReward = bracket;
    }
    // A ranked player can still be outside every bracket. The alert then replaces the reward area,
    // and the empty currentReward makes ClaimReward do nothing.
    if (!currentReward) {
        LiveBuild::SetActive(a.notRankingAlert, true);
        LiveBuild::SetActive(a.rewardRoot, false);
        return;
    }
    for (const auto& reward : currentReward->ListReward) {
        GameObject* go = list ? Extension::AddChild(list, a.rewardItem, kRewardScale) : nullptr;
        if (auto* item = go ? go->GetComponent<RewardItem>() : nullptr) item->Set(reward, true, true);
    }
    // currentRankingType equals type here: GetAndSetMyRanking sets it before the call, and
    // ClaimReward passes it in.
    const bool claimed = ranking->IsClaimedReward(currentRankingType);
    LiveBuild::SetActive(a.claimedButton, claimed);
    LiveBuild::SetActive(a.claimButton, !claimed);
    auto& b = a.buttons;
    // The dots of both tabs are updated, whichever is shown, and each has a copy on both forms of
    // its button so that it survives a tab change.
    const bool pvpOpen = !ranking->IsClaimedReward(RankingType::TotalKills);
    const bool zombieOpen = !ranking->IsClaimedReward(RankingType::TotalScores);
    LiveBuild::SetActive(b.alertCanClaimRewardPVPRanking_Active, pvpOpen);
    LiveBuild::SetActive(b.alertCanClaimRewardPVPRanking_Deactive, pvpOpen);
    LiveBuild::SetActive(b.alertCanClaimRewardZombieRanking_Active, zombieOpen);
    LiveBuild::SetActive(b.alertCanClaimRewardZombieRanking_Deactive, zombieOpen);
    LiveBuild::SetText(a.position, "(" + std::to_string(currentReward->Positions[0]) + "-" +
                                       std::to_string(currentReward->Positions[1]) + ")");
}

// Grants the bracket's rewards, records today's claim for the current tab, saves and redraws. The
// grant must come before SetListReward, which resets currentReward.
void RankingDialog::ClaimReward() {
    if (!currentReward) return;
    RewardDataController::Instance()->GotRewards(currentReward->ListReward, true);
    auto* ranking = RankingDataController::Instance();
    const std::string today = DataControllerSupport::TodayText();
    if (currentRankingType == RankingType::TotalKills) {
        ranking->dataOnServer.DayClaimedRewardPVP = today;
        ranking->isCanGetRankingRewardsPVP = false;
        ranking->isClaimedRewardsPVP = true;
    } else {
        ranking->dataOnServer.DayClaimedRewardZombie = today;
        ranking->isCanGetRankingRewardsZombie = false;
        ranking->isClaimedRewardsZombie = true;
    }
    ranking->SaveDataOnServer(nullptr, nullptr);
    SetListReward(currentRankingType);
}

// The dialog's builder loads "RankingPlayerItem" by name, so that template must be registered by
// the time a dialog is built.
void RankingDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("RankingPlayerItem", [](World& w) {
        GameObject* go = UiBuild::Node(w, "RankingPlayerItem", nullptr, {760, 50});
        auto* row = go->AddComponent<RankingPlayerItem>();
        // GetAndSetMyRanking finds this child by the name "BG"; under another name the player's
        // row would keep the grey.
        UiBuild::Picture(UiBuild::Node(w, "BG", go, {760, 50}), w, "bg_reward_item", {0.8f, 0.8f, 0.8f, 1});
        auto& a = row->assignObjects;
        a.rankIndex = UiBuild::Label(w, "RankIndex", go, {90, 40}, {-320, 0}, "", 24);
        a.country = UiBuild::Picture(UiBuild::Node(w, "Country", go, {40, 30}, {-250, 0}), w, "");
        a.playerName = UiBuild::Label(w, "PlayerName", go, {260, 40}, {-90, 0}, "", 24);
        a.achievementRank =
            UiBuild::Picture(UiBuild::Node(w, "AchievementRank", go, {40, 40}, {80, 0}), w, "");
        a.level = UiBuild::Label(w, "Level", go, {80, 40}, {160, 0}, "", 24);
        a.value = UiBuild::Label(w, "Value", go, {140, 40}, {300, 0}, "", 24);
        return go;
    });
    into.RegisterTemplate("RankingDialog", [](World& w) {
        GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<RankingDialog>(w, "RankingDialog", root, main, {1000, 680});
        auto& a = d->assignObjects;
        auto& b = a.buttons;
        UiBuild::Label(w, "Title", main, {800, 60}, {0, 300}, "RANKING", 44);
        // Builds both forms of a tab button at one place with the same method, for ShowTab to
        // swap. Each dot is a child of its button and so hides with it. The method names must
        // match the header's method list.
        const auto tab = [&](const char* name, engine::Vector2 at, const char* label, const char* method,
                             engine::Ref<GameObject>& active, engine::Ref<GameObject>& inactive,
                             engine::Ref<GameObject>& activeDot, engine::Ref<GameObject>& inactiveDot) {
            active = UiBuild::MethodButton(w, std::string(name) + "_Active", main, at, "btn_yes", label, d,
                                           method);
            inactive = UiBuild::MethodButton(w, std::string(name) + "_Deactive", main, at, "btn_menu", label,
                                             d, method);
            activeDot = UiBuild::Label(w, "Alert", active.get(), {30, 30}, {60, 20}, "(!)", 20)->gameObject();
            inactiveDot =
                UiBuild::Label(w, "Alert", inactive.get(), {30, 30}, {60, 20}, "(!)", 20)->gameObject();
        };
        tab("PVPRankingButton", {-380, 240}, "PvP", "ShowPVPRanking", b.showPVPRankingButton_Active,
            b.showPVPRankingButton_Deactive, b.alertCanClaimRewardPVPRanking_Active,
            b.alertCanClaimRewardPVPRanking_Deactive);
        tab("ZombieRankingButton", {-220, 240}, "Zombie", "ShowZombieRanking",
            b.showZombieRankingButton_Active, b.showZombieRankingButton_Deactive,
            b.alertCanClaimRewardZombieRanking_Active, b.alertCanClaimRewardZombieRanking_Deactive);
        a.resetAfterDaysDescription = UiBuild::Label(w, "ResetAfterDaysDescription", main, {400, 30},
                                                     {200, 240}, "Rewards reset soon", 20);
        a.PVPHeader = UiBuild::Label(w, "PVPHeader", main, {760, 30}, {-100, 195}, "Kills", 22)->gameObject();
        a.zombieHeader =
            UiBuild::Label(w, "ZombieHeader", main, {760, 30}, {-100, 195}, "Scores", 22)->gameObject();
        a.playerRankingItem = w.LoadTemplate("RankingPlayerItem");
        a.listPlayerRoot = LiveBuild::List(w, "ListPlayer", main, {760, 300}, {-100, 20}, {760, 50});
        // The loading text, the empty alert and the list share one place, so the code shows one of
        // them at a time.
        a.gettingIcon =
            UiBuild::Label(w, "GettingIcon", main, {200, 40}, {-100, 20}, "Loading...", 24)->gameObject();
        a.emptyPlayersAlert =
            UiBuild::Label(w, "EmptyPlayersAlert", main, {400, 40}, {-100, 20}, "No players", 24)
                ->gameObject();
        a.meRoot = UiBuild::Node(w, "MeRoot", main, {760, 50}, {-100, -160});
        UiBuild::MethodButton(w, "PrevButton", main, {-300, -230}, "btn_menu", "<", d, "PrevPositions");
        a.currentSelectPositions =
            UiBuild::Label(w, "CurrentSelectPositions", main, {160, 40}, {-200, -230}, "", 24);
        UiBuild::MethodButton(w, "NextButton", main, {-100, -230}, "btn_menu", ">", d, "NextPositions");
        UiBuild::MethodButton(w, "RefreshButton", main, {60, -230}, "btn_menu", "Refresh", d, "Refresh");
        // The position, reward list and claim controls are children of this node, so hiding it
        // hides them all. NotRankingAlert sits at the same spot but under main, so it can show in
        // their place.
        a.rewardRoot = UiBuild::Node(w, "RewardRoot", main, {180, 400}, {390, 0});
        a.position = UiBuild::Label(w, "Position", a.rewardRoot.get(), {180, 30}, {0, 170}, "", 22);
        a.listRewardRoot =
            LiveBuild::List(w, "ListReward", a.rewardRoot.get(), {180, 260}, {0, 20}, {120, 120}, 1);
        a.rewardItem = w.LoadTemplate("RewardItem");
        // Shares its place with the "Claimed" label; SetListReward shows one or the other.
        a.claimButton = UiBuild::MethodButton(w, "ClaimRankingButton", a.rewardRoot.get(), {0, -170},
                                              "btn_yes", "Claim", d, "ClaimReward");
        a.claimedButton =
            UiBuild::Label(w, "ClaimedButton", a.rewardRoot.get(), {160, 40}, {0, -170}, "Claimed", 24)
                ->gameObject();
        a.notRankingAlert =
            UiBuild::Label(w, "NotRankingAlert", main, {180, 80}, {390, 0}, "Not ranked", 24)->gameObject();
        LiveBuild::Close(w, main, d, {300, -300});
        return root;
    });
}
