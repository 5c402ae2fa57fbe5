// Particle effects: their clock follows game time (or real time), play, stop, pause, restart and children.
#include <gtest/gtest.h>

#include "platform/engine/ParticleSystem.h"
#include "support/WorldTest.h"

using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public testsupport::WorldTest {
protected:
    // Ten births a second with a life of one second level off at ten living particles. The values
    // are set after the component has been added to an active object, but before a step has moved
    // its clock.
    ParticleSystem* Make(const char* name, engine::GameObject* parent = nullptr) {
        auto* go = world().CreateGameObject(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->rateOverTime = 10;
        ps->startLifetime = 1;
        return ps;
    }
};

TEST_F(ParticleSystemTest, AdvancesByGameTimeAndAPausedGameFreezesIt) {
    ParticleSystem* ps = Make("fx");
    EXPECT_TRUE(ps->isPlaying());
    Step(15, 0.02f);
    // 15 steps of 0.02 s make 0.3 s, and at ten births a second that gives 3 particles.
    EXPECT_NEAR(ps->totalTime(), 0.3, 1e-6);
    EXPECT_EQ(ps->particleCount(), 3);
    Step(50, 0.02f);
    EXPECT_EQ(ps->particleCount(), 10);  // one second of births is alive at a time

    world().time().timeScale = 0;
    Step(10, 0.02f);
    // 65 steps make 1.3 s. The ten steps at scale 0 add nothing, and the ten after the switch to
    // real time add 0.2 s.
    EXPECT_NEAR(ps->totalTime(), 1.3, 1e-6);

    ps->useUnscaledTime = true;
    Step(10, 0.02f);
    EXPECT_NEAR(ps->totalTime(), 1.5, 1e-6);
}

TEST_F(ParticleSystemTest, ANonLoopingEffectEndsAfterItsDurationAndItsParticlesLifetime) {
    ParticleSystem* ps = Make("fx");
    ps->loop = false;
    ps->duration = 0.5f;
    Step(25, 0.02f);  // 0.5 s: emission is over
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
    // 51 steps are 1.02 s, just past the one second life of the last particle born.
    Step(51, 0.02f);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopPauseClearAndPlayAgain) {
    ParticleSystem* ps = Make("fx");
    Step(30, 0.02f);
    ps->Pause();
    Step(10, 0.02f);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_NEAR(ps->totalTime(), 0.6, 1e-6);
    // Play has two meanings: after a pause it continues at 0.6 s, after a completed stop it begins
    // again at 0.
    ps->Play();  // resumes where it was
    EXPECT_NEAR(ps->totalTime(), 0.6, 1e-6);

    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // the living particles die out first
    Step(51, 0.02f);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();  // a stopped effect starts over
    EXPECT_EQ(ps->totalTime(), 0);
    Step(10, 0.02f);
    // Clear removes the particles but leaves the effect running, while StopAndClear ends it at
    // once with nothing left to die out.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->StopAndClear();
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, SimulateReachesChildrenWithOrWithoutRestart) {
    ParticleSystem* root = Make("fx");
    ParticleSystem* child = Make("spark", root->gameObject());
    ParticleSystem* hidden = Make("smoke", child->gameObject());
    Step(10, 0.02f);
    // Switched off after 0.2 s. Simulate must still reach it and add to that time, not restart it.
    hidden->gameObject()->SetActive(false);

    // The flags are children, then restart: 0.2 s plus 0.5 s gives 0.7 s throughout the tree.
    root->Simulate(0.5f, true, false);
    EXPECT_NEAR(root->totalTime(), 0.7, 1e-6);
    EXPECT_NEAR(child->totalTime(), 0.7, 1e-6);
    EXPECT_NEAR(hidden->totalTime(), 0.7, 1e-6);

    // Without the children flag the restart moves the root alone to 0.25 s.
    root->Simulate(0.25f, false, true);
    EXPECT_NEAR(root->totalTime(), 0.25, 1e-6);
    EXPECT_NEAR(child->totalTime(), 0.7, 1e-6);

    child->StopAndClear(false);
    child->Simulate(1.0f, false, false);  // a stopped effect does not move
    EXPECT_TRUE(child->isStopped());

    root->Stop(true);
    // The stop has to pass through the already stopped child to the inactive effect below it.
    EXPECT_FALSE(hidden->isEmitting());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOverAtEachActivation) {
    ParticleSystem* ps = Make("fx");
    Step(10, 0.02f);
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_EQ(ps->totalTime(), 0);

    auto* go = world().CreateGameObject("still");
    // Inactive before the component is added, so playOnAwake can be cleared before the first
    // activation reads it.
    go->SetActive(false);
    auto* quiet = go->AddComponent<ParticleSystem>();
    quiet->playOnAwake = false;
    go->SetActive(true);
    EXPECT_TRUE(quiet->isStopped());
}

}  // namespace
