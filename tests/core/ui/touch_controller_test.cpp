// Touch dispatch: messages to what lies under the pointer, blocking and priority, callbacks and swipes.
#include "core/ui/TouchController.h"

#include <gtest/gtest.h>

#include "TouchTestScene.h"
#include "platform/engine/physics/BoxCollider.h"

using namespace engine;
using touchtest::Recorder;

namespace {

using Strings = std::vector<std::string>;

class TouchControllerTest : public touchtest::TouchScene {};

TEST_F(TouchControllerTest, PressHoldAndReleaseSendTheirMessagesThenTheCallbacks) {
    Target("A");
    // AddTouchEvent fills in these handles, and a handle that is already registered is not added
    // again, so each callback needs a variable of its own, starting at 0.
    TouchController::Events::Handle in = 0, holding = 0, up = 0;
    touch->AddTouchEvent(TouchController::TouchType::TouchIn, in, [&] { messages.push_back("in-callback"); });
    touch->AddTouchEvent(TouchController::TouchType::Touching, holding,
                         [&] { messages.push_back("touching-callback"); });
    touch->AddTouchEvent(TouchController::TouchType::TouchUp, up, [&] { messages.push_back("up-callback"); });

    input().Press(Screen(0.2f, 0.2f));
    Step();
    EXPECT_TRUE(touch->isTouching);
    // The first frame of a press is also a touching frame, and that phase runs first. Within each
    // phase the objects get their message before the callbacks run.
    EXPECT_EQ(messages, (Strings{"A:OnTouching", "touching-callback", "A:OnTouchIn", "in-callback"}));
    messages.clear();
    Step();
    EXPECT_EQ(messages, (Strings{"A:OnTouching", "touching-callback"}));
    messages.clear();
    input().Release();
    Step();
    EXPECT_FALSE(touch->isTouching);
    EXPECT_EQ(messages, (Strings{"A:OnTouchUp", "up-callback"}));
    messages.clear();
    Tap(Screen(3, 3));  // nothing there: only the callbacks
    EXPECT_EQ(messages, (Strings{"touching-callback", "in-callback", "up-callback"}));
}

// The blocker works by its name: A lies before it and is served, D lies behind it and is cut off,
// and C gets through because of its tag. The blocker gets no message itself. Once A has the
// priority tag it takes the touch alone, and even C is left out.
TEST_F(TouchControllerTest, BlockersCutOffWhatFollowsButCanNotBeBlockTouchAndPriorityTouch) {
    // Point tests list the newest first: A, B, C, D.
    Target("D");
    Target("C", 0, 0, "CanNotBeBlockTouch");
    Target("BlockTouch B");
    GameObject* a = Target("A");
    EXPECT_EQ(TouchController::GetGameObjectAtPosition({640, 360, 0}).size(), 4u);

    Tap(Screen(0, 0));
    EXPECT_EQ(messages, (Strings{"A:OnTouching", "C:OnTouching", "A:OnTouchIn", "C:OnTouchIn", "A:OnTouchUp",
                                 "C:OnTouchUp"}));
    messages.clear();
    a->set_tag("PriorityTouch");
    input().Press(Screen(0, 0));
    Step();
    EXPECT_EQ(messages, (Strings{"A:OnTouching", "A:OnTouchIn"}));
}

TEST_F(TouchControllerTest, ObjectsUnderAPointCamerasThenThreeDBeforeTwoDEachOnce) {
    GameObject* flat = Target("Flat", 0, 0);
    GameObject* both = Target("Both", 0, 0);
    both->AddComponent<BoxCollider>();
    GameObject* box = world().CreateGameObject("Box3D");
    box->AddComponent<BoxCollider>()->set_size({1, 1, 1});
    box->transform()->set_position({0, 0, 2});
    GameObject* perspective = world().CreateGameObject("Perspective");
    auto* cam2 = perspective->AddComponent<Camera>();
    cam2->transform()->set_position({100, 0, -20});  // sees nothing

    auto found = TouchController::GetGameObjectAtPosition({640, 360, 0});
    // Both has a 3D and a 2D collider and is listed once, at its 3D place, which puts it before
    // Flat even though neither camera nor position differs between them.
    EXPECT_EQ(found, (std::vector<GameObject*>{both, box, flat}));
    std::vector<Camera*> only{cam2};
    // The second argument limits the search to the given cameras, and this one looks at an empty
    // part of the world.
    EXPECT_TRUE(TouchController::GetGameObjectAtPosition({640, 360, 0}, &only).empty());

    // Inactive objects and disabled colliders are not under the pointer.
    flat->SetActive(false);
    both->GetComponent<BoxCollider2D>()->set_enabled(false);
    input().Move(Screen(0, 0));
    Step();
    // Both is still found through its 3D collider after the 2D one is switched off.
    EXPECT_EQ(TouchController::GetGameObjectsAtMousePosition(), (std::vector<GameObject*>{both, box}));
    EXPECT_TRUE(touch->isMouseAtGameObject(box));
    EXPECT_FALSE(touch->isMouseAtGameObject(flat));
}

// Here the position is a world point, not a screen one. The direct call serves everything at that
// point, the blocker included, while a press at the same place reaches neither the blocker nor
// what is under it.
TEST_F(TouchControllerTest, MessagesToAWorldPositionIgnoreBlockers) {
    camera->gameObject()->set_tag("MainCamera");
    Target("Under", 2, 1);
    Target("BlockTouch", 2, 1);
    TouchController::SendMessengerToGameObjectsAtPosition("OnTouchIn", {2, 1, 0});
    EXPECT_EQ(messages, (Strings{"BlockTouch:OnTouchIn", "Under:OnTouchIn"}));
    messages.clear();
    input().Press(Screen(2, 1));
    Step();
    EXPECT_TRUE(messages.empty());
}

// Blocks are counted, not switched: every BlockTouch(true) needs its own BlockTouch(false), or
// touches stay dead. A removal with no block in place does nothing, so it can not cancel a later
// one.
TEST_F(TouchControllerTest, BlockTouchAddsAndRemovesOneBlockerPerCall) {
    Target("Button");
    TouchController::BlockTouch(false);  // none yet: nothing happens
    TouchController::BlockTouch(true);
    TouchController::BlockTouch(true);
    EXPECT_EQ(world().Find("BlockTouchRoot")->name(), "BlockTouchRoot");
    Tap(Screen(0, 0));
    EXPECT_TRUE(messages.empty());

    // Two removals in one frame remove both, though destruction waits for the frame's end.
    TouchController::BlockTouch(false);
    TouchController::BlockTouch(false);
    Step();
    // The root goes away together with its last blocker.
    EXPECT_EQ(world().Find("BlockTouchRoot", true), nullptr);
    Tap(Screen(0, 0));
    // One tap on Button gives three messages again: OnTouching, OnTouchIn and OnTouchUp.
    EXPECT_EQ(messages.size(), 3u);

    messages.clear();
    TouchController::BlockTouch(true);
    TouchController::BlockTouch(true);
    TouchController::BlockTouch(false);
    Step();
    Tap(Screen(0, 0));
    EXPECT_TRUE(messages.empty());  // one blocker is left
}

// The handle, not the function, decides whether a callback is already there: the second add with h
// changes nothing, though the same function could be added under another handle. A null callback
// still takes an entry, so the size is 2 while only one runs.
TEST_F(TouchControllerTest, CallbacksAreAddedOnceByHandleAndRemoved) {
    int runs = 0;
    TouchController::Events::Handle h = 0, empty = 0;
    auto count = [&] { ++runs; };
    touch->AddTouchEvent(TouchController::TouchType::TouchIn, h, count);
    touch->AddTouchEvent(TouchController::TouchType::TouchIn, h, count);  // already present
    touch->AddTouchEvent(TouchController::TouchType::TouchIn, empty, nullptr);
    touch->AddTouchEvent(static_cast<TouchController::TouchType>(7), h, count);  // ignored
    EXPECT_EQ(touch->TouchInEvents.size(), 2u);
    touch->RunEvent(TouchController::TouchType::TouchIn);  // the null entry is skipped
    EXPECT_EQ(runs, 1);
    touch->RemoveTouchEvent(TouchController::TouchType::TouchIn, h);
    // Removing the same handle twice is harmless; the entry that remains is the null one.
    touch->RemoveTouchEvent(TouchController::TouchType::TouchIn, h);
    EXPECT_EQ(touch->TouchInEvents.size(), 1u);
    touch->AddTouchEvent(TouchController::TouchType::TouchIn, h, count);  // after removal: added again
    EXPECT_EQ(touch->TouchInEvents.size(), 2u);
}

// A swipe needs at least 200 pixels from the press along one axis and less than 200 along the
// other: (-10, 200) is up and (-200, -199.9) is left, while (250, 250) is nothing. Until one
// fires, each frame is tested again, so a finger that comes back to (250, 150) still swipes right.
TEST_F(TouchControllerTest, SwipesFireOncePerPressInsideTheirBand) {
    Strings swipes;
    TouchController::Events::Handle right = 0, up = 0;
    touch->SwipeRightEvent = [&] { swipes.push_back("right-single"); };
    touch->AddSwipeEvent(TouchController::SwipeType::SwipeRight, right, [&] { swipes.push_back("right"); });
    // The handle is already in use, so this callback is not added and "twice" must not show up in
    // the results.
    touch->AddSwipeEvent(TouchController::SwipeType::SwipeRight, right, [&] { swipes.push_back("twice"); });
    touch->AddSwipeEvent(TouchController::SwipeType::SwipeUp, up, [&] { swipes.push_back("up"); });
    touch->SwipeLeftEvent = [&] { swipes.push_back("left"); };
    touch->SwipeDownEvent = [&] { swipes.push_back("down"); };

    struct Case {
        std::vector<Vector2> moves;  // offsets from the press, one frame each
        Strings fired;
    };
    std::vector<Case> cases = {
        {{{250, 100}, {400, 0}}, {"right-single", "right"}},
        {{{250, 250}}, {}},                                     // diagonal: nothing
        {{{250, 250}, {250, 150}}, {"right-single", "right"}},  // back inside the band later
        {{{0, 199}, {-10, 200}}, {"up"}},
        {{{-200, -199.9f}}, {"left"}},
        {{{150, -300}}, {"down"}},
    };
    for (auto& c : cases) {
        swipes.clear();
        Vector2 start{300, 300};
        input().Press(start);
        // The press gets a frame of its own, so that its position is the start from which the
        // offsets are measured.
        Step();
        for (Vector2 m : c.moves) {
            input().Move(start + m);
            Step();
        }
        EXPECT_EQ(swipes, c.fired) << c.moves.front().x << "," << c.moves.front().y;
        input().Release();
        // The jump of 1000 pixels would count as a swipe to the right if the button were still
        // down.
        input().Move(start + Vector2{1000, 0});  // after the release: no swipe
        Step(2);
        EXPECT_EQ(swipes, c.fired);
    }
}

}  // namespace
