/*
 * Refills energy over time by keeping a deadline text in the record and a one-second countdown in
 * memory. SetData turns the deadline into the countdown, grants what fell due meanwhile and starts
 * the tick; the tick grants one recharge at zero and comes back to SetData with a new deadline. A
 * countdown of -1 marks the idle clock, and a payment made in that state starts it again.
 */
#include "progression/EnergyDataController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "progression/StatsDataController.h"

namespace {

using Support = DataControllerSupport;
// The timer is started and cancelled by this text, so it must stay equal to the method name
// registered with ENGINE_METHOD.
constexpr const char* kTick = "TimeRemainingToRechargeManager";

int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// SetData divides by this value, so a zero from the design table must not get through.
int EnergyDataController::Period() const {
    return std::max(1, baseData.TimeToRecharge);
}

// Relies on the design table being loaded first, as GetAndSetData does, because full energy is
// read from it. onFail is never called, since the result of the save is not awaited.
void EnergyDataController::SaveFirstPlayData(Action onComplete, Action /*onFail*/) {
    dataOnServer = DataOnServer{};
    dataOnServer.CurrentEnegies = baseData.MaxEnergies;
    dataOnServer.TimeRemainingToTheNextRecharge = -1;
    dataOnServer.DateTimeToTheNextRecharge = "";
    SaveDataOnServer(nullptr, nullptr);
    Support::Call(onComplete);
}

void EnergyDataController::SetData() {
    const int max = baseData.MaxEnergies;
    const int period = Period();
    DataOnServer& data = dataOnServer;
    if (data.CurrentEnegies >= max) {
        data.TimeRemainingToTheNextRecharge = -1;
        CancelInvoke(kTick);
        return;
    }

    std::optional<int> remaining;
    if (!data.DateTimeToTheNextRecharge.empty()) {
        remaining = Support::SecondsUntil(data.DateTimeToTheNextRecharge);
        if (!remaining) {
            engine::Debug::LogWarning("EnergyDataController: unreadable recharge time \"" +
                                      data.DateTimeToTheNextRecharge + "\"; a new period starts");
        }
    }
    if (remaining) {
        data.TimeRemainingToTheNextRecharge = *remaining;
    } else {
        SetDateTimeToRecharge(-1, true);
        data.TimeRemainingToTheNextRecharge = period;
    }

    if (data.TimeRemainingToTheNextRecharge <= 0) {
        // The deadline passed while nobody counted: one recharge for it and one per whole period since.
        const std::int64_t elapsed = -static_cast<std::int64_t>(data.TimeRemainingToTheNextRecharge);
        const std::int64_t each = baseData.EnergiesRechargeEachTime;
        // With a period of 3600, 5 energy each time and a deadline 7500 seconds past, two whole
        // periods have gone by since: 5 + 5 * 2 = 15 is gained, and the next recharge is due in
        // 3600 - 300 = 3300 seconds.
        const int gained = ClampToInt(each + each * (elapsed / period));
        const int next = static_cast<int>(period - elapsed % period);
        // The new deadline goes in before the energy, so the save made by UpdateEnergy carries
        // both.
        SetDateTimeToRecharge(next, true);
        UpdateEnergy(gained, true);
        data.TimeRemainingToTheNextRecharge = next;
    }
    // If the catch-up has filled the energy, the first tick finds it full and sets the clock idle.
    RestartTimer(kTick);
}

void EnergyDataController::TimeRemainingToRechargeManager() {
    DataOnServer& data = dataOnServer;
    if (data.CurrentEnegies >= baseData.MaxEnergies) {
        data.TimeRemainingToTheNextRecharge = -1;
        CancelInvoke(kTick);
        return;
    }
    data.TimeRemainingToTheNextRecharge -= 1;
    if (data.TimeRemainingToTheNextRecharge > 0) return;

    CancelInvoke(kTick);
    UpdateEnergy(baseData.EnergiesRechargeEachTime, true);
    if (data.CurrentEnegies >= baseData.MaxEnergies) {
        // Full: the clock goes idle, so that the next payment starts it again.
        data.TimeRemainingToTheNextRecharge = -1;
        return;
    }
    // Deadlines are counted from the last fetched server time, so it is fetched anew before the
    // next one is written.
    StatsDataController::Instance()->GetDateTimeOnServer(
        engine::WhileAlive(this, [](EnergyDataController* self, engine::DateTime) {
            self->SetDateTimeToRecharge(-1, false);
            self->SetData();
        }));
}

void EnergyDataController::UpdateEnergy(int amount, bool isSaveOnServer) {
    DataOnServer& data = dataOnServer;
    // Added in 64 bits, so a large amount cannot overflow before the cap is applied.
    data.CurrentEnegies = ClampToInt(static_cast<std::int64_t>(data.CurrentEnegies) + amount);
    if (data.CurrentEnegies > baseData.MaxEnergies) data.CurrentEnegies = baseData.MaxEnergies;

    // A payment while the clock runs leaves the deadline alone, so the recharge under way is not
    // pushed back.
    if (amount < 0 && data.TimeRemainingToTheNextRecharge == -1) {
        // Paid from full: the clock starts from the moment of payment, once the server time is known.
        StatsDataController::Instance()->GetDateTimeOnServer(
            engine::WhileAlive(this, [isSaveOnServer](EnergyDataController* self, engine::DateTime) {
                self->SetDateTimeToRecharge(-1, false);
                self->SetData();
                if (isSaveOnServer) self->SaveDataOnServer(nullptr, nullptr);
            }));
        return;
    }
    if (isSaveOnServer) SaveDataOnServer(nullptr, nullptr);
}

void EnergyDataController::SetDateTimeToRecharge(int second, bool isSaveOnServer) {
    // -1 stands for one full period.
    if (second == -1) second = Period();
    dataOnServer.DateTimeToTheNextRecharge = Support::DeadlineText(second);
    if (isSaveOnServer) SaveDataOnServer(nullptr, nullptr);
}

void EnergyDataController::OnApplicationPause(bool pause) {
    if (pause) {
        isWaitingForUnPause = true;
        return;
    }
    // A resume without a pause before it does nothing.
    if (!isWaitingForUnPause) return;
    isWaitingForUnPause = false;
    engine::Ref<EnergyDataController> self = this;
    StatsDataController::Instance()->GetDateTimeOnServer([self](engine::DateTime) {
        if (self) self->SetData();
    });
}
