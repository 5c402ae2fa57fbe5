#pragma once

#include "core/framework/AudioController.h"
#include "platform/engine/GameObject.h"

// The on and off icons of the music and sound switches that the settings dialogs show.
struct AudioSwitches {
    engine::Ref<engine::GameObject> musicOnIcon;
    engine::Ref<engine::GameObject> musicOffIcon;
    engine::Ref<engine::GameObject> soundOnIcon;
    engine::Ref<engine::GameObject> soundOffIcon;

    // Each icon shown exactly when its switch stands that way.
    void Show() const {
        const AudioController* audio = AudioController::Instance();
        Shown(musicOnIcon, audio->isBackgroundMusicOn);
        Shown(musicOffIcon, !audio->isBackgroundMusicOn);
        Shown(soundOnIcon, audio->isSoundOn);
        Shown(soundOffIcon, !audio->isSoundOn);
    }

private:
    static void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    }
};
