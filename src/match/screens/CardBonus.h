#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/RewardItem.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"
#include "progression/RewardDataController.h"

class PickRandomBonusRewardDialog;

// What a drawn card reward becomes on the card: frags one at a time, a gemstone kind with a level range a
// concrete new gemstone.
class CardReward {
public:
    using RewardData = RewardDataController::RewardData;
    // None for a gemstone id that is malformed or matches no gemstone; the reason is logged.
    static std::optional<RewardData> MakeConcrete(const RewardData& reward);
    // The term of the card's title.
    static std::string TitleTerm(const std::string& rewardID);
};

// One face-down card of the card bonus.
class RandomBonusRewardItem : public engine::Component {
    ENGINE_CLASS_METHODS(RandomBonusRewardItem, engine::Component, ENGINE_METHOD(OpenByPlayer))

public:
    struct AssignObjects {
        engine::Ref<engine::GameObject> borderOpenedByPlayer;
        engine::Ref<RewardItem> rewardItem;
        engine::Ref<ui::Text> title;
        engine::Ref<engine::GameObject> effectRoot;
        engine::Ref<engine::GameObject> soundRoot;
    };

    AssignObjects assignObjects;
    bool isOpened = false;
    RewardDataController::RewardData rewardData;
    // The dialog that laid the card out.
    engine::Ref<PickRandomBonusRewardDialog> dialog;

    // A tap, or an automatic pick.
    void OpenByPlayer();
    void Set(const RewardDataController::RewardData& rewardData);
    void Open();
    // The frame, effect and sound of a card the player turned.
    void ShowOpenedByPlayer();
    void EnableButton(bool isEnabled);

protected:
    void Awake() override;
};

// The row of face-down cards between the end of a match and the results screen: picks within a five-second
// countdown are granted at once, the other cards show what they would have held, missing picks are made at
// the end, then a continue button leads on.
class PickRandomBonusRewardDialog : public engine::Component {
    ENGINE_CLASS_METHODS(PickRandomBonusRewardDialog, engine::Component, ENGINE_METHOD(CooldownTime),
                         ENGINE_METHOD(Continue))

public:
    using Action = std::function<void()>;

    static constexpr int kCountdownSeconds = 5;
    static constexpr float kCountdownAfterShow = 1;
    static constexpr float kRevealAfterAutoPicks = 2;
    static constexpr float kButtonAfterAutoPicks = 2.7f;
    static constexpr float kButtonAfterReveal = 0.7f;
    static constexpr float kResultsAfterContinue = 0.6f;
    static constexpr int kButtonLayer = 1;

    engine::TemplatePtr pf_randomBonusRewardItem;
    engine::Ref<engine::GameObject> listRandomBonusRewardItemRoot;
    engine::Ref<ui::Text> txtTimeRemaining;
    int currentTimeRemaining = kCountdownSeconds;
    int maxRewardsPlayerCanOpen = 0;
    std::string showNameAnimation;
    std::string closeNameAnimation;
    std::string showButtonAnimation;
    std::string closeButtonAnimation;
    std::vector<engine::Ref<RandomBonusRewardItem>> listRewardOpenedByPlayer;
    std::vector<engine::Ref<RandomBonusRewardItem>> listRewardItem;
    // Run once the results screen has been asked for.
    Action onContinueComplete;

    void Set();
    void Show();
    void CooldownTime();
    void Continue();
    // A pick of a closed card by the player or by the countdown.
    void PickByPlayer(RandomBonusRewardItem& card);

protected:
    void Awake() override;

private:
    const RewardDataController::BonusRewardsInMatchOver& Table() const;
    // The battle was played on a level (a zombie match): its cards and looks.
    bool InZombieMatch() const;
    void MakeAutomaticPicks();
    void RevealClosedCards(const std::vector<RewardDataController::RewardData>& revealList);
    void OpenAllCards();
    void ShowContinueButton();
    void ShowResults();
    engine::Animator* DialogAnimator() const;

    // The card table of the level the battle was played on, kept while the cards are in play.
    mutable RewardDataController::BonusRewardsInMatchOver levelCards_;
};
