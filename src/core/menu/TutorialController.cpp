/*
 * Drives the tutorial overlays through static calls. A step's name from TutorialDataController is
 * both the template its overlay is made from and the object name it is later found by. Showing a
 * step makes or reactivates its overlay and records the step in a slot kept per world; hiding
 * destroys the overlay and can also clear the slot and mark the step done. Which steps are done is
 * kept by TutorialDataController, not here.
 */
#include "core/menu/TutorialController.h"

#include <string>

#include "core/framework/Extension.h"
#include "core/ui/DialogController.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::World;

engine::WorldLocal<TutorialController::TutorialID> TutorialController::currentTutorialID{TutorialID::None};

namespace {

// Above the menu and its dialogs, below the loading screen.
constexpr int kOverlaySortingOrder = 15000;

void HideLater(TutorialController::TutorialID id, float seconds) {
    World& world = World::CurrentOrFail();
    engine::Component* host = world.FindObjectOfType<TutorialController>();
    // The lambda captures only the id and calls a static method, so the hide itself needs no
    // instance; the component found above is just handed to the wait as its host.
    Extension::WaitAndDo(
        seconds, [id] { TutorialController::Hide(id, true, false); }, host);
}

}  // namespace

void TutorialController::Show(TutorialID tutorialID, float timeToHide, float delayTime) {
    // Only exactly -1 means no delay; a delay of 0 still goes through WaitAndDo.
    if (delayTime != -1) {
        Extension::WaitAndDo(delayTime, [tutorialID, timeToHide] { ShowNow(tutorialID, timeToHide); });
        return;
    }
    ShowNow(tutorialID, timeToHide);
}

void TutorialController::ShowNow(TutorialID tutorialID, float timeToHide) {
    World& world = World::CurrentOrFail();
    const std::string name = TutorialDataController::IDName(tutorialID);
    // An overlay already made for this step is used again, so showing a step twice doesn't stack
    // two of them.
    GameObject* overlay = world.Find(name, true);
    if (overlay) {
        engine::Debug::Log(name);
    } else {
        overlay = world.Instantiate(name);
        if (!overlay) return;
        // Later lookups in ShowNow and Hide go by this name.
        overlay->set_name(name);
    }
    overlay->SetActive(true);
    DialogController::CloseConfirmAlertDialog();
    *currentTutorialID = tutorialID;
    if (timeToHide != -1) HideLater(tutorialID, timeToHide);
}

void TutorialController::Hide(TutorialID tutorialID, bool resetCurrentTutorialID, bool setToDone) {
    World& world = World::CurrentOrFail();
    GameObject* overlay = world.Find(TutorialDataController::IDName(tutorialID), true);
    // Without an overlay nothing else happens: the current step stays set and the step isn't
    // marked done, whatever the flags say.
    if (!overlay) return;
    world.Destroy(overlay);
    if (resetCurrentTutorialID) *currentTutorialID = TutorialID::None;
    if (setToDone) DoneTutorial(tutorialID);
}

void TutorialController::HideCurrentTutorial(bool resetCurrentTutorialID, bool setToDone) {
    if (*currentTutorialID != TutorialID::None) Hide(*currentTutorialID, resetCurrentTutorialID, setToDone);
}

void TutorialController::CheckAndHide(TutorialID tutorialID, bool resetCurrentTutorialID, bool setToDone) {
    // A call for a step that is no longer the current one is ignored.
    if (tutorialID == *currentTutorialID) Hide(tutorialID, resetCurrentTutorialID, setToDone);
}

void TutorialController::CheckAndShowTutorial(TutorialID tutorialID) {
    if (!CheckTutorialDone(tutorialID)) Show(tutorialID);
}

void TutorialController::DoneTutorial(TutorialID tutorialID) {
    TutorialDataController::Instance()->DoneTutorial(tutorialID);
}

void TutorialController::DoneCurrentTutorial() {
    if (*currentTutorialID != TutorialID::None) DoneTutorial(*currentTutorialID);
}

bool TutorialController::CheckTutorialDone(TutorialID tutorialID) {
    return TutorialDataController::Instance()->IsTutorialDone(tutorialID);
}

GameObject* TutorialController::GetRoot() {
    World& world = World::CurrentOrFail();
    if (GameObject* root = world.Find("TutorialRoot", true)) return root;
    GameObject* root = world.Instantiate("TutorialRoot");
    if (root) root->set_name("TutorialRoot");
    return root;
}

void TutorialController::RegisterTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("TutorialRoot", [](World& w) {
        return UiBuild::OverlayCanvas(w, "TutorialRoot", kOverlaySortingOrder);
    });
    // The loop ends at the first id without a name, so the ids have to run on from 1 without a gap
    // for every step to get its template.
    for (int id = 1;; ++id) {
        const std::string name = TutorialDataController::IDName(static_cast<TutorialID>(id));
        if (name.empty()) break;
        // The name is captured by value because the template is built later, when this loop's
        // string is gone.
        resources.RegisterTemplate(name, [name](World& w) {
            GameObject* root = UiBuild::OverlayCanvas(w, name, kOverlaySortingOrder);
            GameObject* main = UiBuild::Node(w, "Main", root, {400, 120});
            UiBuild::Label(w, "Hint", main, {400, 120}, {}, name, 28);
            return root;
        });
    }
}
