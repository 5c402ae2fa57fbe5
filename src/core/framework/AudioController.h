#pragma once

#include <string>

#include "core/framework/Singleton.h"
#include "platform/engine/AudioSource.h"

// Background music and one-shot sounds by resource name, with the sound and music switches remembered in
// local preferences ("isSoundOn", "isBackgroundMusicOn"). Switching off mutes and does not stop.
class AudioController : public Singleton<AudioController> {
    ENGINE_CLASS_METHODS(AudioController, Singleton<AudioController>, ENGINE_METHOD(StopBackgroundMusic),
                         ENGINE_METHOD(StopSound), ENGINE_METHOD(ToggleSound),
                         ENGINE_METHOD(ToggleBackgroundMusic))

    engine::Ref<engine::AudioSource> audioSource_Background;
    engine::Ref<engine::AudioSource> audioSource_OneShot;
    float volumne = 1.0f;
    bool isSoundOn = false;
    bool isBackgroundMusicOn = false;

    // A volume of -1 means `volumne`.
    void PlayBackgroundMusic(const std::string& musicName, float volume = -1,
                             bool playAgainIfPlaying = false);
    void StopBackgroundMusic();
    void PlaySound(const std::string& soundName, float volume = -1, bool defaultPath = true);
    void StopSound();

    void TurnOffSound(bool isSave);
    void TurnOnSound(bool isSave);
    void TurnOffBackgroundMusic(bool isSave);
    void TurnOnBackgroundMusic(bool isSave);
    void ToggleSound();
    void ToggleBackgroundMusic();

protected:
    void Awake() override;

private:
    void ApplySettings();
};
