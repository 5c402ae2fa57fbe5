/*
 * Passes the full load on to BackendManager and answers single keys straight from the two caches
 * kept there. The key reads send no request, so a key asked for before its cache is filled gives
 * the same text as a key that does not exist.
 */
#include "core/backend/DataController.h"

#include <utility>

#include "core/backend/BackendManager.h"

namespace {
const char* const kNoData = "NO-DATA";
}  // namespace

void DataController::GetAllData(std::function<void()> onComplete,
                                std::function<void(const std::string&)> onFail) {
    BackendManager::Instance()->GetAllData(std::move(onComplete), std::move(onFail));
}

std::string DataController::GetTitleData(const std::string& key, std::function<void(const std::string&)>,
                                         std::function<void(const std::string&)>) {
    const auto& cache = BackendManager::Instance()->titleDataResult;
    // The result and the data inside it can each be absent, so both are tested before the lookup.
    if (!cache || !cache->data) return kNoData;
    const auto found = cache->data->find(key);
    return found == cache->data->end() ? kNoData : found->second;
}

std::string DataController::GetPlayerData(const std::string& key, std::function<void(const std::string&)>,
                                          std::function<void(const std::string&)>) {
    const auto& cache = BackendManager::Instance()->playerDataResult;
    if (!cache || !cache->data) return kNoData;
    const auto found = cache->data->find(key);
    // A player-data entry is a record with its text in value, while a title-data entry is the text
    // itself.
    return found == cache->data->end() ? kNoData : found->second.value;
}
