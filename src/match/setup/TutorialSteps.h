#pragma once

#include <memory>
#include <string>

#include "platform/engine/WorldLocal.h"

// The tutorial overlays as the battle setup and the shop step through them: the few operations of
// TutorialController they call, with the steps by the value names of TutorialDataController::TutorialID.
// The login road puts the tutorial controller behind it (`installed`); while nothing is installed no step
// is current and nothing is shown or recorded.
class TutorialSteps {
public:
    static inline const std::string None = "None";
    static inline const std::string Tutorial_FindMatch = "Tutorial_FindMatch";
    static inline const std::string Tutorial_GoToMatch = "Tutorial_GoToMatch";
    static inline const std::string Tutorial_FindTeamInZombieMatch = "Tutorial_FindTeamInZombieMatch";

    virtual ~TutorialSteps() = default;

    // TutorialController::currentTutorialID.
    virtual std::string CurrentTutorialID() = 0;
    // TutorialController::Show(tutorialID, -1, -1).
    virtual void Show(const std::string& tutorialID) = 0;
    // TutorialController::HideCurrentTutorial(resetCurrentTutorialID, setToDone).
    virtual void HideCurrentTutorial(bool resetCurrentTutorialID, bool setToDone) = 0;
    // TutorialController::DoneTutorial(tutorialID): recorded and saved.
    virtual void DoneTutorial(const std::string& tutorialID) = 0;

    static engine::WorldLocal<std::shared_ptr<TutorialSteps>> installed;

    static bool IsCurrent(const std::string& tutorialID);
    static void ShowStep(const std::string& tutorialID);
    static void HideCurrent(bool resetCurrentTutorialID, bool setToDone);
    static void Done(const std::string& tutorialID);
};
