#pragma once

#include "platform/engine/Signal.h"
#include "platform/engine/WorldLocal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/framework/Singleton.h"
#include "platform/engine/DateTime.h"
#include "platform/json/Json.h"

// The player facts that are no design-table records: lifetime totals in backend statistics, the own
// fighter's counts in the running match, the server clock as last fetched, today's online time and two
// counters in local preferences.
class StatsDataController : public Singleton<StatsDataController> {
    ENGINE_CLASS_METHODS(StatsDataController, Singleton<StatsDataController>,
                         ENGINE_METHOD(doCountDailyOnlineTime))

    using Action = std::function<void()>;

    // Lifetime totals; each field is named after its backend statistic.
    struct DataOnServer {
        int TotalKills = 0;
        int TotalDead = 0;
        int TotalWins = 0;
        int TotalLosses = 0;
        int TotalScores = 0;
        JSON_RECORD(DataOnServer, JSON_FIELD(TotalKills, ToInt), JSON_FIELD(TotalDead, ToInt),
                    JSON_FIELD(TotalWins, ToInt), JSON_FIELD(TotalLosses, ToInt),
                    JSON_FIELD(TotalScores, ToInt))
    };

    // One fighter's counts in one match; part of the in-match record's layout on the wire.
    struct StatsInMatch {
        int Kills = 0;
        int Dead = 0;
        int Score = 0;
        JSON_RECORD(StatsInMatch, JSON_FIELD(Kills, ToInt), JSON_FIELD(Dead, ToInt), JSON_FIELD(Score, ToInt))
    };

    // Player data "OnlineTime": seconds online on the server day of the last save.
    struct OnlineTime {
        std::string LastDateTimeSaved;  // "MM/dd/yyyy HH:mm:ss", invariant culture
        int DailyOnlineTime = 0;
        JSON_RECORD(OnlineTime, JSON_FIELD(LastDateTimeSaved, ToString), JSON_FIELD(DailyOnlineTime, ToInt))
    };

    static inline const std::string KEYONLINETIME = "OnlineTime";

    // Every 30 seconds online, once the day's online time is being saved: the gift center's rows and its
    // server time redraw.
    static engine::WorldLocal<engine::Signal<>> onlineTimeSaved;

    DataOnServer dataOnServer;
    OnlineTime onlineTime;
    // The own fighter's record shares this object; it is never replaced.
    const std::shared_ptr<StatsInMatch> statsInMatch = std::make_shared<StatsInMatch>();
    engine::DateTime lastLoginTime;
    // The one server clock: the backend's time as last fetched, never advanced locally.
    engine::DateTime serverTime;
    std::string serverTimeStr;

    // Totals. The reads also take an optional onFail so that a caller can stop waiting.
    void GetDataOnServer(Action onComplete, Action onFail = nullptr);
    void GetStatisticsOnServer(Action onComplete, Action onFail = nullptr);
    void SaveDataOnServer(Action onComplete, Action onFail);
    void SetStatisticsOnServer(Action onComplete, Action onFail);

    // Server time.
    void SetLastLoginTime(Action onComplete, Action onFail = nullptr);
    void GetDateTimeOnServer(std::function<void(engine::DateTime)> onComplete, Action onFail = nullptr);

    // Online time.
    void GetDailyOnlineTimeOnServer(std::function<void(int)> onComplete, Action onFail = nullptr);
    void SetDailyOnlineTimeOnServer(int dailyOnlineTime, Action onComplete, Action onFail);
    void StartCountDailyOnlineTime();
    void doCountDailyOnlineTime();
    void CheckNewDay(Action onComplete, Action onFail = nullptr);

    // Local-preference counters; a write is flushed at once.
    static int PlayedMatchTimes();
    static void set_PlayedMatchTimes(int value);
    static int OpenMenuTimes();
    static void set_OpenMenuTimes(int value);

private:
    // The stored online-time record: the text of the last write since the latest login, else the copy
    // that the backend client fetched at login. `onText` gets the text, `onError` the read's error.
    void ReadStoredOnlineTime(std::function<void(const std::string&)> onText,
                              std::function<void(const std::string&)> onError);
    // Fetches the server time into serverTime and serverTimeStr.
    void RefreshServerTime(std::function<void(engine::DateTime)> onComplete, Action onFail);
    // The server time, then the stored online-time record. A text that is not such a record fails;
    // `onError` gets the error of a read that failed.
    void ReadOnlineTimeAtServerTime(std::function<void(engine::DateTime, const OnlineTime&)> onRead,
                                    std::function<void(const std::string&)> onError, Action onFail);
    std::string keptOnlineTimeText_;
    bool hasKeptOnlineTime_ = false;
    // Bumped at each login, so that a write answered after a new login is not kept for it.
    std::uint64_t loginGeneration_ = 0;
};
