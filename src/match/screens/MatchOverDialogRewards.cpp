// The results screen's bonuses, payment and level bar.
#include <cmath>
#include <optional>

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "live/VIPDataController.h"
#include "match/screens/MatchOverDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/CurrencyController.h"
#include "progression/DataControllerSupport.h"
#include "progression/ItemDataController.h"
#include "progression/TutorialController.h"
#include "shell/menu/UIMenuController.h"

using engine::GameObject;

namespace {

// A reference that holds nothing is skipped, so a screen that lacks one of these parts still runs
// through the bonus and reward steps.
void SetShown(const engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}

// Gives text for labels and logs; the sums go on with the raw floats, so the device's number
// format has no effect on what is paid.
std::string Number(float value) {
    return DataControllerSupport::DeviceCulture().FormatFloat(value);
}

std::string PercentText(float percent) {
    return "+" + Number(percent) + "%";
}

// The running amount grows by `percent` of itself, cut toward zero to a whole number.
float GrowBy(float amount, float percent) {
    // The cut is made on the growth, not on the total: 55 grown by 15 per cent gains 8.25, cut to
    // 8, and becomes 63. A small amount may not grow at all: 5 at 15 per cent would gain 0.75,
    // which is cut to 0.
    return amount + static_cast<float>(std::trunc(static_cast<double>(percent) * amount / 100.0));
}

// A design table with a level of no EXP reads as an empty bar.
float Fraction(int exp, int maxEXP) {
    // Both sides are cast because an integer division would give 0 for any unfinished level; 30 of
    // 120 gives 0.25.
    return maxEXP > 0 ? static_cast<float>(exp) / static_cast<float>(maxEXP) : 0;
}

ui::Sprite RankSprite(engine::World& world, int rank) {
    return ui::Sprite::Load(world, "rank_" + std::to_string(rank) + "_icon");
}

// The percentage of the first buff item in use whose id names the kind; none when none is in use.
std::optional<float> BuffItemPercent(const CharacterDataController::CharacterDataInMatch& own,
                                     const char* kind) {
    if (!own.BuffItemsUsing) return std::nullopt;
    for (const auto& used : *own.BuffItemsUsing) {
        // The match is a case-sensitive search anywhere in the id, so "Gold" finds an id that has
        // it at the start, middle or end. Null entries are passed over.
        if (!used || used->ID.find(kind) == std::string::npos) continue;
        const auto buff = ItemDataController::Instance()->GetBuffItemDataByID(used->ID, false);
        if (!buff || !buff->Parameters || buff->Parameters->empty()) {
            engine::Debug::LogWarning("MatchOverDialog: the buff item " + used->ID +
                                      " is not owned or has no percentage; it adds no bonus");
            // The first item of the kind decides the result. If it has no percentage the search
            // ends here, and a later item of the same kind isn't tried.
            return std::nullopt;
        }
        return buff->Parameters->front();
    }
    return std::nullopt;
}

// The player's VIP benefit in per cent; none without a VIP level.
std::optional<float> VIPPercent(VIPDataController::Benefit benefit) {
    const VIPDataController* vip = VIPDataController::Instance();
    if (!vip->hasVIP) return std::nullopt;
    const auto& benefits = vip->currentVIPData.ListBenefit;
    // The enum's value is the position in ListBenefit, so the order of the table and the order of
    // the enum must change together.
    const auto index = static_cast<size_t>(benefit);
    if (index >= benefits.size()) {
        engine::Debug::LogWarning("MatchOverDialog: the VIP level " + vip->currentVIPData.ID + " lists " +
                                  std::to_string(benefits.size()) +
                                  " benefits, too few for the match bonus; check VIPBaseData");
        return std::nullopt;
    }
    return benefits[index].Value;
}

}  // namespace

// The bonuses compound in the order of the lines on the screen: buff item (added only in a zombie match,
// where no kill has added it yet), rank, VIP.
float MatchOverDialog::ApplyBonusLines(const AssignObjects::BonusLines& lines, float amount, BonusKind kind,
                                       bool zombie) {
    // With 100 EXP in a zombie match and a buff of 10, a rank bonus of 20 and a VIP benefit of 5
    // per cent, the amount goes 100, 110, 132, 138 (6.6 is cut to 6). In another match the buff
    // line still shows but adds nothing here, so it goes 100, 120, 126. Swapping the steps can
    // change the result through the cuts.
    const bool isEXP = kind == BonusKind::EXP;
    const Record& own = *CharacterDataController::Instance()->currentCharacterDataInMatch;
    const std::optional<float> buff = BuffItemPercent(own, isEXP ? "Exp" : "Gold");
    SetShown(lines.item, buff.has_value());
    if (buff) {
        SetText(lines.itemValue, PercentText(*buff));
        if (zombie) amount = GrowBy(amount, *buff);
    }
    SetShown(lines.rank, isShowRank);
    if (isShowRank) {
        const auto& pvp = RewardDataController::Instance()->baseData.rewardInMatch;
        // SetBonus sets isShowRank for ranks 1 and 2 alone, so whatever isn't 1 here is the second
        // place.
        const float percent = isEXP ? (myRank == 1 ? pvp.PercentBonusEXPFor1st : pvp.PercentBonusEXPFor2st)
                                    : (myRank == 1 ? pvp.PercentBonusGoldFor1st : pvp.PercentBonusGoldFor2st);
        if (lines.rankIcon) lines.rankIcon->set_sprite(RankSprite(world(), myRank));
        SetText(lines.rankValue, PercentText(percent));
        amount = GrowBy(amount, percent);
    }
    const std::optional<float> vip = VIPPercent(isEXP ? VIPDataController::Benefit::IncreaseEXP
                                                      : VIPDataController::Benefit::IncreaseGold);
    SetShown(lines.vip, vip.has_value());
    if (vip) {
        SetText(lines.vipIndex, std::to_string(VIPDataController::Instance()->dataOnServer.CurrentVIP));
        SetText(lines.vipValue, Number(*vip) + "%");
        amount = GrowBy(amount, *vip);
    }
    return amount;
}

// Reads the raw earnings, adds the bonuses and writes the totals back into the shared
// currentRewardInMatch. It has to run before SetRewards, which pays from that record, and once per
// match, since a second call would compound the bonuses again.
void MatchOverDialog::SetBonus() {
    auto& reward = RewardDataController::Instance()->currentRewardInMatch;
    const bool zombie = InZombieMatch();
    float exp = reward.EXPEarned;
    float gold = reward.GoldEarned;

    // Without EXP no rank bonus applies, to gold either.
    isShowRank = exp > 0 && (myRank == 1 || myRank == 2);
    SetShown(assignObjects.expBonusRoot, exp > 0);
    if (exp > 0) {
        engine::Debug::Log("currentRewardInMatch.EXPEarned: " + Number(exp));
        exp = ApplyBonusLines(assignObjects.EXPLines(), exp, BonusKind::EXP, zombie);
    } else {
        engine::Debug::Log("RewardDataController.Instance.currentRewardInMatch.EXPEarned: " + Number(exp));
    }
    SetShown(assignObjects.goldBonusRoot, gold > 0);
    if (gold > 0) gold = ApplyBonusLines(assignObjects.GoldLines(), gold, BonusKind::Gold, zombie);

    // The victory bonus has no line on the screen and grows the amounts left by the lines above.
    // The mode is read last, so a zombie match or a defeat never dereferences currentGameMode. An
    // amount of 0 stays 0.
    if (!zombie && isVictory &&
        *MatchController::currentGameMode == MatchController::GameMode::TeamDeathmatch) {
        const auto& pvp = RewardDataController::Instance()->baseData.rewardInMatch;
        exp = GrowBy(exp, pvp.PercentBonusEXPForVictory);
        gold = GrowBy(gold, pvp.PercentBonusGoldForVictory);
    }
    reward.EXPEarned = exp;
    reward.GoldEarned = gold;
}

// Pays the gold and gems, hands the EXP to the character and prepares the level bar's start and
// goal. Each call pays again, so it must run once for a match.
void MatchOverDialog::SetRewards() {
    const auto& reward = RewardDataController::Instance()->currentRewardInMatch;
    const int exp = static_cast<int>(reward.EXPEarned);
    const int gold = static_cast<int>(reward.GoldEarned);
    auto& a = assignObjects;
    SetText(a.expEarn, std::to_string(exp));
    SetText(a.goldEarn, std::to_string(gold));
    const auto& mode = ModeReward();
    gemEarn = isVictory ? mode.GemWhenWin : mode.GemWhenLose;
    SetText(a.gemEarn, std::to_string(gemEarn));

    CurrencyController* currency = CurrencyController::Instance();
    currency->set_Gold(currency->Gold() + gold);
    currency->set_Gem(currency->Gem() + gemEarn);

    CharacterDataController* character = CharacterDataController::Instance();
    // Taken before GotEXP gets the new EXP, so that the bar starts from what the player had before
    // this reward.
    const int startEXP = character->currentCharacterDataInMatch->CurrentEXP;
    currentLevel = character->currentCharacterData.Level;
    fill_ = Fraction(startEXP, character->GetMaxEXPAtLevel(currentLevel));
    if (a.expBar) a.expBar->set_fillAmount(fill_);
    // The first number is how many levels were gained, the second the EXP left over within the
    // last of them. Together they are the point where StepEXPBar stops.
    const std::vector<int> gained = character->GotEXP(exp, currentLevel, false);
    newLevel = currentLevel + gained[0];
    remainingEXP = gained[1];

    SetLevelText();
    SetEXPDetail(startEXP);
    SetShown(a.rankRoot, isShowRank);
    if (isShowRank && a.rankIcon) a.rankIcon->set_sprite(RankSprite(world(), myRank));
}

void MatchOverDialog::SetLevelText() {
    SetText(assignObjects.level, std::to_string(currentLevel));
}

void MatchOverDialog::SetEXPDetail(int exp) {
    SetText(assignObjects.expDetail,
            std::to_string(exp) + "/" +
                std::to_string(CharacterDataController::Instance()->GetMaxEXPAtLevel(currentLevel)));
}

// The level bar.

void MatchOverDialog::StartIncreaseEXP() {
    // Only raises the flag that Update checks. SetRewards must have set the bar's start and goal
    // by then.
    isStartedIncreaseEXP = true;
}

void MatchOverDialog::Update() {
    if (isStartedIncreaseEXP) StepEXPBar(world().time().deltaTime);
}

// Moves the bar by one frame. From half of level 3 to 30 of 120 EXP in level 4, it fills to 1,
// drops to 0 with the level text at 4, then stops once it reaches 0.25.
void MatchOverDialog::StepEXPBar(float deltaTime) {
    // With nothing earned there is no bar to run, but the stop is still called because it leads on
    // to the exit buttons.
    if (RewardDataController::Instance()->currentRewardInMatch.EXPEarned <= 0) {
        StopIncreaseEXP();
        return;
    }
    // The repeating sound is started on the first step; without the flag every frame would start
    // another one.
    if (!isStartedIncreaseEXPSound) {
        isStartedIncreaseEXPSound = true;
        InvokeRepeating("PlayIncreaseEXPSound", 0, kPopSoundPeriod);
    }
    CharacterDataController* character = CharacterDataController::Instance();
    fill_ += deltaTime * kBarFillPerSecond;
    const int maxEXP = character->GetMaxEXPAtLevel(currentLevel);
    SetEXPDetail(static_cast<int>(fill_ * static_cast<float>(maxEXP)));
    if (fill_ >= 1) {
        fill_ = 0;
        ++currentLevel;
        SetLevelText();
        AudioController::Instance()->PlaySound("snd_getReward", -1, true);
        if (assignObjects.level)
            if (engine::Transform* parent = assignObjects.level->transform()->parent())
                if (auto* animator = parent->gameObject()->GetComponent<engine::Animator>())
                    animator->Play("ScaleShow");
    }
    if (assignObjects.expBar) assignObjects.expBar->set_fillAmount(fill_);
    // The limit is looked up anew because the level may have just gone up, and maxEXP above
    // belongs to the level before it.
    const bool reached = currentLevel == newLevel &&
                         fill_ >= Fraction(remainingEXP, character->GetMaxEXPAtLevel(currentLevel));
    // The second test ends the run if a long frame carries the bar past the last level; the first
    // would then never hold again.
    if (reached || currentLevel > newLevel) StopIncreaseEXP();
}

// The flag is cleared first so that Update takes no further step while the level-up dialog is
// open. ShowButton follows at once or after that dialog.
void MatchOverDialog::StopIncreaseEXP() {
    isStartedIncreaseEXP = false;
    CancelInvoke("PlayIncreaseEXPSound");
    CheckLevelUp(engine::WhileAlive(this, [](MatchOverDialog* self) { self->ShowButton(); }));
}

// InvokeRepeating and CancelInvoke reach this method by its name as a string, so a rename must
// cover those calls too.
void MatchOverDialog::PlayIncreaseEXPSound() {
    AudioController::Instance()->PlaySound("snd_pop", -1, true);
}

// Compares with the level in dataOnServer, not with the bar's newLevel. The callback runs exactly
// here when there is no level-up; otherwise the dialog receives it.
void MatchOverDialog::CheckLevelUp(Action onComplete) {
    if (levelBefore < CharacterDataController::Instance()->dataOnServer.Level)
        DialogController::ShowCongratulationDialog(CongratulationDialogType::LevelUp, std::nullopt,
                                                   std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void MatchOverDialog::ShowButton() {
    AudioController::Instance()->PlaySound("snd_showHide", -1, true);
    // Entering this state is what makes the "Buttons" part active; the template ties the two
    // together by name.
    Play("ShowButtonMatchOver", kButtonLayer);
    Extension::WaitAndDo(
        kTutorialAfterButtons,
        [] {
            if (UIMenuController::CheckTutorial(false))
                TutorialController::Show(
                    TutorialController::TutorialID::Tutorial_BackToMenuFromGameOverMatch);
        },
        this);
}
