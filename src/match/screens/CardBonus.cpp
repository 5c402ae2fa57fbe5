/*
 * Runs the card bonus at the end of a match: a row of closed cards, a countdown, a limited number
 * of picks that grant rewards, and a reveal of the rest. `Set` lays out the cards and must come
 * before `Show`, which starts the countdown. A tapped card does not open itself but asks the
 * dialog, which moves it from the closed list to the opened list; the sizes of these two lists
 * drive the limit, the automatic picks and the reveal. When time is up the continue button
 * appears, and `Continue` leads on to the match results.
 */
#include "match/screens/CardBonus.h"

#include <algorithm>

#include "combat/Battle.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "core/ui/ButtonController.h"
#include "match/screens/MatchOverDialog.h"
#include "match/screens/RunOnce.h"
#include "platform/engine/Console.h"
#include "platform/engine/Culture.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/GemstoneDataController.h"
#include "progression/MatchDataController.h"

using engine::GameObject;
using RewardData = RewardDataController::RewardData;

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

engine::Random& Draws() {
    return engine::World::CurrentOrFail().random();
}

// A gemstone reward: two parts naming the kind, the lowest and the highest level.
constexpr size_t kGemstoneRewardParts = 4;
// The level part of a gemstone id that marks a gemstone new in the bag.
constexpr const char* kNewGemstoneSuffix = "_-1";

// Turns a gemstone range into one gemstone. "Gemstone_Red_2_5" gives the kind "Gemstone_Red"; if
// the draws pick the listed id "Gemstone_Red_Big" and level 4, the result is
// "Gemstone_Red_Big_4_-1". The quantity is 1 whatever the incoming reward says.
std::optional<RewardData> ConcreteGemstone(const RewardData& reward) {
    const std::vector<std::string> parts = RewardDataController::IDParts(reward.RewardID);
    // The part count is tested before indexing, so a short id yields an empty value instead of a
    // read past the end. The check below then handles a wrong count and a non-numeric level alike.
    const auto low =
        parts.size() == kGemstoneRewardParts ? engine::Culture::ParseInt(parts[2]) : std::nullopt;
    const auto high =
        parts.size() == kGemstoneRewardParts ? engine::Culture::ParseInt(parts[3]) : std::nullopt;
    if (!low || !high || *low > *high) {
        engine::Debug::LogWarning("Card bonus: gemstone reward " + reward.RewardID +
                                  " is not <kind>_<kind>_<lowest level>_<highest level>; nothing is granted");
        return std::nullopt;
    }
    const std::string kind = parts[0] + "_" + parts[1];
    std::vector<std::string> matching;
    for (const auto& gemstone : GemstoneDataController::Instance()->baseData.ListGemstone)
        if (gemstone && Contains(gemstone->ID, kind.c_str())) matching.push_back(gemstone->ID);
    // An empty list has to leave here, because the draw below indexes into it.
    if (matching.empty()) {
        engine::Debug::LogWarning("Card bonus: no gemstone of the design list is a " + kind +
                                  "; nothing is granted for " + reward.RewardID);
        return std::nullopt;
    }
    const std::string& id =
        matching[static_cast<size_t>(Draws().Range(0, static_cast<int>(matching.size())))];
    // The upper bound of the draw is exclusive, hence the + 1: levels 2 to 5 call Range(2, 6).
    // Equal bounds are allowed and give that single level.
    const int level = Draws().Range(*low, *high + 1);
    return RewardData{id + "_" + std::to_string(level) + kNewGemstoneSuffix, 1};
}

}  // namespace

// The card's reward.

std::optional<RewardData> CardReward::MakeConcrete(const RewardData& reward) {
    // Weapon fragments count as a single piece here, whatever quantity the table holds.
    if (Contains(reward.RewardID, "GunFrags") || Contains(reward.RewardID, "SecondWeaponFrags"))
        return RewardData{reward.RewardID, 1};
    if (Contains(reward.RewardID, "Gemstone")) return ConcreteGemstone(reward);
    return reward;
}

std::string CardReward::TitleTerm(const std::string& id) {
    // "BuffItem" also contains "Item", so it must be tested first. An id that matches nothing
    // serves as its own translation term.
    if (Contains(id, "BuffItem")) return "Buff Item";
    if (Contains(id, "Item")) return "Item";
    if (Contains(id, "GunFrags")) return "Gun Frags";
    if (Contains(id, "SecondWeaponFrags")) return "Second Weapon Frags";
    if (Contains(id, "Gemstone")) return "Gemstone";
    return id;
}

// The card.

void RandomBonusRewardItem::Awake() {
    for (GameObject* part : {assignObjects.borderOpenedByPlayer.get(), assignObjects.effectRoot.get(),
                             assignObjects.soundRoot.get()})
        if (part) part->SetActive(false);
}

// Both taps and automatic picks come through here. The card only forwards the request, since the
// limit on picks is known to the dialog alone.
void RandomBonusRewardItem::OpenByPlayer() {
    if (isOpened) return;
    if (!dialog) {
        engine::Debug::LogWarning(
            "RandomBonusRewardItem: the card belongs to no card bonus; the tap is ignored");
        return;
    }
    dialog->PickByPlayer(*this);
}

// Marks a picked card; cards that are merely revealed at the end never get this, which keeps the
// two apart on screen.
void RandomBonusRewardItem::ShowOpenedByPlayer() {
    for (GameObject* part : {assignObjects.borderOpenedByPlayer.get(), assignObjects.effectRoot.get(),
                             assignObjects.soundRoot.get()})
        if (part) part->SetActive(true);
}

// Fills in the face without opening the card, so the content is in place before the opening
// animation plays.
void RandomBonusRewardItem::Set(const RewardData& reward) {
    rewardData = reward;
    if (assignObjects.title)
        assignObjects.title->set_text(
            localization::LocalizationManager::GetTermTranslation(CardReward::TitleTerm(reward.RewardID)));
    if (assignObjects.rewardItem) assignObjects.rewardItem->Set(reward, false);
}

// Repeated calls do nothing, which lets `OpenAllCards` run over cards that are already open
// without replaying their animation.
void RandomBonusRewardItem::Open() {
    if (isOpened) return;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("Open");
    isOpened = true;
    EnableButton(false);
}

void RandomBonusRewardItem::EnableButton(bool isEnabled) {
    if (auto* button = gameObject()->GetComponent<ButtonController>()) button->set_enabled(isEnabled);
}

// The dialog.

void PickRandomBonusRewardDialog::Awake() {
    // The content stays hidden until `Show`. The card row is looked up here too, so this has to
    // run before `Set`.
    if (GameObject* main = Extension::GetChildByName(gameObject(), "Main", true)) main->SetActive(false);
    listRandomBonusRewardItemRoot =
        Extension::GetChildByName(gameObject(), "ListRandomBonusRewardItems", true);
}

// A battle that has a level counts as a zombie match; with no battle at all the normal layout is
// used.
bool PickRandomBonusRewardDialog::InZombieMatch() const {
    const Battle* battle = Battle::Current();
    return battle && battle->Level();
}

const RewardDataController::BonusRewardsInMatchOver& PickRandomBonusRewardDialog::Table() const {
    const Battle* battle = Battle::Current();
    if (std::optional<Battle::PlayedLevel> level = battle ? battle->Level() : std::nullopt) {
        // The level is a local copy that dies on return, so its cards are stored in a member to
        // keep the returned reference valid. The next call overwrites that member.
        levelCards_ = level->cards;
        return levelCards_;
    }
    return MatchDataController::Instance()->baseData.bonusRewardsInMatchOver;
}

engine::Animator* PickRandomBonusRewardDialog::DialogAnimator() const {
    return gameObject()->GetComponent<engine::Animator>();
}

void PickRandomBonusRewardDialog::Set() {
    const bool zombie = InZombieMatch();
    pf_randomBonusRewardItem =
        world().LoadTemplate(zombie ? "RandomBonusRewardItemZombieMatch" : "RandomBonusRewardItem");
    // The list is emptied together with the row's children, so it holds no cards of an earlier
    // layout.
    listRewardItem.clear();
    Extension::ClearAllChilds(listRandomBonusRewardItemRoot.get());
    const auto& table = Table();
    if (!pf_randomBonusRewardItem || !listRandomBonusRewardItemRoot) {
        engine::Debug::LogWarning(
            "PickRandomBonusRewardDialog: the card template or the card row is missing; no "
            "cards are laid out");
    } else {
        for (int i = 0; i < table.TotalRewards; ++i) {
            GameObject* go =
                Extension::AddChild(listRandomBonusRewardItemRoot.get(), pf_randomBonusRewardItem);
            auto* card = go ? go->GetComponent<RandomBonusRewardItem>() : nullptr;
            if (!card) continue;
            // Without this link the card ignores its taps.
            card->dialog = this;
            listRewardItem.emplace_back(card);
        }
    }
    maxRewardsPlayerCanOpen = table.MaxRewardCanPick;
    if (txtTimeRemaining) txtTimeRemaining->set_text(std::to_string(currentTimeRemaining));
}

void PickRandomBonusRewardDialog::Show() {
    // The animation names chosen here are used later by `ShowContinueButton` and `Continue`, so
    // `Show` has to run before either.
    const bool zombie = InZombieMatch();
    showNameAnimation = zombie ? "ShowInZombieMatch" : "Show";
    closeNameAnimation = zombie ? "CloseInZombieMatch" : "Close";
    showButtonAnimation = zombie ? "ShowButtonZombieMatch" : "ShowButton";
    closeButtonAnimation = zombie ? "CloseButtonZombieMatch" : "CloseButton";
    if (GameObject* main = Extension::GetChildByName(gameObject(), "Main", true)) main->SetActive(true);
    if (auto* animator = DialogAnimator()) animator->Play(showNameAnimation, 0);
    AudioController::Instance()->PlaySound("snd_special", -1, true);
    Extension::WaitAndDo(
        kCountdownAfterShow,
        engine::WhileAlive(
            this, [](PickRandomBonusRewardDialog* self) { self->InvokeRepeating("CooldownTime", 0, 1); }),
        this, true);
}

void PickRandomBonusRewardDialog::CooldownTime() {
    // The count drops before it is shown: a start of 3 displays 2, 1, 0 and ends on the third
    // tick.
    --currentTimeRemaining;
    if (txtTimeRemaining) txtTimeRemaining->set_text(std::to_string(currentTimeRemaining));
    AudioController::Instance()->PlaySound("snd_tick", -1, true);
    if (currentTimeRemaining > 0) return;
    CancelInvoke("CooldownTime");
    auto* audio = AudioController::Instance();
    if (static_cast<int>(listRewardOpenedByPlayer.size()) < maxRewardsPlayerCanOpen) {
        MakeAutomaticPicks();
        // Both delays start now, so the button's delay is counted from the automatic picks and not
        // from the reveal.
        Extension::WaitAndDo(kRevealAfterAutoPicks,
                             engine::WhileAlive(this,
                                                [](PickRandomBonusRewardDialog* self) {
                                                    AudioController::Instance()->PlaySound(
                                                        "snd_showHideDialog", -1, true);
                                                    self->OpenAllCards();
                                                }),
                             this, true);
        Extension::WaitAndDo(
            kButtonAfterAutoPicks,
            engine::WhileAlive(this, [](PickRandomBonusRewardDialog* self) { self->ShowContinueButton(); }),
            this, true);
        return;
    }
    audio->PlaySound("snd_showHideDialog", -1, true);
    OpenAllCards();
    Extension::WaitAndDo(
        kButtonAfterReveal,
        engine::WhileAlive(this, [](PickRandomBonusRewardDialog* self) { self->ShowContinueButton(); }), this,
        true);
}

void PickRandomBonusRewardDialog::MakeAutomaticPicks() {
    // Fixed before the loop because each pick lengthens the opened list. With a limit of 3 and one
    // card open, 2 are missing; recomputing it in the loop condition would stop after one pick.
    const int missing = maxRewardsPlayerCanOpen - static_cast<int>(listRewardOpenedByPlayer.size());
    for (int i = 0; i < missing && !listRewardItem.empty(); ++i) {
        const auto index = static_cast<size_t>(Draws().Range(0, static_cast<int>(listRewardItem.size())));
        // The reference is copied because the pick erases this very element from the list.
        engine::Ref<RandomBonusRewardItem> card = listRewardItem[index];
        if (card) card->OpenByPlayer();
    }
}

// Takes one pick from request to granted reward. Open cards, requests beyond the limit and cards
// outside the closed list are ignored without a message.
void PickRandomBonusRewardDialog::PickByPlayer(RandomBonusRewardItem& card) {
    if (card.isOpened) return;
    if (static_cast<int>(listRewardOpenedByPlayer.size()) >= maxRewardsPlayerCanOpen) return;
    const auto closed =
        std::find(listRewardItem.begin(), listRewardItem.end(), engine::Ref<RandomBonusRewardItem>(&card));
    if (closed == listRewardItem.end()) return;

    AudioController::Instance()->PlaySound("snd_getReward_2", -1, true);
    // The card changes lists before the draws, so the counts below already include this pick. With
    // 5 cards and 2 picks allowed, the second pick leaves 3 closed cards and draws rewards for
    // those 3.
    listRewardItem.erase(closed);
    listRewardOpenedByPlayer.emplace_back(&card);
    card.ShowOpenedByPlayer();

    const auto& table = Table();
    std::vector<RewardData> picks = RewardDataController::GetRandomRewards(table.RandomPickRewards, 0);
    const std::vector<RewardData> reveals =
        listRewardItem.empty() ? std::vector<RewardData>{}
                               : RewardDataController::GetRandomRewards(
                                     table.RandomRemainingRewards, static_cast<int>(listRewardItem.size()));

    if (picks.empty()) {
        engine::Debug::LogWarning("Card bonus: the pick table drew no reward; the card stays blank");
    } else {
        const std::optional<RewardData> shown = CardReward::MakeConcrete(picks.front());
        if (shown) {
            // The resolved reward replaces the drawn one, so the card shows exactly what is
            // granted.
            picks.front() = *shown;
            engine::Debug::Log(shown->RewardID + "-" + std::to_string(shown->Quantity));
        } else {
            // Only the unresolved first reward is dropped; if the table drew more, they are still
            // granted.
            picks.erase(picks.begin());
        }
        if (!picks.empty()) RewardDataController::Instance()->GotRewards(picks, false);
        if (shown) card.Set(*shown);
    }

    // The drawn reveals are used only on the last allowed pick; earlier picks discard theirs. They
    // are for display and are not granted.
    if (static_cast<int>(listRewardOpenedByPlayer.size()) >= maxRewardsPlayerCanOpen)
        RevealClosedCards(reveals);
    card.Open();
}

void PickRandomBonusRewardDialog::RevealClosedCards(const std::vector<RewardData>& revealList) {
    if (revealList.size() < listRewardItem.size())
        engine::Debug::LogWarning("Card bonus: the reveal table drew " + std::to_string(revealList.size()) +
                                  " rewards for " + std::to_string(listRewardItem.size()) +
                                  " closed cards; the others stay blank");
    for (size_t i = 0; i < listRewardItem.size(); ++i) {
        RandomBonusRewardItem* card = listRewardItem[i].get();
        if (!card) continue;
        // Buttons are switched off even for cards without a reward. With 3 closed cards and 2
        // rewards, the third is disabled but stays blank. The cards themselves stay closed until
        // `OpenAllCards`.
        card->EnableButton(false);
        if (i >= revealList.size()) continue;
        if (const auto shown = CardReward::MakeConcrete(revealList[i])) card->Set(*shown);
    }
}

void PickRandomBonusRewardDialog::OpenAllCards() {
    for (const auto* list : {&listRewardOpenedByPlayer, &listRewardItem})
        for (const auto& card : *list)
            if (card) card->Open();
}

void PickRandomBonusRewardDialog::ShowContinueButton() {
    AudioController::Instance()->PlaySound("snd_showHide", -1, true);
    // The button plays on its own animator layer, so it does not replace the dialog's animation on
    // layer 0; `Continue` relies on this to close both at once.
    if (auto* animator = DialogAnimator()) animator->Play(showButtonAnimation, kButtonLayer);
}

void PickRandomBonusRewardDialog::Continue() {
    if (auto* animator = DialogAnimator()) {
        animator->Play(closeButtonAnimation, kButtonLayer);
        animator->Play(closeNameAnimation, 0);
    }
    // The delay leaves time for the closing animations before the results appear.
    Extension::WaitAndDo(
        kResultsAfterContinue,
        engine::WhileAlive(this, [](PickRandomBonusRewardDialog* self) { self->ShowResults(); }), this, true);
}

void PickRandomBonusRewardDialog::ShowResults() {
    if (MatchOverDialog* results = world().FindObjectOfType<MatchOverDialog>(true))
        results->Show();
    else
        engine::Debug::LogWarning(
            "PickRandomBonusRewardDialog: no MatchOverDialog in the scene; the results are skipped");
    // Runs whether or not a results dialog was found, so whoever waits for the bonus to end is not
    // left hanging.
    RunOnce(onContinueComplete);
}
