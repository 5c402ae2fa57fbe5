/*
 * Exchanges lifetime totals, the server clock and the day's online seconds with the backend, and
 * keeps two counters in local preferences. Online time has the longest path: a login starts a new
 * generation, the stored record is loaded into `onlineTime`, a one-second timer counts up in
 * memory, and at each multiple of 30 seconds the day is checked and the record saved. Whether a
 * new day has begun is judged by the backend's time, not the device's. A save stamps the record
 * with `serverTime` as last fetched, so a time fetch has to come before it.
 */
#include "progression/StatsDataController.h"

#include <utility>
#include <vector>

#include "core/backend/BackendManager.h"
#include "live/GiftCenterDataController.h"
#include "platform/engine/Console.h"
#include "platform/engine/Culture.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/DataControllerSupport.h"

engine::WorldLocal<engine::Signal<>> StatsDataController::onlineTimeSaved;

namespace {

constexpr const char* kMomentFormat = "MM/dd/yyyy HH:mm:ss";
// Tested against the day's total, not the time since the last save: a count loaded as 47 is first
// saved at 60, after 13 ticks.
constexpr int kSaveEverySeconds = 30;

using Support = DataControllerSupport;

// The day of a moment at 00:00: two moments are on the same day when these are equal.
engine::DateTime CalendarDate(const engine::DateTime& moment) {
    return moment.Date();
}

// Gives an empty optional for text that doesn't match the format exactly, so callers test the
// result before using it. The invariant culture matches the one used for writing the stamp, which
// keeps the device's language out of it.
std::optional<engine::DateTime> ParseMoment(std::string_view text) {
    return engine::DateTime::ParseExact(text, kMomentFormat, engine::Culture::Invariant());
}

int Counter(const char* key) {
    return engine::World::CurrentOrFail().prefs().GetInt(key);
}

void SetCounter(const char* key, int value) {
    engine::Preferences& prefs = engine::World::CurrentOrFail().prefs();
    prefs.SetInt(key, value);
    prefs.Save();
}

}  // namespace

void StatsDataController::GetDataOnServer(Action onComplete, Action onFail) {
    GetStatisticsOnServer(std::move(onComplete), std::move(onFail));
}

void StatsDataController::GetStatisticsOnServer(Action onComplete, Action onFail) {
    BackendManager::Instance()->GetPlayerStatistics(
        engine::WhileAlive(this,
                           [onComplete](StatsDataController* self,
                                        const std::vector<BackendManager::Statistic>& statistics) {
                               // An empty answer sets the totals back to zero. A non-empty one
                               // overwrites just the totals it names, and the others keep their
                               // current values.
                               if (statistics.empty()) {
                                   self->dataOnServer = DataOnServer{};
                               } else {
                                   // The field names serve as lookup keys, so a renamed field
                                   // would no longer find its statistic. Statistics without a
                                   // matching field are ignored.
                                   json::ForEachField(self->dataOnServer, [&](std::string_view name,
                                                                              json::Converter, int& total) {
                                       for (const auto& statistic : statistics) {
                                           if (statistic.statisticName != name) continue;
                                           total = statistic.value;
                                           break;
                                       }
                                   });
                               }
                               Support::Call(onComplete);
                           }),
        [onFail] {
            engine::Debug::LogError("StatsDataController: cannot read the statistics");
            Support::Call(onFail);
        });
}

void StatsDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    SetStatisticsOnServer(std::move(onComplete), std::move(onFail));
}

void StatsDataController::SetStatisticsOnServer(Action onComplete, Action onFail) {
    engine::Debug::Log(std::to_string(dataOnServer.TotalKills));
    std::vector<BackendManager::Statistic> updates;
    json::ForEachField(dataOnServer, [&](std::string_view name, json::Converter, const int& total) {
        // Totals below 1 are left out: with 12 kills, 3 losses and the rest 0, two entries are
        // sent.
        if (total < 1) return;
        if (name == "TotalKills") engine::Debug::Log("Add Kills");
        updates.push_back({std::string(name), total});
    });
    engine::Debug::Log(std::to_string(updates.size()));
    // Nothing to send counts as success; onComplete then runs before this method returns.
    if (updates.empty()) {
        Support::Call(onComplete);
        return;
    }
    BackendManager::Instance()->UpdatePlayerStatistics(std::move(updates), std::move(onComplete),
                                                       std::move(onFail));
}

void StatsDataController::RefreshServerTime(std::function<void(engine::DateTime)> onComplete, Action onFail) {
    engine::Ref<StatsDataController> self = this;
    GetDateTimeOnServer(
        [self, onComplete](engine::DateTime time) {
            // `serverTime` was already set by GetDateTimeOnServer, so both fields are current when
            // onComplete runs. This text follows the device's culture and is not the format of the
            // stored stamp.
            self->serverTimeStr = time.ToString(Support::DeviceCulture());
            if (onComplete) onComplete(time);
        },
        std::move(onFail));
}

void StatsDataController::SetLastLoginTime(Action onComplete, Action onFail) {
    // A new login: the online-time record is read from the new fetch again.
    ++loginGeneration_;
    hasKeptOnlineTime_ = false;
    keptOnlineTimeText_.clear();
    engine::Ref<StatsDataController> self = this;
    RefreshServerTime(
        [self, onComplete](engine::DateTime time) {
            self->lastLoginTime = time;
            Support::Call(onComplete);
        },
        std::move(onFail));
}

void StatsDataController::GetDateTimeOnServer(std::function<void(engine::DateTime)> onComplete,
                                              Action onFail) {
    BackendManager::Instance()->GetDateTime(
        engine::WhileAlive(this,
                           [onComplete](StatsDataController* self, engine::DateTime time) {
                               self->serverTime = time;
                               if (onComplete) onComplete(time);
                           }),
        [onFail] {
            engine::Debug::LogError("StatsDataController: cannot read the server time");
            Support::Call(onFail);
        });
}

// With a kept text, onText runs before this returns and no backend call is made.
void StatsDataController::ReadStoredOnlineTime(std::function<void(const std::string&)> onText,
                                               std::function<void(const std::string&)> onError) {
    if (hasKeptOnlineTime_) {
        onText(keptOnlineTimeText_);
        return;
    }
    BackendManager::Instance()->GetPlayerData(KEYONLINETIME, std::move(onText), std::move(onError));
}

void StatsDataController::GetDailyOnlineTimeOnServer(std::function<void(int)> onComplete, Action onFail) {
    engine::Ref<StatsDataController> self = this;
    ReadOnlineTimeAtServerTime(
        [self, onComplete](engine::DateTime now, const OnlineTime& stored) {
            // Replaces the live count as well: if 60 was saved and the timer has reached 75, the
            // count goes back to 60.
            self->onlineTime = stored;
            const std::string saved = self->onlineTime.LastDateTimeSaved;
            if (!saved.empty()) {
                engine::Debug::Log("onlineTime.LastDateTimeSaved: " + saved);
                const std::optional<engine::DateTime> last = ParseMoment(saved);
                if (!last) {
                    // No day to test against; the next save stamps a readable one.
                    engine::Debug::LogError("StatsDataController: unreadable online-time moment \"" + saved +
                                            "\"");
                } else if (CalendarDate(*last) != CalendarDate(now)) {
                    // The seconds belong to the day of the stamp. Stamps of 23:59:50 and 00:00:10
                    // are 20 seconds apart yet start a new count. The reset has to precede the
                    // save below, which writes whatever the field holds.
                    self->onlineTime.DailyOnlineTime = 0;
                    GiftCenterDataController::Instance()->ClearDailyOnlineGiftsClaimed();
                    // -1 saves the current count, here 0, with today's stamp, so later reads of
                    // that record see the same day. onComplete does not wait for this write.
                    self->SetDailyOnlineTimeOnServer(-1, nullptr, nullptr);
                }
            }
            if (onComplete) onComplete(self->onlineTime.DailyOnlineTime);
        },
        engine::WhileAlive(this,
                           [onComplete, onFail](StatsDataController* self, const std::string& error) {
                               // "NoData" is not treated as a failure: a first record with 0
                               // seconds is written, and onComplete gets 0 once that write
                               // succeeds. The server time has been fetched by then, so the stamp
                               // is current.
                               if (error != "NoData") {
                                   Support::LogReadFailure("StatsDataController", KEYONLINETIME, error);
                                   Support::Call(onFail);
                                   return;
                               }
                               self->SetDailyOnlineTimeOnServer(
                                   0,
                                   [onComplete] {
                                       if (onComplete) onComplete(0);
                                   },
                                   onFail);
                           }),
        onFail);
}

// The time comes first so that `serverTime` is fresh if onRead goes on to save. A failed time
// fetch or an unreadable record ends in onFail, a failed record read in onError.
void StatsDataController::ReadOnlineTimeAtServerTime(
    std::function<void(engine::DateTime, const OnlineTime&)> onRead,
    std::function<void(const std::string&)> onError, Action onFail) {
    engine::Ref<StatsDataController> self = this;
    RefreshServerTime(
        [self, onRead, onError, onFail](engine::DateTime now) {
            self->ReadStoredOnlineTime(
                engine::WhileAlive(self.get(),
                                   [onRead, onFail, now](StatsDataController*, const std::string& text) {
                                       OnlineTime stored;
                                       if (!Support::ReadRecord("StatsDataController", KEYONLINETIME, text,
                                                                stored)) {
                                           Support::Call(onFail);
                                           return;
                                       }
                                       onRead(now, stored);
                                   }),
                onError);
        },
        onFail);
}

// A value of -1 keeps the current count; another value replaces it. The live record changes before
// the backend answers and is not rolled back if the write fails.
void StatsDataController::SetDailyOnlineTimeOnServer(int dailyOnlineTime, Action onComplete, Action onFail) {
    if (dailyOnlineTime == -1) dailyOnlineTime = onlineTime.DailyOnlineTime;
    onlineTime.DailyOnlineTime = dailyOnlineTime;
    onlineTime.LastDateTimeSaved = serverTime.ToString(kMomentFormat, engine::Culture::Invariant());
    engine::Debug::Log("onlineTime.LastDateTimeSaved: " + onlineTime.LastDateTimeSaved);
    std::string text = Extension::SerializeObject(onlineTime);
    engine::Ref<StatsDataController> self = this;
    // Remembered for the answer: a write sent in generation 1 and answered in generation 2 is not
    // kept, though its onComplete still runs. The text is captured too, because the timer may
    // change `onlineTime` while the write is under way.
    const std::uint64_t generation = loginGeneration_;
    BackendManager::Instance()->SetPlayerData(
        KEYONLINETIME, text,
        [self, text, generation, onComplete] {
            if (self && self->loginGeneration_ == generation) {
                self->keptOnlineTimeText_ = text;
                self->hasKeptOnlineTime_ = true;
            }
            Support::Call(onComplete);
        },
        std::move(onFail));
}

void StatsDataController::StartCountDailyOnlineTime() {
    // Cancelling first leaves a single timer however often this is called; two would count two
    // seconds per second. The string has to match the method registered in the class.
    CancelInvoke("doCountDailyOnlineTime");
    InvokeRepeating("doCountDailyOnlineTime", 1, 1);
}

void StatsDataController::doCountDailyOnlineTime() {
    onlineTime.DailyOnlineTime += 1;
    if (onlineTime.DailyOnlineTime % kSaveEverySeconds != 0) return;
    // The save waits for the day check, so after midnight it writes the reset count. If the check
    // fails at 90, nothing is saved then, but counting goes on and the attempt at 120 covers those
    // seconds too.
    CheckNewDay(engine::WhileAlive(this, [](StatsDataController* self) {
        self->SetDailyOnlineTimeOnServer(-1, nullptr, nullptr);
        // Raised once the write has been sent, without waiting for its answer.
        onlineTimeSaved->Raise();
    }));
}

void StatsDataController::CheckNewDay(Action onComplete, Action onFail) {
    engine::Ref<StatsDataController> self = this;
    ReadOnlineTimeAtServerTime(
        [self, onComplete](engine::DateTime now, const OnlineTime& stored) {
            if (self->onlineTime.LastDateTimeSaved.empty()) return;
            const std::optional<engine::DateTime> last = ParseMoment(stored.LastDateTimeSaved);
            // An unreadable stamp is not taken for a new day: the count stays, and onComplete
            // still runs, so the timer's save can replace the stamp.
            if (!last) {
                engine::Debug::LogError("StatsDataController: unreadable online-time moment \"" +
                                        stored.LastDateTimeSaved + "\"");
            } else if (CalendarDate(*last) != CalendarDate(now)) {
                // Resets only the live count; unlike GetDailyOnlineTimeOnServer, this method
                // leaves saving to the caller's onComplete.
                self->onlineTime.DailyOnlineTime = 0;
                GiftCenterDataController::Instance()->ClearDailyOnlineGiftsClaimed();
            }
            Support::Call(onComplete);
        },
        [onFail](const std::string& error) {
            Support::LogReadFailure("StatsDataController", KEYONLINETIME, error);
            Support::Call(onFail);
        },
        onFail);
}

int StatsDataController::PlayedMatchTimes() {
    return Counter("PlayedMatchTimes");
}

// Stores the value as given, so counting one more match means reading the counter first and
// passing the sum.
void StatsDataController::set_PlayedMatchTimes(int value) {
    SetCounter("PlayedMatchTimes", value);
}

int StatsDataController::OpenMenuTimes() {
    return Counter("OpenMenuTimes");
}

void StatsDataController::set_OpenMenuTimes(int value) {
    SetCounter("OpenMenuTimes", value);
}
