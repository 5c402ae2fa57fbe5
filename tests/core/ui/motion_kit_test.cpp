// The UI motion kit: moves, spins, scale and opacity animations, and frame animations.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/FrameAnimation.h"
#include "core/ui/SimpleAnimation.h"
#include "core/ui/SimpleMove.h"
#include "core/ui/SimpleRotate.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "support/WorldTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using MotionKitTest = testsupport::WorldTest;

// The z of the target chooses the kind of move. With z = 0 the object is put on that plane first,
// so only the flat distance of 5 counts; with the starting depth of 5 included the way would be
// about 7.1 units, and the callback could not have come by the last check.
TEST_F(MotionKitTest, MoveToFlattensToZeroAndEndsExactlyOnTheTarget) {
    GameObject* go = world().CreateGameObject("List");
    go->transform()->set_position({0, 0, 5});
    int done = 0;
    SimpleMove* m = SimpleMove::MoveTo(go, {3, 4, 0}, 10, false, [&] { ++done; });
    EXPECT_EQ(m, go->GetComponent<SimpleMove>());
    Step();  // the component starts
    Step();
    EXPECT_EQ(go->transform()->position().z, 0.0f);
    EXPECT_GT(go->transform()->position().x, 0.0f);
    RunFor(4.8f);
    EXPECT_EQ(done, 0);  // speed 10 is one unit a second: about five seconds for five units
    RunFor(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(go->transform()->position(), Vector3(3, 4, 0));
    EXPECT_EQ(m->status, SimpleMove::Status::Idle);

    // A target off the z = 0 plane moves in 3D and faces it when asked.
    SimpleMove::MoveTo(go, {3, 4, 10}, 100, true);
    Step();
    EXPECT_GT(go->transform()->position().z, 0.0f);
    EXPECT_LT(Vector3::Angle(go->transform()->forward(), Vector3(0, 0, 1)), 1.0f);
}

// The direction is in the object's own space: (0, 0, 1) turned by 90 degrees about y moves it
// along world x. Speed here is in units a second, without the factor of ten that MoveTo has, so
// two seconds at speed 2 cover 4 units.
TEST_F(MotionKitTest, MoveForADurationStopsInGameTimeThenCallsBack) {
    GameObject* go = world().CreateGameObject("Rocket");
    go->transform()->set_localEulerAngles({0, 90, 0});  // its own forward is world +x
    int done = 0;
    SimpleMove::Move(go, 2, {0, 0, 1}, 2, [&] { ++done; });
    Step(30);
    world().time().timeScale = 0;  // paused: neither the move nor the wait go on
    float x = go->transform()->position().x;
    // Ninety frames are three seconds, longer than the one second left of the move, so a wait that
    // ignored the time scale would have called back by now.
    Step(90);
    EXPECT_FLOAT_EQ(go->transform()->position().x, x);
    EXPECT_EQ(done, 0);
    world().time().timeScale = 1;
    RunFor(1.1f);
    EXPECT_EQ(done, 1);
    // One frame is worth 2 / 30, about 0.07 units, so the tolerance allows the stop to fall about
    // two frames early or late.
    EXPECT_NEAR(go->transform()->position().x, 4, 0.15);
    EXPECT_NEAR(go->transform()->position().z, 0, 1e-4);
    // An object that has no move gives null.
    EXPECT_EQ(SimpleMove::StopMove(world().CreateGameObject("Other")), nullptr);
}

TEST_F(MotionKitTest, RotateToSpinsTowardTheTargetAndStopsExactlyOnIt) {
    GameObject* go = world().CreateGameObject("Wheel");
    go->transform()->set_eulerAngles({0, 10, 0});
    // This spin runs the other way from the later RotateTo, which therefore has to replace both
    // the direction and the endless mode.
    SimpleRotate::Rotate(go, {0, -1, 0}, 1);  // endless spin first
    Step(10);
    EXPECT_FALSE(SimpleRotate::Rotate(go, {0, -1, 0}, 1)->isRotateToDirection);
    go->transform()->set_eulerAngles({0, 10, 0});
    int done = 0;
    SimpleRotate* r = SimpleRotate::RotateTo(go, {0, 90, 0}, 5, [&] { ++done; });
    // The direction comes from the angles, 10 up to 90, and not from the (0, -1, 0) left by the
    // spin.
    EXPECT_EQ(r->rotateDirection, Vector3(0, 1, 0));
    Step();
    float y = go->transform()->eulerAngles().y;
    EXPECT_GT(y, 10.0f);
    // The 80 degrees take 1.6 seconds, so the object would be well past 90 by the end if the spin
    // did not stop on its target.
    RunFor(2);  // 50 degrees a second
    EXPECT_EQ(done, 1);
    EXPECT_EQ(r->status, SimpleRotate::Status::Idle);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90, 1e-3);
}

// Reaching the target does not end a scale or alpha animation: the finish event runs again on each
// further frame. A listener that must act once has to see to that itself, for example by disabling
// the component.
TEST_F(MotionKitTest, ScaleAndAlphaAnimationsRunTheirFinishEventsEveryFrameFromTheTarget) {
    GameObject* go = world().CreateGameObject("Badge");
    auto* a = go->AddComponent<SimpleAnimation>();
    a->animationType = SimpleAnimation::AnimationType::Scale;
    a->firstScale = 0.5f;
    a->toScale = 1;
    a->scaleSpeed = 1.5f;
    int finished = 0;
    a->scaleFinish.Add([&] { ++finished; });
    Step();
    // One frame adds 1.5 / 30 = 0.05 to firstScale. The way from 0.5 to 1 is thus ten frames,
    // about 0.33 seconds, just inside the RunFor below.
    EXPECT_NEAR(go->transform()->localScale().x, 0.55f, 1e-4);  // set at the start, then one frame's growth
    RunFor(0.35f);
    EXPECT_GE(finished, 1);
    int before = finished;
    Step(3);
    EXPECT_EQ(finished, before + 3);

    GameObject* tex = world().CreateGameObject("Glow");
    auto* image = tex->AddComponent<ui::Image>();
    image->set_color({1, 0.5f, 0, 1});
    // The animation sits on an object of its own and changes the one named by textureGameObject.
    auto* fade = world().CreateGameObject("Fader")->AddComponent<SimpleAnimation>();
    fade->animationType = SimpleAnimation::AnimationType::Alpha;
    fade->textureGameObject = tex;
    fade->fromAlpha = 1;
    fade->toAlpha = 0.5f;
    fade->alphaSpeed = 3;
    int faded = 0;
    fade->alphaFinish.Add([&] { ++faded; });
    Step();
    EXPECT_NEAR(image->color().a, 0.9f, 1e-4);  // from fromAlpha, one frame down
    EXPECT_EQ(image->color().g, 0.5f);
    Step(5);
    // Each frame takes off 3 / 30 = 0.1, so 0.5 is reached on the fifth frame; six frames have
    // run, which makes two events.
    EXPECT_EQ(faded, 2);
    Step(10);
    // Sixteen frames in all bring alpha to about 1 - 1.6 = -0.6; nothing clamps it at the target
    // or at zero.
    EXPECT_LT(image->color().a, 0.0f);  // it keeps going past the target

    // A sprite renderer wins over the image.
    auto* sprite = tex->AddComponent<ui::SpriteRenderer>();
    auto* fade2 = world().CreateGameObject("Fader2")->AddComponent<SimpleAnimation>();
    fade2->animationType = SimpleAnimation::AnimationType::Alpha;
    fade2->textureGameObject = tex;
    fade2->fromAlpha = 0;
    fade2->toAlpha = 1;
    Step();
    EXPECT_EQ(sprite->color().a, 0.0f);
}

// A move or spin started again from its own callback replaces that callback while it runs; the captures
// (large enough to live on the heap) must stay alive until it returns.
TEST_F(MotionKitTest, ChainingFromTheCallbackKeepsItsCapturesAlive) {
    const std::string note(64, 'n');
    std::vector<std::string> seen;
    GameObject* go = world().CreateGameObject("Row");
    // The note is pushed after the inner MoveTo has already replaced the stored callback. If that
    // replacement destroyed the running closure, the captured note would be read after it was
    // freed.
    SimpleMove::MoveTo(go, {1, 0, 0}, 100, false, [&, go, note] {
        SimpleMove::MoveTo(go, {2, 0, 0}, 100, false, [&] { seen.push_back("second move"); });
        seen.push_back(note);
    });
    SimpleRotate::RotateTo(go, {0, 20, 0}, 10, [&, go, note] {
        SimpleRotate::RotateTo(go, {0, 40, 0}, 10, [&] { seen.push_back("second spin"); });
        seen.push_back(note);
    });
    RunFor(1);
    // The order rests on the speeds: each move takes about 0.1 seconds and each spin about 0.2, so
    // the second move is over about when the first spin ends. Other distances or speeds may need
    // another expected order.
    EXPECT_EQ(seen, (std::vector<std::string>{note, "second move", note, "second spin"}));
    EXPECT_EQ(go->transform()->position(), Vector3(2, 0, 0));
    EXPECT_NEAR(go->transform()->eulerAngles().y, 40, 1e-3);
}

// Left turns z upwards and Right downwards. Fifteen frames of 3 degrees reach 45; thirty the other
// way take off 90 and end at -45, which the Euler angles report as 315.
TEST_F(MotionKitTest, SpinTurnsAboutTheForwardAxisByDirection) {
    GameObject* go = world().CreateGameObject("Spinner");
    auto* a = go->AddComponent<SimpleAnimation>();
    a->rotateSpeed = 9;  // 90 degrees a second
    a->rotateDirection = SimpleAnimation::RotateDirection::Left;
    Step(15);  // 3 degrees a frame
    EXPECT_NEAR(go->transform()->eulerAngles().z, 45, 0.01);
    a->rotateDirection = SimpleAnimation::RotateDirection::Right;
    Step(30);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 360 - 45, 0.01);
}

class FrameAnimationTest : public testsupport::WorldTest {
protected:
    // Members are initialised in the order they are declared, so go has to stay above renderer,
    // which is added to it.
    std::vector<std::string> shown;
    GameObject* go = world().CreateGameObject("Coin");
    ui::SpriteRenderer* renderer = go->AddComponent<ui::SpriteRenderer>();
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            // Only changes are recorded, so a frame held over several steps appears once in shown;
            // a test that cares how long a frame stays has to sample by itself.
            if (shown.empty() || shown.back() != renderer->sprite().name())
                shown.push_back(renderer->sprite().name());
        }
    }
};

// Names that are all numbers are sorted by value, so 10 comes after 2. Other names are sorted as
// text, where "a10" comes before "a2".
TEST_F(FrameAnimationTest, FolderFramesPlayInNumberOrderWhenNamedByNumbers) {
    for (const char* n : {"Fx/Coin/1", "Fx/Coin/2", "Fx/Coin/10", "Fx/Letters/a10", "Fx/Letters/a2"})
        world().resources().RegisterSprite(n);
    auto* f = FrameAnimation::PlayAnimation(go, "Fx/Coin", -1, -1, 0.1f, false);
    // The first frame is on the renderer as soon as PlayAnimation returns, before any step.
    EXPECT_EQ(renderer->sprite().name(), "1");
    Watch(30);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "10"}));
    ASSERT_EQ(f->listSprites.size(), 3u);

    // Passing another folder to the same object replaces the list that was playing.
    FrameAnimation::PlayAnimation(go, "Fx/Letters", -1, -1, 0.1f, false);
    EXPECT_EQ(renderer->sprite().name(), "a10");
}

TEST_F(FrameAnimationTest, NonLoopingWholeListShowsTheFirstFrameThenAllThenCompletes) {
    std::vector<ui::Sprite> frames;
    for (int i = 0; i < 5; ++i) frames.emplace_back("F/" + std::to_string(i));
    std::vector<std::string> log;
    int done = 0;
    FrameAnimation::PlayAnimation(go, frames, -1, -1, 0.1f, false, [&] { ++done; });
    log.push_back(renderer->sprite().name());
    for (int i = 0; i < 5; ++i) {
        Step(3);  // 0.1 s
        log.push_back(renderer->sprite().name());
    }
    // Frame "0" shows twice: once set by the call itself and once as the first frame of the run,
    // so it stays for two intervals. The last frame also keeps its full 0.1 seconds before the
    // callback, which makes six intervals for five frames.
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0", "1", "2", "3", "4"}));
    EXPECT_EQ(done, 0);
    Step(3);
    EXPECT_EQ(done, 1);
}

TEST_F(FrameAnimationTest, RangesLoopFromTheirStartAndPauseAndStopHoldTheFrame) {
    std::vector<ui::Sprite> frames;
    for (int i = 0; i < 6; ++i) frames.emplace_back("F/" + std::to_string(i));
    auto* f = FrameAnimation::PlayAnimation(go, frames, 2, 4, 0.1f, true);
    // Thirty frames are ten intervals, so ten changes follow the opening frame.
    Watch(30);
    // The first frame of the list, then startIndex + 1 to endIndex, then loops of the range.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "3", "4", "2", "3", "4", "2", "3", "4", "2", "3"}));
    f->Pause();
    std::string held = renderer->sprite().name();
    // Ten frames are more than three intervals; a running animation would have changed its sprite.
    Step(10);
    EXPECT_EQ(renderer->sprite().name(), held);
    f->Pause(false);
    // No step lies between resuming and stopping, so the frame held by the pause is still the one
    // to compare with.
    f->Stop();
    Step(10);
    EXPECT_EQ(renderer->sprite().name(), held);

    // A component that already has a folder keeps it even when frames are passed.
    world().resources().RegisterSprite("Fx/Star/0");
    FrameAnimation::PlayAnimation(go, "Fx/Star", -1, -1, 0.1f, true);
    FrameAnimation::PlayAnimation(go, frames, -1, -1, 0.1f, true);
    // The path is compared because both lists begin with a sprite named "0"; the name alone could
    // not tell them apart.
    EXPECT_EQ(renderer->sprite().path(), "Fx/Star/0");
}

TEST_F(FrameAnimationTest, PlayOnAwakeDestroysItsObjectAtTheEndAndIgnoresTimeScaleWhenAsked) {
    GameObject* fx = world().CreateGameObject("Explosion");
    // Kept inactive while the fields are filled in, because playOnAwake takes effect at activation
    // and needs the sprites and options by then.
    fx->SetActive(false);
    fx->AddComponent<ui::SpriteRenderer>();
    auto* f = fx->AddComponent<FrameAnimation>();
    for (int i = 0; i < 3; ++i) f->listSprites.emplace_back("E/" + std::to_string(i));
    f->playOnAwake = true;
    f->isLoop = false;
    f->ignoreTimeScale = true;
    f->destroyGameObjectWhenComplete = fx;
    // The object destroys itself, which would leave a plain pointer dangling; the Ref turns false
    // instead.
    engine::Ref<GameObject> ref(fx);
    // With game time standing still, the animation can reach its end only through unscaled time.
    world().time().timeScale = 0;
    fx->SetActive(true);
    RunFor(0.5f);
    EXPECT_FALSE(ref);
}

// An empty folder is not an error for the caller: the renderer keeps its empty sprite and a log
// line is the only sign.
TEST_F(FrameAnimationTest, NoFramesPlaysNothingAndSaysSo) {
    FrameAnimation::PlayAnimation(go, "Fx/Nothing", -1, -1, 0.1f, true);
    Step(5);
    EXPECT_TRUE(renderer->sprite().empty());
    EXPECT_TRUE(log().Contains("no frames to play"));
}

}  // namespace
