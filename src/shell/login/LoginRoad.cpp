/*
 * Decides where the login leads by whether the training tutorial is done, and turns a failed step
 * into an alert that can start the login again.
 */
#include "shell/login/LoginRoad.h"

#include "core/framework/Master.h"
#include "core/ui/DialogController.h"
#include "core/ui/LoginFailAlert.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "progression/TutorialDataController.h"

void LoginRoad::OpenNextScene(bool setTrainingMode) {
    if (TutorialDataController::Instance()->IsTutorialDone(
            TutorialDataController::TutorialID::Tutorial_Training)) {
        OpenScene(MENUSCENE);
        return;
    }
    // The mode is set before the load is asked for, so it is already in place when the training
    // scene starts.
    if (setTrainingMode) *Master::currentGameMode = Master::GameMode::Training;
    OpenScene(TRAININGSCENE);
}

void LoginRoad::OpenScene(const std::string& name) {
    engine::Debug::Log("Load scene: " + name);
    engine::World::CurrentOrFail().LoadScene(name);
}

void LoginRoad::ShowConnectFail() {
    DialogController::CloseLoadingAlertDialog();
    LoginFailAlert::Show([] { Master::Instance()->ReLogin(false); });
}
