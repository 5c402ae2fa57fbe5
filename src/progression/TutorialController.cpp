/*
 * Puts tutorial overlays into the scene and removes them, finding each by its step's name instead
 * of keeping pointers. Showing a step makes it the current one, and hiding destroys the overlay
 * and can clear the current step or mark it done. What has been done is kept by
 * TutorialDataController, which the calls here consult and update.
 */
#include "progression/TutorialController.h"

#include <string>

#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::World;

engine::WorldLocal<TutorialController::TutorialID> TutorialController::currentTutorialID{
    TutorialController::TutorialID::None};

namespace {

const char* const kTutorialRoot = "TutorialRoot";

// A new instance of the resource at the top of the scene, at the template's local position, named `name`.
GameObject* InstantiateNamed(World& world, const std::string& name) {
    GameObject* go = world.Instantiate(name);
    if (!go) return nullptr;
    // Later lookups go by this exact name; without it, Hide would not find the overlay and ShowNow
    // would create another.
    go->set_name(name);
    return go;
}

}  // namespace

void TutorialController::Show(TutorialID tutorialID, float timeToHide, float delayTime) {
    // Only exactly -1 shows the step within this call; a delay of 0 still goes through WaitAndDo.
    if (delayTime == -1) {
        ShowNow(tutorialID, timeToHide);
        return;
    }
    Extension::WaitAndDo(delayTime, [tutorialID, timeToHide] { ShowNow(tutorialID, timeToHide); });
}

void TutorialController::ShowNow(TutorialID tutorialID, float timeToHide) {
    World& world = World::CurrentOrFail();
    const std::string name = TutorialDataController::IDName(tutorialID);
    GameObject* overlay = world.Find(name, true);
    if (overlay) {
        engine::Debug::Log(name);
    } else {
        overlay = InstantiateNamed(world, name);
        // Without a resource for the step, the open dialog and the current step are left as they
        // were.
        if (!overlay) return;
    }
    overlay->SetActive(true);
    DialogController::CloseConfirmAlertDialog();
    *currentTutorialID = tutorialID;
    if (timeToHide == -1) return;
    auto* host = world.FindObjectOfType<TutorialController>();
    // The step is captured, not the overlay, so a hide that comes after the overlay is gone finds
    // nothing and returns. Running out of time does not mark the step done.
    Extension::WaitAndDo(
        timeToHide, [tutorialID] { Hide(tutorialID, true, false); }, host);
}

void TutorialController::Hide(TutorialID tutorialID, bool resetCurrentTutorialID, bool setToDone) {
    World& world = World::CurrentOrFail();
    GameObject* overlay = world.Find(TutorialDataController::IDName(tutorialID), true);
    // With no overlay in the scene nothing else happens either: the current step stays and the
    // step is not marked done, even with setToDone.
    if (!overlay) return;
    world.Destroy(overlay);
    if (resetCurrentTutorialID) *currentTutorialID = TutorialID::None;
    if (setToDone && !CheckTutorialDone(tutorialID)) DoneTutorial(tutorialID);
}

void TutorialController::HideCurrentTutorial(bool resetCurrentTutorialID, bool setToDone) {
    if (*currentTutorialID != TutorialID::None) Hide(*currentTutorialID, resetCurrentTutorialID, setToDone);
}

void TutorialController::CheckAndHide(TutorialID tutorialID, bool resetCurrentTutorialID, bool setToDone) {
    // A request for a step that is no longer current is ignored, so a late caller cannot close the
    // overlay that followed.
    if (tutorialID == *currentTutorialID) Hide(tutorialID, resetCurrentTutorialID, setToDone);
}

void TutorialController::CheckAndShowTutorial(TutorialID tutorialID) {
    if (!CheckTutorialDone(tutorialID)) Show(tutorialID);
}

void TutorialController::DoneTutorial(TutorialID tutorialID) {
    TutorialDataController::Instance()->DoneTutorial(tutorialID);
}

void TutorialController::DoneCurrentTutorial() {
    // Marks the step done but leaves its overlay and the current step alone.
    if (*currentTutorialID != TutorialID::None) DoneTutorial(*currentTutorialID);
}

bool TutorialController::CheckTutorialDone(TutorialID tutorialID) {
    return TutorialDataController::Instance()->IsTutorialDone(tutorialID);
}

GameObject* TutorialController::GetRoot() {
    World& world = World::CurrentOrFail();
    if (GameObject* root = world.Find(kTutorialRoot, true)) return root;
    return InstantiateNamed(world, kTutorialRoot);
}
