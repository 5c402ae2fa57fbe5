#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

// An endless spin, or a scale or opacity change toward a target with a finish event, set up in templates.
// The finish events run in every frame from the one the target is reached (until a handler stops it).
class SimpleAnimation : public engine::Component {
    ENGINE_CLASS_METHODS(SimpleAnimation, engine::Component, ENGINE_METHOD(Alpha))

    enum class AnimationType { Rotate = 0, Scale = 1, Alpha = 2 };
    enum class RotateDirection { Right = 0, Left = 1 };

    AnimationType animationType = AnimationType::Rotate;
    RotateDirection rotateDirection = RotateDirection::Right;
    float rotateSpeed = 0;
    float firstScale = 0;
    float toScale = 0;
    float scaleSpeed = 0;
    engine::Event<> scaleFinish;
    float fromAlpha = 0;
    float toAlpha = 0;
    float alphaSpeed = 0;
    engine::Ref<engine::GameObject> textureGameObject;
    engine::Event<> alphaFinish;

    // Does nothing.
    void Alpha() {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<ui::SpriteRenderer> spriteAlpha;
    engine::Ref<ui::Image> imageAlpha;
};
