// Effects: placed by template name with a timed removal in game time, the shake, fades, and particle
// effects that keep moving while the game is paused.
#include "core/framework/EffectController.h"

#include <gtest/gtest.h>

#include "platform/engine/ParticleSystem.h"
#include "support/WorldTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class EffectControllerTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        world().resources().RegisterTemplate("Eff_Test", [](engine::World& w) {
            GameObject* go = w.CreateGameObject("Eff_Test");
            go->transform()->set_localPosition({9, 9, 9});
            go->AddComponent<engine::ParticleSystem>();
            return go;
        });
    }
};

TEST_F(EffectControllerTest, CreateEffectPlacesItAndRemovesItAtItsTimeInGameTime) {
    GameObject* parent = world().CreateGameObject("Parent");
    parent->transform()->set_position({10, 0, 0});
    engine::Ref<GameObject> child = EffectController::CreateEffect("Eff_Test", {1, 2, 3}, parent, 2, 1.0f);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(child->transform()->localScale(), (Vector3{2, 2, 2}));

    engine::Ref<GameObject> loose = EffectController::CreateEffect("Eff_Test", {1, 2, 3}, nullptr, 1, 0.5f);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->transform()->position(), (Vector3{1, 2, 3}));
    engine::Ref<GameObject> kept = EffectController::CreateEffect("Eff_Test", {}, nullptr, 1, 0);

    world().time().timeScale = 0.5f;
    RunFor(0.9f);  // 0.45 s of game time
    EXPECT_TRUE(loose);
    RunFor(0.2f);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(child);
    RunFor(1.0f);
    EXPECT_FALSE(child);
    RunFor(10);
    EXPECT_TRUE(kept);

    EXPECT_EQ(EffectController::CreateEffect("Eff_Missing", {}, nullptr, 1, 1), nullptr);
    EXPECT_TRUE(log().Contains("The Object you want to instantiate is null."));
}

TEST_F(EffectControllerTest, AShakeRunsItsTimeDownAndPutsTheObjectBack) {
    GameObject* rig = world().CreateGameObject("Rig");
    rig->transform()->set_position({100, 0, 0});
    GameObject* camera = world().CreateGameObject("PlayerCamera", rig);
    camera->transform()->set_localPosition({0, 5, -5});
    camera->transform()->set_localEulerAngles({30, 0, 0});
    engine::Quaternion rotation = camera->transform()->localRotation();
    EffectController* fx = EffectController::Instance();

    fx->Shake(camera, 0.5f, 0.3f, 1);
    int shakingFrames = 0;
    while (fx->isShaking && shakingFrames < 100) {
        Step();
        if (!fx->isShaking) break;
        ++shakingFrames;
        // Around the parent's origin, not around the first position.
        EXPECT_LE(camera->transform()->localPosition().magnitude(), 0.3f + 1e-5f);
    }
    EXPECT_NEAR(shakingFrames, 15, 1);  // half a second of 1/30 s frames
    EXPECT_EQ(camera->transform()->localPosition(), (Vector3{0, 5, -5}));
    engine::Quaternion back = camera->transform()->localRotation();
    EXPECT_NEAR(back.x, rotation.x, 1e-6f);
    EXPECT_NEAR(back.w, rotation.w, 1e-6f);

    // Paused, it runs down by 0.02 x factor per frame.
    world().time().timeScale = 0;
    fx->Shake(camera, 0.5f, 0.3f, 2);
    int pausedFrames = 0;
    while (fx->isShaking && pausedFrames < 100) {
        Step();
        ++pausedFrames;
    }
    EXPECT_EQ(pausedFrames, 14);  // 13 frames to run 0.5 down by 0.04, one to restore

    // An object destroyed during the shake ends it silently.
    fx->Shake(camera, 5, 0.3f, 1);
    world().Destroy(rig);
    Step(2);
    EXPECT_FALSE(fx->isShaking);
    EXPECT_EQ(fx->shakeTime, 0);
}

TEST_F(EffectControllerTest, FadesReachTheirAlphaThenCompleteOnce) {
    GameObject* sprite = world().CreateGameObject("Sprite");
    auto* renderer = sprite->AddComponent<ui::SpriteRenderer>();
    renderer->set_color({1, 1, 1, 0});
    int done = 0;
    EffectController* fade = EffectController::FadeOut(sprite, 2, [&] { ++done; });
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->fadingTextureType, EffectController::FadingTextureType::Sprite);
    double start = world().time().time;
    double reached = -1, completed = -1;
    for (int i = 0; i < 60; ++i) {
        Step();
        if (reached < 0 && renderer->color().a >= 1) reached = world().time().time - start;
        if (completed < 0 && done) completed = world().time().time - start;
    }
    EXPECT_NEAR(reached, 0.5, 0.04);
    EXPECT_GT(completed, reached);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(renderer->color().a, 1);
    EXPECT_EQ(fade->status, EffectController::Status::NoEffect);

    // The same object's component is used again; an image fades the other way.
    EXPECT_EQ(EffectController::FadeIn(sprite, 4, nullptr), fade);
    RunFor(0.5f);
    EXPECT_EQ(renderer->color().a, 0);

    GameObject* picture = world().CreateGameObject("Picture");
    auto* image = picture->AddComponent<ui::Image>();
    EffectController* imageFade = EffectController::FadeIn(picture, 1, nullptr);
    EXPECT_EQ(imageFade->fadingTextureType, EffectController::FadingTextureType::Image);
    RunFor(0.5f);
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);

    // Nothing to fade: none, but the object still gets the component.
    GameObject* bare = world().CreateGameObject("Bare");
    EXPECT_EQ(EffectController::FadeOut(bare, 1, nullptr), nullptr);
    EXPECT_NE(bare->GetComponent<EffectController>(), nullptr);
}

TEST_F(EffectControllerTest, WhilePausedParticleEffectsMoveByRealTimeOnce) {
    EffectController::Instance();
    GameObject* fxObject = EffectController::CreateEffect("Eff_Test", {}, nullptr, 1, 0);
    auto* root = fxObject->GetComponent<engine::ParticleSystem>();
    auto* child = world().CreateGameObject("Sparks", fxObject)->AddComponent<engine::ParticleSystem>();
    // Fading components elsewhere do not move them again.
    EffectController::FadeOut(world().CreateGameObject("Other"), 1, nullptr);
    Step(3, 0.1f);
    EXPECT_NEAR(root->totalTime(), 0.3, 1e-5);

    world().time().timeScale = 0;
    Step(5, 0.1f);
    EXPECT_NEAR(root->totalTime(), 0.8, 1e-5);
    EXPECT_NEAR(child->totalTime(), 0.8, 1e-5);
    EXPECT_TRUE(root->isPlaying());

    world().time().timeScale = 1;
    Step(2, 0.1f);
    EXPECT_NEAR(root->totalTime(), 1.0, 1e-5);

    // One that runs on real time of its own is not moved a second time.
    child->useUnscaledTime = true;
    world().time().timeScale = 0;
    Step(5, 0.1f);
    EXPECT_NEAR(root->totalTime(), 1.5, 1e-5);
    EXPECT_NEAR(child->totalTime(), 1.5, 1e-5);
}

}  // namespace
