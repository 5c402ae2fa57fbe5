#pragma once

#include "core/framework/Singleton.h"

// The root object "DialogRoot" of the scene's dialogs, a UI canvas.
class DialogRoot : public Singleton<DialogRoot> {
    ENGINE_CLASS(DialogRoot, Singleton<DialogRoot>)

    // Drawn as a screen overlay with sorting order 10000.
    void SetRenderModeToOverlay();
    // Drawn in screen space through a camera: the one of an active object named "UICamera", when there is
    // one.
    void SetRenderModeToCamera();

protected:
    void Awake() override;
};
