/*
 * Spawns effect objects from templates, and shakes an object or fades a sprite or image as small
 * state machines that Update moves on each frame. Shake and Fading only store settings and state;
 * ShakeStep and FadeStep do the work until they clear that state. A controller holds one shake and
 * one fade, so a new request replaces the one before it.
 */
#include "core/framework/EffectController.h"

#include "core/framework/Extension.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

GameObject* EffectController::CreateEffect(const std::string& effectName, Vector3 position,
                                           GameObject* parent, float scale, float timeToDestroy) {
    World& world = World::CurrentOrFail();
    // The -1 makes AddChild keep the template's scale; position and scale are set below.
    GameObject* effect = Extension::AddChild(parent, world.LoadTemplate(effectName), -1, nullptr);
    if (!effect) return nullptr;
    if (parent)
        effect->transform()->set_localPosition(position);
    else
        effect->transform()->set_position(position);
    if (timeToDestroy > 0) world.Destroy(effect, timeToDestroy);
    // Set as given: unlike in AddChild, -1 has no special meaning here.
    effect->transform()->set_localScale({scale, scale, scale});
    return effect;
}

// A null `go` is accepted: the next ShakeStep then ends the shake.
void EffectController::Shake(GameObject* go, float time, float amount, float decreaseFactor) {
    shakeGO = go;
    if (go) {
        firstPositionShake = go->transform()->localPosition();
        firstRotationShake = go->transform()->localRotation();
    }
    shakeTime = time;
    shakeAmount = amount;
    shakeDecreaseFactor = decreaseFactor;
    isShaking = true;
}

// Reuses the object's controller, so a fade still running is replaced and its callback dropped
// uncalled. Null comes back for no object, or for one with neither sprite nor image.
EffectController* EffectController::Fading(GameObject* go, float speed, Status status,
                                           std::function<void()> onComplete) {
    if (!go) return nullptr;
    EffectController* fading = go->GetComponent<EffectController>();
    if (!fading) fading = go->AddComponent<EffectController>();
    if (auto* sprite = go->GetComponent<ui::SpriteRenderer>()) {
        fading->fadingTextureType = FadingTextureType::Sprite;
        fading->spriteRenderer = sprite;
    } else if (auto* img = go->GetComponent<ui::Image>()) {
        fading->fadingTextureType = FadingTextureType::Image;
        fading->image = img;
    } else {
        return nullptr;
    }
    fading->fadingSpeed = speed;
    fading->onFadingComplete = std::move(onComplete);
    fading->status = status;
    return fading;
}

EffectController* EffectController::FadeIn(GameObject* go, float speed, std::function<void()> onComplete) {
    return Fading(go, speed, Status::FadingIn, std::move(onComplete));
}

EffectController* EffectController::FadeOut(GameObject* go, float speed, std::function<void()> onComplete) {
    return Fading(go, speed, Status::FadingOut, std::move(onComplete));
}

void EffectController::Update() {
    if (isShaking) ShakeStep();
    // Only the shared instance, so that each effect moves by the real frame time once.
    if (world().time().timeScale <= 0 && Find() == this) AdvancePausedParticles();
    if (status == Status::FadingIn || status == Status::FadingOut) FadeStep();
}

void EffectController::ShakeStep() {
    GameObject* go = shakeGO.get();
    if (!go) {
        shakeTime = 0;
        isShaking = false;
        return;
    }
    if (shakeTime > 0) {
        engine::Random& random = world().random();
        Vector3 p;
        // Points of a cube are drawn until one falls inside the unit sphere, which favours no
        // direction: (0.9, 0.9, 0.9) has a squared length of 2.43 and is drawn again.
        do {
            p = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        } while (p.sqrMagnitude() > 1.0f);
        go->transform()->set_localPosition(p * shakeAmount);
        float dt = world().time().deltaTime;
        // A frame without game time counts as 0.02 s, so a shake also runs out while paused.
        shakeTime -= (dt > 0 ? dt : 0.02f) * shakeDecreaseFactor;
    } else {
        isShaking = false;
        go->transform()->set_localPosition(firstPositionShake);
        go->transform()->set_localRotation(firstRotationShake);
        shakeTime = 0;
    }
}

void EffectController::AdvancePausedParticles() {
    float dt = world().time().unscaledDeltaTime;
    std::vector<engine::ParticleSystem*> all = world().FindObjectsOfType<engine::ParticleSystem>();
    for (engine::ParticleSystem* ps : all) {
        // Effects under another found one move with it.
        bool nested = false;
        for (GameObject* up = ps->gameObject()->parent(); up && !nested; up = up->parent())
            nested = up->GetComponent<engine::ParticleSystem>() && up->activeInHierarchy();
        if (nested) continue;
        // One on real time that updates itself has moved already.
        for (engine::ParticleSystem* p :
             ps->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            if (!(p->useUnscaledTime && p->isActiveAndEnabled())) p->Simulate(dt, false, false);
    }
}

// FadingIn lowers alpha to 0 and FadingOut raises it to 1; with a deltaTime of 0 the fade waits.
void EffectController::FadeStep() {
    float target = status == Status::FadingIn ? 0.0f : 1.0f;
    float dt = world().time().deltaTime;
    float step = status == Status::FadingIn ? -(fadingSpeed * dt) : fadingSpeed * dt;
    engine::Color color;
    if (fadingTextureType == FadingTextureType::Sprite) {
        if (!spriteRenderer) return;
        color = spriteRenderer->color();
    } else {
        if (!image) return;
        color = image->color();
    }
    if (color.a < 0) color.a = 0;
    if (color.a > 1) color.a = 1;
    // Tested after the clamp and before the step, so a fade ends exactly on its target: 0.95 plus
    // a step of 0.1 is written as 1.05, then clamped to 1 in the next frame, which finishes it.
    bool done = color.a == target;
    if (!done) color.a += step;
    if (fadingTextureType == FadingTextureType::Sprite)
        spriteRenderer->set_color(color);
    else
        image->set_color(color);
    if (done) {
        // Cleared first, so the callback already sees no fade running.
        status = Status::NoEffect;
        if (onFadingComplete) onFadingComplete();
    }
}
