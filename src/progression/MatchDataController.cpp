/*
 * Loads the match design table and looks up its maps and game modes by ID, both lookups searching
 * the lists that the load fills.
 */
#include "progression/MatchDataController.h"

#include <utility>

void MatchDataController::GetAndSetData(Action onComplete, Action onFail) {
    GetBaseDataOnServer(std::move(onComplete), std::move(onFail));
}

std::shared_ptr<MatchDataController::MapBaseData> MatchDataController::GetMapBaseDataByID(
    const std::string& id, bool cloneToNewObject) {
    // The comparison is exact, case included, so "map_01" does not find "Map_01".
    return DataControllerSupport::FindFirst(
        baseData.listMap, [&](const MapBaseData& e) { return e.ID == id; }, cloneToNewObject);
}

std::shared_ptr<MatchDataController::GameModeBaseData> MatchDataController::GetGameModeBaseDataByID(
    const std::string& id, bool cloneToNewObject) {
    return DataControllerSupport::FindFirst(
        baseData.listGameMode, [&](const GameModeBaseData& e) { return e.ID == id; }, cloneToNewObject);
}
