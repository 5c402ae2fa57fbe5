#pragma once

#include "core/menu/TutorialDataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/WorldLocal.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

// Shows and hides the tutorial overlays, one template per step named after it, and remembers the step on
// screen. A scene may hold one of these as the host of the timed hides.
class TutorialController : public engine::Component {
    ENGINE_CLASS(TutorialController, engine::Component)

    using TutorialID = TutorialDataController::TutorialID;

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
    static engine::GameObject* GetRoot();

    // The overlay of every step: a screen-wide canvas with its pointer under "Main". Safe to call more than
    // once.
    static void RegisterTemplates(engine::Resources& resources);

private:
    static void ShowNow(TutorialID tutorialID, float timeToHide);
};
