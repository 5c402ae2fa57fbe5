#pragma once

#include "platform/engine/Component.h"

namespace engine {

// A particle effect. The engine draws nothing, so it keeps the effect's clock and how many particles are
// alive: while it emits, `rateOverTime` particles a second are born, each living `startLifetime` seconds.
// A playing effect advances by the frame's game time (real time with `useUnscaledTime`); a non-looping one
// stops emitting after `duration` and stops playing once its last particle has died.
//
// The calls that take `withChildren` reach every particle system under the object too, inactive ones
// included.
class ParticleSystem : public Component {
    ENGINE_CLASS(ParticleSystem, Component)

    float duration = 5;
    bool loop = true;
    // Plays from the beginning each time the effect becomes active.
    bool playOnAwake = true;
    float startLifetime = 1;
    float rateOverTime = 10;
    int maxParticles = 1000;
    bool useUnscaledTime = false;

    // Seconds into the current cycle (0 to duration).
    float time() const;
    // Seconds since the effect last started playing.
    double totalTime() const { return elapsed_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    bool isStopped() const { return !playing_; }
    bool isEmitting() const;
    int particleCount() const;

    // Starts playing from the beginning when stopped, resumes when paused, and does nothing while playing.
    void Play(bool withChildren = true);
    // Stops emitting; the living particles die out, then the effect stops.
    void Stop(bool withChildren = true);
    // Stops at once, with no particles left.
    void StopAndClear(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Removes the living particles; the clock goes on.
    void Clear(bool withChildren = true);
    // Moves the effect on by `t` seconds at once, whatever the time scale; with `restart` it first starts
    // over from the beginning (and plays). A stopped effect without `restart` does not move.
    void Simulate(float t, bool withChildren = true, bool restart = true);

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Advance(double t);
    void Begin();
    // The end of emission on the effect's clock (infinite while it loops and emits).
    double EmissionEnd() const;

    bool playing_ = false;
    bool paused_ = false;
    bool stopped_ = false;  // Stop was asked: emission ended at stopAt_
    double elapsed_ = 0;
    double stopAt_ = 0;
    double clearedAt_ = -1;  // particles born before this are gone
};

}  // namespace engine
