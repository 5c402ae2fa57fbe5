/*
 * Passes each static call on to the installed tutorial steps, so that callers need no check of
 * their own for whether there are any.
 */
#include "match/setup/TutorialSteps.h"

engine::WorldLocal<std::shared_ptr<TutorialSteps>> TutorialSteps::installed;

bool TutorialSteps::IsCurrent(const std::string& tutorialID) {
    const std::shared_ptr<TutorialSteps>& steps = *installed;
    // With nothing installed, IsCurrent(None) is true and IsCurrent(Tutorial_FindMatch) is false,
    // the same answers as from installed steps whose current ID is None.
    return steps ? steps->CurrentTutorialID() == tutorialID : tutorialID == None;
}

void TutorialSteps::ShowStep(const std::string& tutorialID) {
    if (const std::shared_ptr<TutorialSteps>& steps = *installed) steps->Show(tutorialID);
}

void TutorialSteps::HideCurrent(bool resetCurrentTutorialID, bool setToDone) {
    if (const std::shared_ptr<TutorialSteps>& steps = *installed)
        steps->HideCurrentTutorial(resetCurrentTutorialID, setToDone);
}

void TutorialSteps::Done(const std::string& tutorialID) {
    if (const std::shared_ptr<TutorialSteps>& steps = *installed) steps->DoneTutorial(tutorialID);
}
