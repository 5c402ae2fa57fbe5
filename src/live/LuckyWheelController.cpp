/*
 * Runs the wheel from spin to prize. Spin pays, applies a random torque and starts two coroutine
 * chains: one compares the rotation every half second until it repeats, the other plays ticks at a
 * changing interval while status is Spining. When the rotation repeats, Finish grants the cell
 * nearest the arrow, draws a new layout and calls Set, which rebuilds the cells and decides again
 * whether the button is enabled. The cells are built from dataOnServer.currentLuckyWheelRewards,
 * so a new layout has to be stored there before Set runs.
 */
#include "live/LuckyWheelController.h"

#include "core/framework/AudioController.h"
#include "core/framework/Extension.h"
#include "live/LiveBuild.h"
#include "live/MiniGameDataController.h"
#include "live/MiniGamePanel.h"
#include "platform/engine/World.h"
#include "progression/AchievementDataController.h"
#include "progression/DailyQuestDataController.h"

using engine::GameObject;

namespace {
// The farthest a cell can be from the arrow, to start the nearest search.
constexpr float kFarthest = 100000;
// Scales how fast the ticks slow down. With forces 500 and 800 and a spin of 600, the first tick
// adds (1300 - 600) / (40 * 10000) = 0.00175 s to the interval; at divisor 4 a tick adds 0.0175 s.
constexpr float kTickSpread = 10000;
// The divisor starts at 40 and loses 4 each second, so after nine steps it rests at 4. It never
// reaches 0, which would break the division in WheelSoundAfter.
constexpr float kSlowestTickDivisor = 4;
constexpr float kTickDivisorStep = 4;
}  // namespace

// SetReward makes its cells from this template, so it has to be loaded before cells can appear.
void LuckyWheelController::Awake() {
    assignObjects.rewardItem = world().LoadTemplate("RewardItemBig");
}

// A saved layout is kept, so reopening the menu does not reroll the wheel. Only an empty one is
// drawn anew, and it is saved at once because Set reads the stored layout.
void LuckyWheelController::Start() {
    auto* data = MiniGameDataController::Instance();
    const auto& stored = data->dataOnServer.currentLuckyWheelRewards;
    engine::Debug::Log("currentLuckyWheelRewards: " + std::to_string(stored.size()));
    listReward = stored.empty() ? data->GetLuckyWheelRewards(true) : stored;
    Set();
    InvokeRepeating("SetBorder", kBorderSeconds, kBorderSeconds);
}

// The positions come first: SetReward puts reward i on position i and stops at the end of that
// list.
void LuckyWheelController::Set() {
    SetRewardPositions();
    SetReward();
    CheckCanSpin();
}

void LuckyWheelController::CheckCanSpin() {
    auto* data = MiniGameDataController::Instance();
    EnableSpinButton(data->dataOnServer.MiniGameTickets >= data->baseData.luckyWheelBaseData.TicketRequire);
}

void LuckyWheelController::EnableSpinButton(bool isEnable) {
    ButtonController* b = assignObjects.spinButton.get();
    if (!b) return;
    b->Enable(isEnable);
    if (auto* image = b->gameObject()->GetComponent<ui::Image>())
        image->set_color(isEnable ? engine::Color::white() : engine::Color{0.5f, 0.5f, 0.5f, 1});
}

// Positions follow the child order of `pieces`. A piece without a "RewardPosition" is skipped and
// the later ones move up by one index. Old cells are cleared, so Set can run repeatedly without
// stacking them.
void LuckyWheelController::SetRewardPositions() {
    listRewardPosition.clear();
    GameObject* pieces = assignObjects.pieces.get();
    if (!pieces) return;
    for (engine::Transform* slot : pieces->transform()->children()) {
        GameObject* at = Extension::GetChildByName(slot->gameObject(), "RewardPosition", true);
        if (!at) continue;
        Extension::ClearAllChilds(at);
        listRewardPosition.push_back(at);
    }
}

void LuckyWheelController::SetReward() {
    listRewardItem.clear();
    const auto& layout = MiniGameDataController::Instance()->dataOnServer.currentLuckyWheelRewards;
    if (layout.size() > listRewardPosition.size())
        engine::Debug::LogWarning("LuckyWheelController: the layout has " + std::to_string(layout.size()) +
                                  " rewards for " + std::to_string(listRewardPosition.size()) +
                                  " slots; the rewards past the last slot are not shown and cannot be won");
    for (size_t i = 0; i < layout.size() && i < listRewardPosition.size(); ++i) {
        GameObject* cell = Extension::AddChild(listRewardPosition[i].get(), assignObjects.rewardItem);
        auto* item = cell ? cell->GetComponent<RewardItem>() : nullptr;
        // A skipped cell makes listRewardItem shorter than the layout, so its indices need not
        // match the slots. Finish therefore reads the reward from the cell itself.
        if (!item) continue;
        item->Set(layout[i], false, true);
        listRewardItem.push_back(item);
    }
    if (engine::Rigidbody2D* body = assignObjects.rotationPart.get())
        body->transform()->set_localEulerAngles({0, 0, 0});
}

void LuckyWheelController::SetBorder() {
    // Each image flips its own state, so the two borders alternate only when they start in
    // opposite states.
    for (const auto* border : {&assignObjects.border_1, &assignObjects.border_2})
        if (ui::Image* image = border->get())
            image->gameObject()->SetActive(!image->gameObject()->activeSelf());
}

void LuckyWheelController::Spin() {
    AchievementDataController::Instance()->IncreaseProgressAchievement(
        AchievementDataController::IDName(AchievementDataController::AchievementID::Achievement_PlayMiniGame),
        1);
    DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(
        DailyQuestDataController::IDName(DailyQuestDataController::DailyQuestID::DailyQuest_PlayMiniGame), 1);
    // Disabled before the ticket is paid, so the button stays off until Set checks the tickets
    // again.
    EnableSpinButton(false);
    auto* data = MiniGameDataController::Instance();
    data->ConsumeTicket(1);
    const auto& force = data->baseData.luckyWheelBaseData.MinMaxWheelForce;
    // With no entries both bounds are 0; with one entry it serves as both.
    const int low = force.empty() ? 0 : force[0];
    const int high = force.size() < 2 ? low : force[1];
    rotationForce = static_cast<float>(world().random().Range(low, high));
    if (engine::Rigidbody2D* body = assignObjects.rotationPart.get())
        body->AddTorque(rotationForce, engine::ForceMode2D::Force);
    status = Status::Spining;
    CheckStop();
    // The panel shows the ticket count too and has to be refreshed after the payment.
    if (auto* panel = world().FindObjectOfType<MiniGamePanel>()) panel->SetInfo();
    // The last spin left a changed interval and a lowered divisor, so both start over here.
    timeStepWheel = 0.05f;
    changingPlayWheelSound = 40;
    PlayWheelSound();
    // Cancelled first, so that no earlier repeat lowers the divisor alongside the new one.
    CancelInvoke("DecreaseChangingPlayWheelSound");
    InvokeRepeating("DecreaseChangingPlayWheelSound", 1, 1);
}

void LuckyWheelController::CheckStop() {
    StartCoroutine(StopCheckAfter());
}

// Makes one comparison, then either finishes or starts the next wait. The readings must be exactly
// equal; z is only compared, not used as an angle.
engine::Routine LuckyWheelController::StopCheckAfter() {
    co_await engine::WaitForSecondsRealtime{kStopCheckSeconds};
    engine::Rigidbody2D* body = assignObjects.rotationPart.get();
    const float z = body ? body->transform()->localRotation().z : 0;
    if (z == lastRotationZ) {
        // Set before Finish, so the sound chain ends at its next wake-up instead of ticking on.
        status = Status::Idle;
        Finish();
        co_return;
    }
    lastRotationZ = z;
    CheckStop();
}

void LuckyWheelController::PlayWheelSound() {
    StartCoroutine(WheelSoundAfter(timeStepWheel));
}

engine::Routine LuckyWheelController::WheelSoundAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (status == Status::Idle) co_return;
    AudioController::Instance()->PlaySound("snd_wheel", -1, true);
    const auto& force = MiniGameDataController::Instance()->baseData.luckyWheelBaseData.MinMaxWheelForce;
    const float sum = force.size() >= 2 ? static_cast<float>(force[0] + force[1]) : 0;
    // A stronger spin adds less per tick, so its ticks slow down more gradually.
    timeStepWheel += (sum - rotationForce) / (changingPlayWheelSound * kTickSpread);
    PlayWheelSound();
}

void LuckyWheelController::DecreaseChangingPlayWheelSound() {
    if (changingPlayWheelSound > kSlowestTickDivisor) changingPlayWheelSound -= kTickDivisorStep;
}

void LuckyWheelController::Finish() {
    CancelInvoke("DecreaseChangingPlayWheelSound");
    GameObject* arrow = assignObjects.arrowPosition.get();
    const engine::Vector3 a = arrow ? arrow->transform()->position() : engine::Vector3{};
    float best = kFarthest;
    RewardItem* nearest = nullptr;
    // Distance is measured in x and y only, so depth does not matter. On a tie the earlier cell
    // wins, because the test is strict.
    for (const auto& ref : listRewardItem) {
        RewardItem* cell = ref.get();
        if (!cell) continue;
        const engine::Vector3 p = cell->transform()->position();
        const float distance = engine::Vector2{p.x - a.x, p.y - a.y}.magnitude();
        engine::Debug::Log("LuckyWheel cell " + cell->rewardData.RewardID + " " + std::to_string(distance));
        if (distance < best) {
            best = distance;
            nearest = cell;
        }
    }
    // Granted before the redraw, because Set clears the cells and `nearest` points to one of them.
    if (nearest) RewardDataController::Instance()->GotRewards({nearest->rewardData}, true);
    listReward = MiniGameDataController::Instance()->GetLuckyWheelRewards(true);
    Set();
}
