/*
 * Keeps the finished tutorial steps as a list of names and sends the whole serialized record to
 * the backend through BackendManager whenever a step is added.
 */
#include "core/menu/TutorialDataController.h"

#include <algorithm>
#include <utility>

#include "core/backend/BackendManager.h"
#include "platform/engine/Console.h"
#include "progression/DataControllerSupport.h"

std::string TutorialDataController::IDName(TutorialID id) {
    switch (id) {
// Each id becomes a case that returns its own spelling. These strings are what the record stores,
// so a renamed id no longer matches entries saved under its old name.
#define ARENA_ID_CASE(name) \
    case TutorialID::name:  \
        return #name;
        ARENA_TUTORIAL_IDS(ARENA_ID_CASE)
#undef ARENA_ID_CASE
    }
    return "";
}

void TutorialDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    engine::Debug::Log("Save Data");
    BackendManager::Instance()->SetPlayerData(KEYDATAONSERVER, Extension::SerializeObject(dataOnServer),
                                              std::move(onComplete), std::move(onFail));
}

bool TutorialDataController::IsTutorialDone(TutorialID tutorialID) const {
    const auto& done = dataOnServer.ListTutorialDone;
    return std::find(done.begin(), done.end(), IDName(tutorialID)) != done.end();
}

void TutorialDataController::DoneTutorial(TutorialID tutorialID) {
    // Keeps the list free of duplicates and spares an upload that would change nothing.
    if (IsTutorialDone(tutorialID)) return;
    dataOnServer.ListTutorialDone.push_back(IDName(tutorialID));
    SaveDataOnServer(nullptr, nullptr);
}
