#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// A component of the first scene that removes its own object a second after a scene has loaded.
class PreLoadController : public engine::Component {
    ENGINE_CLASS(PreLoadController, engine::Component)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(const std::string& sceneName);

    engine::Event<const std::string&>::Handle sceneLoadedHandle_ = 0;
};
