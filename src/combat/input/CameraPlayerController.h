#pragma once

#include "core/framework/Singleton.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

// The battle scene's camera rig: late in every frame it stands exactly where the followed fighter stands. The
// rig's first child is the node screen shakes move; the gameplay camera sits under it at the scene's offset.
class CameraPlayerController : public Singleton<CameraPlayerController> {
    ENGINE_CLASS(CameraPlayerController, Singleton<CameraPlayerController>)

    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::Camera> camera;

    // After every other component's late step, so the rig shows where fighters ended the frame.
    int ExecutionOrder() const override { return kLastInFrame; }
    static constexpr int kLastInFrame = 10000;

protected:
    void LateUpdate() override;
};
