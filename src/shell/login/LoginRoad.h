#pragma once

#include <string>

// What the login road and the first-name scene share: where they lead (the menu once the training is done,
// else the training level; scenes load at once, without the loading screen) and the alert of a failed step.
class LoginRoad {
public:
    static inline const std::string MENUSCENE = "Menu";
    static inline const std::string TRAININGSCENE = "Map_Training";

    // `setTrainingMode`: the login road marks the game mode before the training level; the first-name
    // scene leaves that to the level.
    static void OpenNextScene(bool setTrainingMode);
    // Logs the load and asks for it.
    static void OpenScene(const std::string& name);
    // The connection alert, whose Yes goes back to the login scene.
    static void ShowConnectFail();
};
