/*
 * Loads the zombie level table from an asset bundle and answers lookups in it by level id and
 * difficulty. GetAndSetData passes its two callbacks on to GetBaseDataOnServer, which ends in one
 * of them and fills baseData on success. The lookups read baseData, so until a load has succeeded
 * they return null or an empty list.
 */
#include "zombie/ZombieMatchDataController.h"

#include <algorithm>
#include <utility>

#include "core/backend/AssetBundleManager.h"
#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "progression/DataControllerSupport.h"

void ZombieMatchDataController::Awake() {
    engine::Debug::Log(baseData ? Extension::SerializeObject(*baseData) : std::string("null"));
}

std::string_view ZombieMatchDataController::DifficultModeName(DifficultMode mode) {
    switch (mode) {
// Each entry of the mode list becomes a case returning the enumerator's own spelling. The
// selection dialog uses that text as a translation term, so renaming a mode also changes the term
// looked up.
#define ZOMBIE_DIFFICULT_MODE_CASE(name, value) \
    case DifficultMode::name:                   \
        return #name;
        ZOMBIE_DIFFICULT_MODES(ZOMBIE_DIFFICULT_MODE_CASE)
#undef ZOMBIE_DIFFICULT_MODE_CASE
    }
    // Reached by a value outside the enumerators, which a cast from an int can produce.
    return "";
}

void ZombieMatchDataController::GetAndSetData(Action onComplete, Action onFail) {
    GetBaseDataOnServer(std::move(onComplete), std::move(onFail));
}

void ZombieMatchDataController::GetBaseDataOnServer(Action onComplete, Action onFail) {
    const bundles::AssetPtr asset =
        AssetBundleManager::Instance()->GetAssetBundle(ASSETBUNDLENAME, KEYBASEDATAONSERVER);
    if (!asset || !asset->isText()) {
        engine::Debug::LogError("ZombieMatchDataController: the bundle \"" + ASSETBUNDLENAME +
                                "\" holds no text \"" + KEYBASEDATAONSERVER +
                                "\"; check the bundle's version in AssetBundles_New");
        DataControllerSupport::Call(onFail);
        return;
    }
    // Parsed into a local first, so a failed read leaves an already loaded table untouched.
    BaseData read;
    if (!DataControllerSupport::ReadRecord(ClassName(), KEYBASEDATAONSERVER, asset->text, read)) {
        DataControllerSupport::Call(onFail);
        return;
    }
    baseData = std::make_shared<BaseData>(std::move(read));
    DataControllerSupport::Call(onComplete);
}

std::shared_ptr<ZombieMatchDataController::BaseData::LevelData>
ZombieMatchDataController::GetLevelDataByLevelID(const std::string& levelID) const {
    if (!baseData) return nullptr;
    return DataControllerSupport::FindFirst(
        baseData->ListLevelData, [&](const BaseData::LevelData& level) { return level.LevelID == levelID; },
        false);
}

std::vector<std::string> ZombieMatchDataController::GetZombieIDAtLevel(const std::string& levelID,
                                                                       DifficultMode difficultMode) const {
    std::vector<std::string> ids;
    const auto level = GetLevelDataByLevelID(levelID);
    // The mode is the index into ListDetailData; a negative one becomes a huge size_t and fails
    // the bound check below.
    const size_t difficulty = static_cast<size_t>(difficultMode);
    if (!level || difficulty >= level->ListDetailData.size()) {
        engine::Debug::LogWarning("ZombieMatchDataController: the level table has no \"" + levelID +
                                  "\" at difficulty " + std::to_string(difficulty));
        return ids;
    }
    // Sequences using A, B, A give A, B.
    for (const auto& wave : level->ListDetailData[difficulty].ListZombieWave)
        for (const auto& sequence : wave.ListSequence)
            if (std::find(ids.begin(), ids.end(), sequence.ZombieID) == ids.end())
                ids.push_back(sequence.ZombieID);
    return ids;
}
