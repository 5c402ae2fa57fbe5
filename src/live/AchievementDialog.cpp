#include "live/AchievementDialog.h"

#include "core/framework/Extension.h"
#include "live/AchievementItemItem.h"
#include "live/LiveBuild.h"
#include "platform/engine/World.h"
#include "progression/AchievementDataController.h"

using engine::GameObject;
using engine::World;

void AchievementDialog::OnShowDialog() {
    engine::Debug::Log("Start OnShowDialog");
    Set();
    engine::Debug::Log("Completed OnShowDialog");
}

void AchievementDialog::Set() {
    SetQuests();
    SetAchievementDetail();
}

void AchievementDialog::SetQuests() {
    GameObject* root = listAchievementItemRoot.get();
    if (!root) return;
    Extension::ClearAllChilds(root);
    for (const auto& row : AchievementDataController::Instance()->listAchievementItemData) {
        GameObject* go = Extension::AddChild(root, achievementItemItem);
        if (auto* item = go ? go->GetComponent<AchievementItemItem>() : nullptr) item->Set(row->ID);
    }
}

void AchievementDialog::SetAchievementDetail() {
    auto* a = AchievementDataController::Instance();
    const int rank = a->dataOnServer.CurrentAchievementRank;
    const int exp = a->dataOnServer.CurrentAchievementEXP;
    const int maxEXP = a->GetMaxEXP();
    const auto& ranks = a->baseData.RankBaseData;
    if (rank >= 1 && static_cast<size_t>(rank) <= ranks.size())
        LiveBuild::SetText(achievementRankName, ranks[static_cast<size_t>(rank - 1)].RankName);
    LiveBuild::SetFill(expAchievementProgessBar,
                       maxEXP > 0 ? static_cast<float>(exp) / static_cast<float>(maxEXP) : 1);
    LiveBuild::SetText(expAchievementValue, std::to_string(exp) + "/" + std::to_string(maxEXP));
    LiveBuild::SetSprite(currentRankIcon, "achievement_rank_" + std::to_string(rank) + "_icon");
    LiveBuild::SetSprite(nextRankIcon, "achievement_rank_" + std::to_string(rank + 1) + "_icon");
    const auto& bonus = a->baseData.BonusBaseData;
    const auto percent = [](float v) { return "+" + LiveBuild::Decimal(v) + "%"; };
    LiveBuild::SetText(healthBonus, percent(bonus.Health.FinalValue));
    LiveBuild::SetText(armorBonus, percent(bonus.Armor.FinalValue));
    LiveBuild::SetText(moveSpeedBonus, percent(bonus.MoveSpeed.FinalValue));
    LiveBuild::SetText(dodgeBonus, percent(bonus.Dodge.FinalValue));
}

void AchievementDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("AchievementItemItem", [](World& w) {
        GameObject* go = UiBuild::Node(w, "AchievementItemItem", nullptr, {820, 100});
        auto* row = go->AddComponent<AchievementItemItem>();
        row->bg = UiBuild::Picture(go, w, "bg_reward_item");
        row->icon = UiBuild::Picture(UiBuild::Node(w, "Icon", go, {80, 80}, {-360, 0}), w, "");
        row->name = UiBuild::Label(w, "Name", go, {300, 36}, {-150, 30}, "", 26);
        row->description = UiBuild::Label(w, "Description", go, {300, 30}, {-150, 0}, "", 20);
        row->progressBar = LiveBuild::Bar(w, "ProgressBar", go, {260, 16}, {-150, -35});
        row->progressValue = UiBuild::Label(w, "ProgressValue", go, {160, 30}, {-150, -35}, "", 20);
        row->point = UiBuild::Label(w, "Point", go, {80, 36}, {40, 0}, "", 26);
        row->listRewardRoot = LiveBuild::List(w, "ListReward", go, {220, 100}, {170, 0}, {90, 90}, 3);
        row->rewardItem = w.LoadTemplate("RewardItem");
        ButtonController* claim = LiveBuild::Button(w, "ClaimAchievementButton", go, {340, 0}, {120, 50},
                                                    "Claim", row, &AchievementItemItem::ClaimQuestReward);
        row->button = claim;
        row->completeAlert =
            UiBuild::Label(w, "CompleteAlert", claim->gameObject(), {30, 30}, {50, 20}, "(!)", 20)
                ->gameObject();
        return go;
    });
    into.RegisterTemplate("AchievementDialog", [](World& w) {
        GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<AchievementDialog>(w, "AchievementDialog", root, main, {900, 660});
        UiBuild::Label(w, "Title", main, {800, 60}, {0, 290}, "ACHIEVEMENTS", 44);
        d->currentRankIcon =
            UiBuild::Picture(UiBuild::Node(w, "CurrentRankIcon", main, {60, 60}, {-380, 220}), w, "");
        d->achievementRankName = UiBuild::Label(w, "RankName", main, {240, 36}, {-220, 235}, "", 28);
        d->expAchievementProgessBar = LiveBuild::Bar(w, "EXPBar", main, {240, 16}, {-220, 205});
        d->expAchievementValue = UiBuild::Label(w, "EXPValue", main, {240, 30}, {-220, 205}, "", 20);
        d->nextRankIcon =
            UiBuild::Picture(UiBuild::Node(w, "NextRankIcon", main, {60, 60}, {-60, 220}), w, "");
        d->healthBonus = UiBuild::Label(w, "HealthBonus", main, {100, 30}, {60, 220}, "", 22);
        d->armorBonus = UiBuild::Label(w, "ArmorBonus", main, {100, 30}, {160, 220}, "", 22);
        d->moveSpeedBonus = UiBuild::Label(w, "MoveSpeedBonus", main, {100, 30}, {260, 220}, "", 22);
        d->dodgeBonus = UiBuild::Label(w, "DodgeBonus", main, {100, 30}, {360, 220}, "", 22);
        d->listAchievementItemRoot =
            LiveBuild::List(w, "ListAchievementItem", main, {840, 420}, {0, -60}, {820, 100});
        d->achievementItemItem = w.LoadTemplate("AchievementItemItem");
        LiveBuild::Close(w, main, d, {0, -300});
        return root;
    });
}
