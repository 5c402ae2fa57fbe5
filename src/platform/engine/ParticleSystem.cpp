/*
 * Tracks an effect by its clock alone: no particle is stored, and the number alive is worked out
 * from elapsed time, rate and lifetime. Begin resets the clock, Update or Simulate moves it
 * through Advance, and Stop and Clear only record times on it. EmissionEnd and particleCount read
 * those times, and Advance uses both to decide when the effect is over.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Frame times sum up in floats; the same tolerance as the engine's game-time waits.
constexpr double kEps = 1e-6;
}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

// At 7 seconds into a duration of 5, a looping system reads 2 and any other reads 5.
float ParticleSystem::time() const {
    if (duration <= 0) return 0;
    double t =
        loop ? std::fmod(elapsed_, static_cast<double>(duration)) : std::min<double>(elapsed_, duration);
    return static_cast<float>(t);
}

double ParticleSystem::EmissionEnd() const {
    double end = loop ? std::numeric_limits<double>::infinity() : std::max(0.0f, duration);
    if (stopped_) end = std::min(end, stopAt_);
    return end;
}

bool ParticleSystem::isEmitting() const {
    // Uses the same tolerance as Advance, so both agree on the moment emission ends.
    return playing_ && elapsed_ + kEps < EmissionEnd();
}

// Counts births in a time window. With rate 10, lifetime 2, duration 3 and no loop, at 4.25 the
// window runs from about 2.25 to 3, giving floor(7.49) = 7.
int ParticleSystem::particleCount() const {
    if (!playing_ || rateOverTime <= 0 || startLifetime <= 0) return 0;
    // Born in (elapsed - lifetime, elapsed], within the emission window and after the last clear.
    double from = std::max({0.0, elapsed_ + kEps - startLifetime, clearedAt_});
    double to = std::min(elapsed_ + kEps, EmissionEnd());
    if (to <= from) return 0;
    double n = std::floor((to - from) * rateOverTime);
    // The cap is applied in double, before the cast, so a huge count cannot overflow int.
    return static_cast<int>(std::min<double>(n, std::max(0, maxParticles)));
}

void ParticleSystem::Begin() {
    playing_ = true;
    paused_ = false;
    stopped_ = false;
    elapsed_ = 0;
    stopAt_ = 0;
    // Below zero, so it never raises the window's start in particleCount.
    clearedAt_ = -1;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (!p.playing_)
            p.Begin();
        else
            p.paused_ = false;
    });
}

// Ends emission now but lets living particles run out their time; playing_ drops at once only if
// none are left.
void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (!p.playing_ || p.stopped_) return;
        p.stopped_ = true;
        p.stopAt_ = p.elapsed_;
        p.paused_ = false;
        if (p.particleCount() == 0) p.playing_ = false;
    });
}

void ParticleSystem::StopAndClear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        p.stopped_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

// Moves the start of the counting window to now, so older particles stop counting while emission
// goes on.
void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.clearedAt_ = p.elapsed_; });
}

// Calls Advance directly, so a paused system moves too. Without `restart`, one that is not playing
// stays untouched; negative time counts as 0.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) p.Begin();
        if (p.playing_) p.Advance(std::max(0.0f, t));
    });
}

// Both tests below are needed: the count is also 0 before the first birth, while emission is still
// open. A looping system ends only after Stop.
void ParticleSystem::Advance(double t) {
    elapsed_ += t;
    // A finished effect (no emission left, every particle dead) stops.
    if (elapsed_ + kEps >= EmissionEnd() && particleCount() == 0) {
        playing_ = false;
        paused_ = false;
        stopped_ = false;
    }
}

void ParticleSystem::OnEnable() {
    // Each activation plays from the beginning, as pooled effects expect.
    if (playOnAwake) Begin();
}

void ParticleSystem::Update() {
    if (!isPlaying()) return;
    const Time& time = world().time();
    Advance(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
