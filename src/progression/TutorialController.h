#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WorldLocal.h"
#include "progression/TutorialDataController.h"

namespace engine {
class GameObject;
}

// Shows and hides the tutorial overlays (one template per step, named after it) and marks steps done. The
// operations are static; a scene may hold one of these components to host the timed hides of its steps.
class TutorialController : public engine::Component {
    ENGINE_CLASS(TutorialController, engine::Component)

    using TutorialID = TutorialDataController::TutorialID;

    // The step last shown and not yet hidden with a reset.
    static engine::WorldLocal<TutorialID> currentTutorialID;

    // -1: no timed hide, no delay.
    static void Show(TutorialID tutorialID, float timeToHide = -1, float delayTime = -1);
    static void Hide(TutorialID tutorialID, bool resetCurrentTutorialID = true, bool setToDone = false);
    static void HideCurrentTutorial(bool resetCurrentTutorialID = true, bool setToDone = false);
    static void CheckAndHide(TutorialID tutorialID, bool resetCurrentTutorialID = true,
                             bool setToDone = false);
    static void CheckAndShowTutorial(TutorialID tutorialID);
    static void DoneTutorial(TutorialID tutorialID);
    static void DoneCurrentTutorial();
    static bool CheckTutorialDone(TutorialID tutorialID);
    // The scene's "TutorialRoot", or a new one from the resource of that name.
    static engine::GameObject* GetRoot();

private:
    static void ShowNow(TutorialID tutorialID, float timeToHide);
};
