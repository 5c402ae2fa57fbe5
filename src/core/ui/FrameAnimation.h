/*
 * Declares a component whose public fields are its settings and whose Play starts a timed routine
 * that reads them as it runs, so changes to delay, isLoop or isPaused take effect without a
 * restart.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteRenderer.h"

// A sprite sequence shown frame by frame on a sprite renderer, from a resource folder or a list of frames.
class FrameAnimation : public engine::Component {
    ENGINE_CLASS_METHODS(FrameAnimation, engine::Component, ENGINE_METHOD(Play), ENGINE_METHOD(Stop))

    engine::Ref<ui::SpriteRenderer> spriteRenderer;
    // When not empty, each Play reloads listSprites from here, replacing what the list held.
    std::string pathToListSprites;
    // -1 means the whole list, and endIndex then has no effect.
    int startIndex = -1;
    int endIndex = -1;
    float delay = 0.05f;
    bool isLoop = true;
    bool playOnAwake = false;
    // Runs when a pass ends with isLoop off; Stop does not call it.
    std::function<void()> onComplete;
    // Used only together with playOnAwake, where it takes the place of onComplete.
    engine::Ref<engine::GameObject> destroyGameObjectWhenComplete;
    std::vector<ui::Sprite> listSprites;
    bool ignoreTimeScale = false;
    bool isPaused = false;

    static FrameAnimation* PlayAnimation(engine::GameObject* objectRunAnimation,
                                         const std::string& pathToListSprites, int startIndex, int endIndex,
                                         float delay, bool isLoop,
                                         std::function<void()> onComplete = nullptr);
    static FrameAnimation* PlayAnimation(engine::GameObject* objectRunAnimation,
                                         const std::vector<ui::Sprite>& listSprites, int startIndex,
                                         int endIndex, float delay, bool isLoop,
                                         std::function<void()> onComplete = nullptr);

    void Play();
    // The current frame stays.
    void Stop();
    void Pause(bool isPause = true) { isPaused = isPause; }

protected:
    void OnEnable() override { PlayOnAwake(); }
    void Start() override { PlayOnAwake(); }

private:
    static FrameAnimation* Get(engine::GameObject* go);
    void PlayOnAwake();
    engine::Routine Run();

    engine::Ref<ui::SpriteRenderer> imageComponent;
    // The frame Run shows after its next wait, not the one on screen.
    int index = 0;
};
