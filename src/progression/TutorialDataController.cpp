/*
 * Keeps the names of finished tutorial steps in memory and saves the record through
 * DataControllerPattern whenever a new one is added.
 */
#include "progression/TutorialDataController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Console.h"

std::string TutorialDataController::IDName(TutorialID id) {
    switch (id) {
#define ARENA_ID_CASE(name) \
    case TutorialID::name:  \
        return #name;
        // Expands to one case per step in the header's list, so a step added there gets its name
        // here too.
        ARENA_TUTORIAL_IDS(ARENA_ID_CASE)
#undef ARENA_ID_CASE
    }
    return "";
}

void TutorialDataController::GetDataOnServer(Action onComplete, Action onFail) {
    DataControllerPattern::GetDataOnServer(std::move(onComplete), std::move(onFail));
}

void TutorialDataController::SaveDataOnServer(Action onComplete, Action onFail) {
    engine::Debug::Log("Save Data");
    DataControllerPattern::SaveDataOnServer(std::move(onComplete), std::move(onFail));
}

bool TutorialDataController::IsTutorialDone(TutorialID tutorialID) const {
    const auto& done = dataOnServer.ListTutorialDone;
    return std::find(done.begin(), done.end(), IDName(tutorialID)) != done.end();
}

void TutorialDataController::DoneTutorial(TutorialID tutorialID) {
    if (IsTutorialDone(tutorialID)) return;
    // Added in memory before saving, so IsTutorialDone is true at once, whatever becomes of the
    // save.
    dataOnServer.ListTutorialDone.push_back(IDName(tutorialID));
    SaveDataOnServer(nullptr, nullptr);
}
