/*
 * Plays looping music on one audio source and one-shot sounds on another, so that each can be
 * muted or stopped without touching the other. Awake finds or adds the two sources, reads the
 * saved switches and applies them; until then the play and stop calls return without effect. Every
 * later switch change goes through Turn, which updates the field, mutes or unmutes through
 * ApplySettings and saves on request.
 */
#include "core/framework/AudioController.h"

#include "core/framework/Save.h"
#include "platform/engine/GameObject.h"

namespace {

// Sets a switch, lets `apply` pass it to the sources, then keeps it in the preferences when asked.
template <class Apply>
void Turn(bool& setting, bool on, const char* key, bool isSave, Apply apply) {
    // The field must change before apply runs, because ApplySettings takes no argument and reads
    // the fields.
    setting = on;
    apply();
    // Without isSave the change lasts only for this object: the next Awake reads the older stored
    // value.
    if (isSave) Save::SetInt(key, on ? 1 : 0);
}

}  // namespace

void AudioController::Awake() {
    world().DontDestroyOnLoad(gameObject());
    auto sources = gameObject()->GetComponents<engine::AudioSource>();
    // The order of the sources on the object matters: the first becomes the music source, the
    // second the one-shot source, and further ones are left alone.
    if (!sources.empty()) {
        if (sources.size() < 2) {
            engine::Debug::LogError(
                "AudioController: the object needs two audio sources; adding the second.");
            sources.push_back(gameObject()->AddComponent<engine::AudioSource>());
        }
        audioSource_Background = sources[0];
        audioSource_OneShot = sources[1];
    } else {
        audioSource_Background = gameObject()->AddComponent<engine::AudioSource>();
        audioSource_OneShot = gameObject()->AddComponent<engine::AudioSource>();
    }
    // The default of 1 turns both switches on when nothing has been stored yet, although the
    // fields start as false.
    isSoundOn = Save::GetInt("isSoundOn", 1) == 1;
    isBackgroundMusicOn = Save::GetInt("isBackgroundMusicOn", 1) == 1;
    ApplySettings();
}

void AudioController::ApplySettings() {
    if (audioSource_Background) audioSource_Background->set_mute(!isBackgroundMusicOn);
    if (audioSource_OneShot) audioSource_OneShot->set_mute(!isSoundOn);
}

void AudioController::PlayBackgroundMusic(const std::string& musicName, float volume,
                                          bool playAgainIfPlaying) {
    engine::AudioSource* source = audioSource_Background.get();
    if (!source) return;
    // Asking for the track that is already playing leaves it running from where it is, and the new
    // volume is not applied either. playAgainIfPlaying forces a restart.
    if (!playAgainIfPlaying && source->isPlaying() && source->clip() && source->clip()->name == musicName)
        return;
    source->set_clip(engine::AudioClip::Load(world(), "Audio/Musics/" + musicName));
    source->set_loop(true);
    // Only exactly -1 selects the default: with volumne at 1, -1 plays at 1, while 0 stays 0 and
    // is silent.
    source->set_volume(volume == -1 ? volumne : volume);
    source->Play();
}

void AudioController::StopBackgroundMusic() {
    if (audioSource_Background) audioSource_Background->Stop();
}

void AudioController::PlaySound(const std::string& soundName, float volume, bool defaultPath) {
    engine::AudioSource* source = audioSource_OneShot.get();
    if (!source) return;
    // With defaultPath, "Shot" loads "Audio/Sounds/Shot"; without it the name is taken as the
    // whole path.
    auto clip = engine::AudioClip::Load(world(), defaultPath ? "Audio/Sounds/" + soundName : soundName);
    if (!clip) return;
    source->PlayOneShot(clip, volume == -1 ? volumne : volume);
}

void AudioController::StopSound() {
    engine::AudioSource* source = audioSource_OneShot.get();
    if (!source) return;
    source->set_enabled(false);
    // The source must end up enabled again, or later sounds would have nothing to play on.
    source->set_enabled(true);
}

void AudioController::TurnOffSound(bool isSave) {
    Turn(isSoundOn, false, "isSoundOn", isSave, [this] { ApplySettings(); });
}

void AudioController::TurnOnSound(bool isSave) {
    Turn(isSoundOn, true, "isSoundOn", isSave, [this] { ApplySettings(); });
}

void AudioController::TurnOffBackgroundMusic(bool isSave) {
    Turn(isBackgroundMusicOn, false, "isBackgroundMusicOn", isSave, [this] { ApplySettings(); });
}

void AudioController::TurnOnBackgroundMusic(bool isSave) {
    Turn(isBackgroundMusicOn, true, "isBackgroundMusicOn", isSave, [this] { ApplySettings(); });
}

void AudioController::ToggleSound() {
    if (isSoundOn)
        TurnOffSound(true);
    else
        TurnOnSound(true);
}

void AudioController::ToggleBackgroundMusic() {
    if (isBackgroundMusicOn)
        TurnOffBackgroundMusic(true);
    else
        TurnOnBackgroundMusic(true);
}
