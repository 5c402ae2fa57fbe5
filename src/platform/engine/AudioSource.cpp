/*
 * Playback is worked out from clock readings instead of being advanced each frame: a start stores
 * the real time, and the queries compare that with the current time. The main clip is tracked by
 * one flag and one start time, so starting it again rewinds it. One-shots exist only as log
 * entries with an end time, which is why they can overlap.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

AudioClipPtr AudioClip::Load(World& world, const std::string& path) {
    auto length = world.resources().ClipLength(path);
    if (!length) return nullptr;
    auto slash = path.find_last_of('/');
    return std::make_shared<AudioClip>(
        AudioClip{path, slash == std::string::npos ? path : path.substr(slash + 1), *length});
}

double AudioSource::Now() const {
    return world().time().unscaledTime;
}

// Setting the clip that is already playing changes nothing, so it carries on from where it was.
void AudioSource::set_clip(AudioClipPtr c) {
    // A new clip replaces the one playing, as on the device.
    if (c != clip_) playing_ = false;
    clip_ = std::move(c);
}

void AudioSource::set_volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!clip_) {
        world().console().Warning("AudioSource on " + name() + ": no clip to play.");
        playing_ = false;
        return;
    }
    if (!isActiveAndEnabled()) {
        world().console().Warning("AudioSource on " + name() + ": can not play a disabled audio source.");
        return;
    }
    playing_ = true;
    startTime_ = Now();
    playedClips_.push_back(clip_->path);
}

void AudioSource::Stop() {
    playing_ = false;
}

// The flag stays true when a non-looping clip runs out, so the clock decides: a 2 s clip started
// at 10 plays at 11 but not at 12.
bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    return loop_ || Now() - startTime_ < clip_->length;
}

float AudioSource::time() const {
    // A looping clip of zero length counts as playing, and fmod by zero would give NaN.
    if (!isPlaying() || clip_->length <= 0) return 0;
    double t = Now() - startTime_;
    return static_cast<float>(loop_ ? std::fmod(t, static_cast<double>(clip_->length)) : t);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) {
        world().console().Warning("AudioSource on " + name() + ": PlayOneShot without a clip.");
        return;
    }
    if (!isActiveAndEnabled()) return;
    double now = Now();
    // Volume and mute are copied at the start, so later changes to the source do not alter this
    // entry.
    playLog_.Add({clip->path, volumeScale, volume_, mute_, now, now + clip->length});
}

int AudioSource::oneShotsPlaying() const {
    double now = Now();
    return static_cast<int>(
        std::count_if(playLog().begin(), playLog().end(), [&](const OneShot& s) { return now < s.endTime; }));
}

void AudioSource::OnDisable() {
    playing_ = false;
    double now = Now();
    // The minimum keeps the end time of one-shots that had already finished.
    for (auto& s : playLog_.entries()) s.endTime = std::min(s.endTime, now);
}

}  // namespace engine
