#pragma once

#include <functional>
#include <string>

#include "core/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

// Visual effects by resource name, the shake of one object, and fades of sprites and UI images. The shared
// instance runs the shake and keeps particle effects moving while the game is paused; each fading object
// gets an EffectController of its own.
class EffectController : public Singleton<EffectController> {
    ENGINE_CLASS(EffectController, Singleton<EffectController>)

    enum class Status { NoEffect = 0, FadingIn = 1, FadingOut = 2, Shake = 3 };
    enum class FadingTextureType { Sprite = 0, Image = 1 };

    Status status = Status::NoEffect;
    FadingTextureType fadingTextureType = FadingTextureType::Sprite;
    float fadingSpeed = 0;
    std::function<void()> onFadingComplete;
    engine::Ref<ui::SpriteRenderer> spriteRenderer;
    engine::Ref<ui::Image> image;
    float shakeAmount = 3;
    float shakeDecreaseFactor = 1;
    float shakeTime = 0;
    engine::Ref<engine::GameObject> shakeGO;
    engine::Vector3 firstPositionShake;
    engine::Quaternion firstRotationShake;
    bool isShaking = false;

    // The template `effectName` under `parent` (at the scene root without one), at `position` (local to the
    // parent, else in the world), destroyed after `timeToDestroy` seconds of game time when that is above 0.
    static engine::GameObject* CreateEffect(const std::string& effectName, engine::Vector3 position,
                                            engine::GameObject* parent, float scale, float timeToDestroy);
    void Shake(engine::GameObject* shakeGO, float shakeTime, float shakeAmount, float shakeDecreaseFactor);
    static EffectController* Fading(engine::GameObject* go, float speed, Status status,
                                    std::function<void()> onComplete);
    static EffectController* FadeIn(engine::GameObject* go, float speed, std::function<void()> onComplete);
    static EffectController* FadeOut(engine::GameObject* go, float speed, std::function<void()> onComplete);

protected:
    void Update() override;

private:
    void ShakeStep();
    void AdvancePausedParticles();
    void FadeStep();
};
