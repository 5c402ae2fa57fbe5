#pragma once

#include <functional>
#include <optional>
#include <string>

#include "combat/Battle.h"
#include "match/controller/MatchController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"
#include "progression/RewardDataController.h"

namespace engine {
class Animator;
class World;
}  // namespace engine

// The results screen that closes a match: victory or defeat, the players, the EXP, gold and gems earned
// with the bonuses that raised them (paid when it is filled), one doubling against a rewarded video, the
// level bar filling up to the new EXP, and the ways out. It belongs to the map scene and serves one match.
// Filling, payment and the ways out are in MatchOverDialog.cpp, the bonuses and the level bar in
// MatchOverDialogRewards.cpp.
class MatchOverDialog : public engine::Component {
    ENGINE_CLASS_METHODS(MatchOverDialog, engine::Component, ENGINE_METHOD(x2RewardsButtonOnClick),
                         ENGINE_METHOD(ContinueButtonOnClick), ENGINE_METHOD(ShareFacebook),
                         ENGINE_METHOD(QuickMatchButtonOnClick), ENGINE_METHOD(MenuButtonOnClick),
                         ENGINE_METHOD(Replay), ENGINE_METHOD(CheckRating),
                         ENGINE_METHOD(PlayIncreaseEXPSound), ENGINE_METHOD(FoundTeam))

public:
    using Action = std::function<void()>;
    using PlayerRole = MatchController::PlayerRole;
    using Record = CharacterDataController::CharacterDataInMatch;

    static constexpr float kX2OfferAfterShow = 3.5f;
    static constexpr float kBarAfterX2 = 0.8f;
    static constexpr float kTutorialAfterButtons = 0.4f;
    static constexpr float kPopSoundPeriod = 0.1f;
    // A whole level in 5 seconds.
    static constexpr float kBarFillPerSecond = 0.2f;
    // The simulated team search of a zombie replay: a whole number of seconds, both ends included.
    static constexpr int kFindTeamLowSeconds = 3;
    static constexpr int kFindTeamHighSeconds = 9;
    // A zombie column is topped up to this many rows.
    static constexpr int kZombieRows = 5;
    static constexpr float kLoadBonusSeconds = 0.5f;
    static constexpr int kButtonLayer = 1;
    static constexpr int kX2Layer = 2;

    struct AssignObjects {
        struct RewardEffects {
            engine::Ref<engine::ParticleSystem> gold;
            engine::Ref<engine::ParticleSystem> gem;
            engine::Ref<engine::ParticleSystem> exp;
        };

        engine::Ref<engine::GameObject> victoryTitleRoot;
        engine::Ref<engine::GameObject> loseTitleRoot;
        engine::Ref<engine::GameObject> listPlayerLeftRoot;
        engine::Ref<engine::GameObject> listPlayerRightRoot;
        engine::TemplatePtr listPlayerItem;
        engine::TemplatePtr listPlayerItemInZombieMatch;
        engine::Ref<ui::Text> playerName;
        engine::Ref<engine::GameObject> rankRoot;
        engine::Ref<ui::Image> rankIcon;
        // Its parent object carries the state "ScaleShow".
        engine::Ref<ui::Text> level;
        engine::Ref<ui::Text> expEarn;
        engine::Ref<ui::Text> expDetail;
        engine::Ref<ui::Image> expBar;
        engine::Ref<engine::GameObject> expBonusRoot;
        engine::Ref<engine::GameObject> expItemBonus;
        engine::Ref<ui::Text> expItemValueBonus;
        engine::Ref<engine::GameObject> expRankBonus;
        engine::Ref<ui::Text> expRankValueBonus;
        engine::Ref<ui::Image> expRankIcon;
        engine::Ref<engine::GameObject> vipEXPBonus;
        engine::Ref<ui::Text> vipValueEXPBonus;
        engine::Ref<ui::Text> vipIndexEXPBonus;
        engine::Ref<ui::Text> goldEarn;
        engine::Ref<ui::Text> gemEarn;
        engine::Ref<engine::GameObject> goldBonusRoot;
        engine::Ref<engine::GameObject> goldItemBonus;
        engine::Ref<ui::Text> goldItemValueBonus;
        engine::Ref<engine::GameObject> goldRankBonus;
        engine::Ref<ui::Text> goldRankValueBonus;
        engine::Ref<ui::Image> goldRankIcon;
        engine::Ref<engine::GameObject> vipGoldBonus;
        engine::Ref<ui::Text> vipValueGoldBonus;
        engine::Ref<ui::Text> vipIndexGoldBonus;
        engine::Ref<engine::GameObject> ReplayButton;
        engine::Ref<engine::GameObject> QuickMatchButton;
        RewardEffects rewardEffects;

        // One amount's bonus block, as references to the fields above.
        struct BonusLines {
            engine::Ref<engine::GameObject>& root;
            engine::Ref<engine::GameObject>& item;
            engine::Ref<ui::Text>& itemValue;
            engine::Ref<engine::GameObject>& rank;
            engine::Ref<ui::Text>& rankValue;
            engine::Ref<ui::Image>& rankIcon;
            engine::Ref<engine::GameObject>& vip;
            engine::Ref<ui::Text>& vipValue;
            engine::Ref<ui::Text>& vipIndex;
        };
        BonusLines EXPLines() {
            return {expBonusRoot, expItemBonus, expItemValueBonus, expRankBonus,    expRankValueBonus,
                    expRankIcon,  vipEXPBonus,  vipValueEXPBonus,  vipIndexEXPBonus};
        }
        BonusLines GoldLines() {
            return {goldBonusRoot, goldItemBonus, goldItemValueBonus, goldRankBonus,    goldRankValueBonus,
                    goldRankIcon,  vipGoldBonus,  vipValueGoldBonus,  vipIndexGoldBonus};
        }
    };

    AssignObjects assignObjects;
    bool isStartedIncreaseEXP = false;
    int currentLevel = 0;
    int newLevel = 0;
    int remainingEXP = 0;
    int myRank = 0;
    bool isShowRank = false;
    bool isVictory = false;
    int levelBefore = 0;
    int gemEarn = 0;
    bool isStartedIncreaseEXPSound = false;
    bool isFindingTeam = false;
    // The double-rewards offer has been answered, by a watched video or by Continue.
    bool isX2OfferClosed = false;

    // At the match over: decides victory, lays out the players, computes the bonuses and pays.
    void Set();
    // Plays the screen in; the double-rewards offer follows.
    void Show();

    // The screen's buttons.
    void x2RewardsButtonOnClick();
    void ContinueButtonOnClick();
    void ShareFacebook();
    void QuickMatchButtonOnClick();
    void MenuButtonOnClick();
    void Replay();
    void CheckRating() {}

    void PlayIncreaseEXPSound();
    void FoundTeam();

    void CheckVictory();
    void SetListPlayers();
    void SetBonus();
    void SetRewards();
    void StartIncreaseEXP();
    void CheckLevelUp(Action onComplete);
    void ShowButton();
    void GoToFindTeam();
    void doReplay();
    // Loads the level's scene through the loading screen, as a replay of that level does.
    static void ReplayLevel(const Battle::PlayedLevel& level);

protected:
    void Awake() override;
    void Update() override;

private:
    // The level the battle just played was on; none for a PvP match.
    static std::optional<Battle::PlayedLevel> PlayedLevel();
    static bool InZombieMatch();
    static const RewardDataController::RewardBaseDataInMatch& ModeReward();
    enum class BonusKind { EXP, Gold };
    // The buff-item, rank and VIP lines of one amount; returns the amount they raise it to.
    float ApplyBonusLines(const AssignObjects::BonusLines& lines, float amount, BonusKind kind, bool zombie);
    void AddPvPRows();
    // One row per fighter of the battle in its order, then empty rows up to five.
    void AddLevelRows();
    void AddRow(engine::GameObject* column, const Record& record, PlayerRole role);
    void TopUpWithEmptyRows(engine::GameObject* column);
    void WriteRoomMatchOver();
    void X2RewardsEarned();
    void X2RewardsFailed();
    void PlayRewardEffects();
    void StepEXPBar(float deltaTime);
    void StopIncreaseEXP();
    void SetLevelText();
    void SetEXPDetail(int exp);
    void Play(const std::string& state, int layer);

    // The level bar's fill, 0 to 1.
    float fill_ = 0;
};

// The template "MatchOverDialog" of the PvP map scenes.
engine::GameObject* BuildMatchOverDialog(engine::World& world);
