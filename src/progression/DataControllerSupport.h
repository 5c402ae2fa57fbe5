#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "platform/engine/Culture.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Random.h"
#include "platform/engine/WhileAlive.h"
#include "platform/json/Json.h"

// What every data controller does the same way, whatever its records: completions, reading a stored text
// into a record, deadlines against the server clock and lookups by id.
class DataControllerSupport {
public:
    using Action = std::function<void()>;

    // Completions are optional: an empty one is not called.
    static void Call(const Action& action) {
        if (action) action();
    }

    // Reads `text` into `target`. On failure `target` keeps what it held and the reason goes to the log.
    template <class T>
    static bool ReadRecord(std::string_view owner, std::string_view key, std::string_view text, T& target) {
        json::Result<T> read = Extension::DeserializeObject<T>(text);
        if (!read.ok()) {
            LogReadFailure(owner, key, read.error());
            return false;
        }
        target = std::move(read).value();
        return true;
    }
    static void LogReadFailure(std::string_view owner, std::string_view key, std::string_view error);

    // A save's onFail that first tells the player: the confirm alert "ActionFailed" with only "Yes".
    static Action AlertThen(Action onFail);

    // Reads a title-data key into a record of `owner`; on any failure the record keeps what it held.
    template <class Owner, class Record>
    static void ReadTitleData(Owner* owner, const std::string& key, Record Owner::*target, Action onComplete,
                              Action onFail) {
        BackendManager::Instance()->GetTitleData(
            key,
            engine::WhileAlive(owner,
                               [key, target, onComplete, onFail](Owner* self, const std::string& text) {
                                   if (!ReadRecord(self->ClassName(), key, text, self->*target)) {
                                       Call(onFail);
                                       return;
                                   }
                                   Call(onComplete);
                               }),
            engine::WhileAlive(owner, [key, onFail](Owner* self, const std::string& error) {
                LogReadFailure(self->ClassName(), key, error);
                Call(onFail);
            }));
    }

    // The device culture, or the invariant one when the device names a culture the game does not know.
    static const engine::Culture& DeviceCulture();
    // The running world's random draws (made-up bots and rows).
    static engine::Random& Draws();
    // The server time as last fetched plus `seconds`, as the device culture's general date-and-time text.
    static std::string DeadlineText(int seconds);
    // A deadline text read with the device culture; a text written under another culture the game knows
    // is still read. None when no culture reads it.
    static std::optional<engine::DateTime> ParseDeadline(std::string_view text);
    // Whole seconds from the server time as last fetched to the deadline, cut toward zero; none when the
    // text cannot be read.
    static std::optional<int> SecondsUntil(std::string_view deadline);
    // The server date as last fetched, as the device culture's short date text.
    static std::string TodayText();
    // Whether a short date text names the server's current day; none when no culture reads it.
    static std::optional<bool> IsToday(std::string_view dayText);

    // The first entry that `matches`, or null. With `cloneToNewObject` a deep copy the caller may change.
    template <class T, class Pred>
    static std::shared_ptr<T> FindFirst(const std::vector<std::shared_ptr<T>>& list, Pred&& matches,
                                        bool cloneToNewObject) {
        for (const auto& entry : list) {
            if (!entry || !matches(*entry)) continue;
            return cloneToNewObject ? std::make_shared<T>(Extension::CloneObject(*entry)) : entry;
        }
        return nullptr;
    }
};
