#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RecentLog.h"

namespace engine {

class World;

// A sound as a resource: its path ("Audio/Sounds/snd_click"), its name (the last part, "snd_click") and its
// length. There is no sound data; lengths come from the clip lists (Resources::RegisterClip).
struct AudioClip {
    std::string path;
    std::string name;
    float length = 0;

    // The clip registered under this path in the world's resources, or none (nothing is logged: callers
    // decide whether a missing clip is worth a line).
    static std::shared_ptr<const AudioClip> Load(World& world, const std::string& path);
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound player without sound. It keeps what a listener would hear:
// - the main clip (clip, loop, volume, mute, isPlaying, time): Play starts it from the beginning; a
//   non-looping clip stops by itself after its length;
// - one-shots, which overlap one another and the main clip; each is recorded in playLog() with the
//   volume it was given and whether the source was muted.
// Audio runs on the real clock, as on the device: the game's time scale does not slow it or pause it.
// Play without a clip, or a one-shot of none, plays nothing and logs a line. Muting keeps everything
// running silently. Disabling the source (or deactivating its object) stops the main clip and cuts every
// one-shot; enabling it again does not bring them back.
class AudioSource : public Component {
    ENGINE_CLASS(AudioSource, Component)

    struct OneShot {
        std::string clip;  // the clip's path
        float volumeScale = 1;
        float sourceVolume = 1;  // the source's volume at the time
        bool muted = false;
        double startTime = 0;  // real time
        double endTime = 0;    // when it ends, or ended when cut
        bool audible() const { return !muted && volumeScale * sourceVolume > 0; }
    };

    AudioClipPtr clip() const { return clip_; }
    void set_clip(AudioClipPtr c);
    bool loop() const { return loop_; }
    void set_loop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    void set_volume(float v);
    bool mute() const { return mute_; }
    void set_mute(bool on) { mute_ = on; }

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the main clip (0 when stopped); a looping clip wraps.
    float time() const;

    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // One-shots still sounding (muted ones included).
    int oneShotsPlaying() const;
    // Every one-shot ever started on this source, oldest first.
    const std::vector<OneShot>& playLog() const { return playLog_.entries(); }
    // Main clips started, by path, oldest first.
    const std::vector<std::string>& playedClips() const { return playedClips_; }

protected:
    void OnDisable() override;

private:
    double Now() const;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
    double startTime_ = 0;
    RecentLog<OneShot> playLog_;
    std::vector<std::string> playedClips_;
};

}  // namespace engine
