/*
 * Passes both requests straight to the service and turns its answer, in which an empty error text
 * means success, into the caller's callbacks before returning.
 */
#include "core/backend/BackendAdministration.h"

#include "platform/engine/Console.h"

void BackendAdministration::SetData(const std::string& key, const std::string& json,
                                    std::function<void()> onComplete, std::function<void()> onFail) {
    engine::Debug::Log("Backend: Setting Data..");
    const std::string error = service_.SetTitleData(key, json);
    if (error.empty()) {
        if (onComplete) onComplete();
        engine::Debug::Log("Backend: Set titleData successful");
        return;
    }
    if (onFail) onFail();
    engine::Debug::Log("Backend: Got error setting titleData:");
    engine::Debug::Log(error);
}

void BackendAdministration::GetAllPlayers(
    std::function<void(const std::vector<backend::PlayerProfile>&)> onComplete,
    std::function<void(const std::string&)> onFail) {
    const auto answer = service_.GetPlayersInSegment(segment);
    // The error is tested before the list, so a segment that could not be read is reported as a
    // failure and is not mistaken for an empty one.
    if (!answer.error.empty()) {
        if (onFail) onFail("CANNOTGETPLAYERPROFILES");
        return;
    }
    if (!answer.players.empty() && onComplete) onComplete(answer.players);
}
