#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The scene loader with its loading screen: an overlay with a background picture, an optional title and
// description and a progress bar, kept across the scene change while the next scene loads in the
// background, and removed a moment after the new scene is in place. The screen is the template
// "LoadSceneRoot" (shell/startup/LoadSceneTemplate.h); an object named "LoadingSceneRoot" already in the
// scenes is used instead.
class LoadScene : public engine::Component {
    ENGINE_CLASS_METHODS(LoadScene, engine::Component, ENGINE_METHOD(LoadCompleted))

    engine::Ref<ui::Image> bg;
    engine::Ref<ui::Image> bgZombie;
    engine::Ref<ui::Image> progressBar;
    float progress = 0;
    std::function<void()> onLoadCompleted;
    engine::AsyncOperationPtr asyncLoad;
    float bonusTimeWhenLoadCompleted = 0;
    bool turnOffSoundUntilLoadCompleted = false;
    bool startLoad = false;
    bool finishedLoad = false;
    bool isTurnOnSoundWhenLoadCompleted = false;
    bool isTurnOnBackgroundMusicWhenLoadCompleted = false;
    engine::Ref<engine::GameObject> titleRoot;
    engine::Ref<ui::Text> title;
    engine::Ref<engine::GameObject> descriptionRoot;
    engine::Ref<ui::Text> description;

    static void Load(const std::string& sceneName, const std::string& sceneTitle,
                     const std::string& sceneDescription, const std::string& bgName,
                     std::function<void()> onLoadCompleted, float bonusTimeWhenLoadCompleted,
                     bool turnOffSoundUntilLoadCompleted);
    void doLoad(const std::string& sceneName, const std::string& sceneTitle,
                const std::string& sceneDescription, const std::string& bgName,
                std::function<void()> onLoadCompleted, float bonusTimeWhenLoadCompleted,
                bool turnOffSoundUntilLoadCompleted);
    void LoadCompleted();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadRoutine(std::string sceneName);
    void OnSceneLoaded();
    void StopListening();
    void RestoreSound();

    engine::Event<const std::string&>::Handle sceneLoadedHandle_ = 0;
};
