/*
 * Subscribes to the world's scene-loaded event while enabled and, when it fires, schedules the
 * destruction of its own object.
 */
#include "core/framework/PreLoadController.h"

#include "core/framework/Extension.h"
#include "platform/engine/World.h"

void PreLoadController::OnEnable() {
    // The handle doubles as the subscribed flag, so a repeated enable adds no second listener.
    if (!sceneLoadedHandle_)
        sceneLoadedHandle_ =
            world().sceneLoaded.Add([this](const std::string& name) { OnSceneLoaded(name); });
}

void PreLoadController::OnDisable() {
    if (sceneLoadedHandle_) world().sceneLoaded.Remove(sceneLoadedHandle_);
    sceneLoadedHandle_ = 0;
}

void PreLoadController::OnSceneLoaded(const std::string&) {
    Extension::WaitAndDo(
        1.0f, [this] { world().Destroy(gameObject()); }, this);
}
