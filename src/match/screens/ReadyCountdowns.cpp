/*
 * Runs two countdowns, each driven by a repeating call that lowers currentTime by one per step and
 * cancels itself at the end. ReadyDialog::Set builds the two player columns and starts the count,
 * while Show stores the callback and plays the opening animation; after the go text, Close runs
 * the callback with a delay. ReadyAlert starts its count from Show, and its callback follows Hide.
 * Delayed steps go through WaitAndDo with the call wrapped in WhileAlive, since the component may
 * be gone before the wait ends.
 */
#include "match/screens/ReadyCountdowns.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "match/controller/MatchController.h"
#include "match/screens/CurrentRoom.h"
#include "match/screens/PlayerRows.h"
#include "match/screens/RunOnce.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/localization/LocalizationManager.h"
#include "progression/MatchDataController.h"

using engine::GameObject;
using PlayerRole = MatchController::PlayerRole;

namespace {

// Skips null entries and fighters without a record, so callers may dereference data unchecked. The
// order of ListPlayer is kept. The pointers are borrowed from the match and are meant for
// immediate use; without a match the list is empty.
std::vector<CharacterControllerInMatch*> Fighters(MatchController* match) {
    std::vector<CharacterControllerInMatch*> list;
    if (!match) return list;
    for (const auto& fighter : match->ListPlayer)
        if (fighter && fighter->data) list.push_back(fighter.get());
    return list;
}

}  // namespace

void ReadyCount::PlayCountdownSound() {
    AudioController::Instance()->PlaySound("snd_readyCountdown", kCountdownVolume, true);
}

void ReadyCount::PlayGoSound() {
    AudioController::Instance()->PlaySound("snd_go", kGoVolume, true);
}

// The ready panel.

void ReadyDialog::Set() {
    if (assignObjects.matchID)
        assignObjects.matchID->set_text(localization::LocalizationManager::GetTermTranslation("Match ID") +
                                        ":" + CurrentRoom::RoomName("ReadyDialog"));
    SetListPlayers();
    // Stops a count left from an earlier Set; two repeating calls would lower currentTime twice
    // per step. The starting number is written here because the first tick comes a full step
    // later.
    CancelInvoke();
    if (assignObjects.timeRemaining) assignObjects.timeRemaining->set_text(std::to_string(currentTime));
    InvokeRepeating("SetTimeRemaining", kStepSeconds, kStepSeconds);
}

void ReadyDialog::Show(Action onClose) {
    // Stored before any Close can look at it. The count itself is started by Set, not here.
    onCloseComplete = std::move(onClose);
    PlayAnimation("ShowReadyDialog");
}

void ReadyDialog::SetTimeRemaining() {
    if (assignObjects.timeRemainingAnimator) assignObjects.timeRemainingAnimator->Play("Alert");
    // Lowers first and shows afterwards, as Set has already displayed the starting number. From 3,
    // the ticks show 2, then 1, then the go text.
    --currentTime;
    if (currentTime > 0) {
        ReadyCount::PlayCountdownSound();
        if (assignObjects.timeRemaining) assignObjects.timeRemaining->set_text(std::to_string(currentTime));
        return;
    }
    ReadyCount::PlayGoSound();
    if (assignObjects.timeRemaining) assignObjects.timeRemaining->set_text(ReadyCount::kGoText);
    Extension::WaitAndDo(kCloseAfterGo, engine::WhileAlive(this, [](ReadyDialog* self) { self->Close(); }),
                         this);
    // Ends the repeating tick, so the go sound and the delayed Close happen once per count.
    CancelInvoke();
}

void ReadyDialog::Close() {
    PlayAnimation("CloseReadyDialog");
    // With no callback the closing animation is all there is to do. Otherwise the callback waits
    // kCloseSeconds from the start of that animation.
    if (!onCloseComplete) return;
    Extension::WaitAndDo(kCloseSeconds,
                         engine::WhileAlive(this, [](ReadyDialog* self) { RunOnce(self->onCloseComplete); }),
                         this);
}

void ReadyDialog::PlayAnimation(const std::string& state) {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play(state);
}

void ReadyDialog::SetListPlayers() {
    GameObject* left = assignObjects.listPlayerLeftRoot.get();
    GameObject* right = assignObjects.listPlayerRightRoot.get();
    // Rows from an earlier call are removed first, otherwise calling Set again would list the
    // players twice.
    Extension::ClearAllChilds(left);
    Extension::ClearAllChilds(right);
    // The own fighter does not exist yet: the player's own record stands in for it.
    const Record& own = *CharacterDataController::Instance()->currentCharacterDataInMatch;
    std::pair<int, int> filled{0, 0};
    // Each mode returns how many rows it put left and right. Any other mode leaves both counts at
    // zero, so both columns are filled with empty rows.
    switch (*MatchController::currentGameMode) {
        case MatchController::GameMode::FreeKilling:
            filled = AddFreeKillingRows(own);
            break;
        case MatchController::GameMode::TeamDeathmatch:
            filled = AddTeamRows(own);
            break;
        default:
            break;
    }
    // Each column is padded to half the player limit. With MaxPlayers 10 and 3 rows left and 2
    // right, 2 and 3 empty rows follow.
    const int half = MatchDataController::Instance()->baseData.MaxPlayers / 2;
    AddEmptyRows(left, half - filled.first);
    AddEmptyRows(right, half - filled.second);
}

std::pair<int, int> ReadyDialog::AddFreeKillingRows(const Record& own) {
    MatchController* match = MatchController::Instance();
    const std::vector<CharacterControllerInMatch*> fighters = Fighters(match);
    // The parity of the own rank picks the column of the first row: odd starts left, even right.
    // The emptiness test must stay first, because match may be null and the list is then empty.
    bool onLeft = fighters.empty() || match->GetPlayerRank(own.ID, false) % 2 == 1;
    int placedLeft = 0;
    int placedRight = 0;
    auto place = [&](const Record& record) {
        AddRow(onLeft ? assignObjects.listPlayerLeftRoot.get() : assignObjects.listPlayerRightRoot.get(),
               record, own);
        ++(onLeft ? placedLeft : placedRight);
        onLeft = !onLeft;
    };
    // Rows alternate between the columns, with the own row last. Three fighters starting on the
    // left go left, right, left, and the own row goes right, which returns 2 and 2.
    for (CharacterControllerInMatch* fighter : fighters) place(*fighter->data);
    place(own);
    return {placedLeft, placedRight};
}

std::pair<int, int> ReadyDialog::AddTeamRows(const Record& own) {
    MatchController* match = MatchController::Instance();
    // The own row is counted up front although it is added last, below the teammates. It is shown
    // even when there is no match yet.
    int placedLeft = 1;  // the own row
    int placedRight = 0;
    if (match) {
        for (CharacterControllerInMatch* fighter : match->GetListPlayerByTeam(own.Team)) {
            AddRow(assignObjects.listPlayerLeftRoot.get(), *fighter->data, own);
            ++placedLeft;
        }
        // Teams are numbered 1 and 2; an own team other than 1 is set against team 1.
        const int otherTeam = own.Team == 1 ? 2 : 1;
        for (CharacterControllerInMatch* fighter : match->GetListPlayerByTeam(otherTeam)) {
            AddRow(assignObjects.listPlayerRightRoot.get(), *fighter->data, own);
            ++placedRight;
        }
    }
    AddRow(assignObjects.listPlayerLeftRoot.get(), own, own);
    return {placedLeft, placedRight};
}

void ReadyDialog::AddRow(GameObject* column, const Record& record, const Record& own) {
    GameObject* row = column && assignObjects.listPlayerItem
                          ? Extension::AddChild(column, assignObjects.listPlayerItem)
                          : nullptr;
    auto* item = row ? row->GetComponent<ListPlayerInMatchOverItem>() : nullptr;
    if (!item) {
        engine::Debug::LogWarning("ReadyDialog: the row template or its column is missing; no row for " +
                                  record.ID);
        return;
    }
    // The id is compared first, because the own record also matches its own team and would
    // otherwise be coloured as a teammate.
    const PlayerRole role = record.ID == own.ID       ? PlayerRole::Me
                            : record.Team == own.Team ? PlayerRole::Teammate
                                                      : PlayerRole::Enemy;
    item->Set(record, role);
}

void ReadyDialog::AddEmptyRows(GameObject* column, int count) {
    if (!column || !assignObjects.listPlayerItem) return;
    // A zero or negative count, as when a column already holds more than half the limit, adds
    // nothing.
    for (int i = 0; i < count; ++i)
        if (GameObject* row = Extension::AddChild(column, assignObjects.listPlayerItem))
            if (auto* item = row->GetComponent<ListPlayerInMatchOverItem>()) item->SetNoPlayer();
}

// The ready alert.

void ReadyAlert::Awake() {
    // Looked up once and kept for Show and Hide, which both skip their animation if there is no
    // animator.
    animation = gameObject()->GetComponent<engine::Animator>();
}

void ReadyAlert::Show(Action onComplete) {
    AudioController::Instance()->PlaySound("snd_showHide_2", -1, true);
    onShowComplete = std::move(onComplete);
    if (animation) animation->Play("ReadyAlertShow");
    Extension::WaitAndDo(kCountAfterShow,
                         engine::WhileAlive(this,
                                            [](ReadyAlert* self) {
                                                // The number is reset here, so an alert shown again
                                                // counts from kFrom anew. The repeat starts with no
                                                // delay, so the first number appears at once.
                                                self->currentTime = ReadyCount::kFrom;
                                                self->InvokeRepeating("SetRemainingTime", 0, kStepSeconds);
                                            }),
                         this);
}

void ReadyAlert::SetRemainingTime() {
    if (timeRemaining)
        if (engine::Transform* parent = timeRemaining->transform()->parent())
            if (auto* pulse = parent->gameObject()->GetComponent<engine::Animator>()) {
                const std::string state = pulse->currentStateName();
                pulse->Play(state.empty() ? "Pulse" : state, 0);
            }
    if (currentTime <= 0) {
        ReadyCount::PlayGoSound();
        if (timeRemaining) timeRemaining->set_text(ReadyCount::kGoText);
        CancelInvoke();
        Extension::WaitAndDo(kHideAfterGo, engine::WhileAlive(this, [](ReadyAlert* self) { self->Hide(); }),
                             this);
    } else {
        ReadyCount::PlayCountdownSound();
        if (timeRemaining) timeRemaining->set_text(std::to_string(currentTime));
    }
    // Lowered after showing, unlike in ReadyDialog: a count from 3 shows 3, 2, 1 and then the go
    // text on the fourth tick.
    --currentTime;
}

void ReadyAlert::Hide() {
    AudioController::Instance()->PlaySound("snd_showHide_2", -1, true);
    if (animation) animation->Play("ReadyAlertHide");
    // The callback waits kHideSeconds, counted from the start of the hiding animation.
    Extension::WaitAndDo(kHideSeconds,
                         engine::WhileAlive(this, [](ReadyAlert* self) { RunOnce(self->onShowComplete); }),
                         this);
}
