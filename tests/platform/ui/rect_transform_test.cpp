// Rectangles: anchored position and size through anchors and pivot, and where they land on the screen.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Camera.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/WorldTest.h"

using engine::Vector2;
using namespace uitest;

namespace {

class RectTransformTest : public testsupport::WorldTest {
protected:
    engine::GameObject* canvas = MakeCanvas(world(), "Canvas");
};

TEST_F(RectTransformTest, RootCanvasCoversTheScreenOverItsScaleFactor) {
    auto* rt = ui::RectTransform::Of(canvas);
    EXPECT_EQ(rt->rect(), ui::Rect(-640, -360, 1280, 720));
    canvas->GetComponent<ui::Canvas>()->set_scaleFactor(2);
    EXPECT_EQ(rt->rect(), ui::Rect(-320, -180, 640, 360));
    EXPECT_EQ(rt->screenRect(), ui::Rect(0, 0, 1280, 720));
}

TEST_F(RectTransformTest, AnchorsAndPivotPlaceAndSizeTheRectangle) {
    engine::GameObject* parent = MakePanel(world(), "Parent", canvas, {400, 200}, {100, 50});
    engine::GameObject* child = MakePanel(world(), "Child", parent, {20, 10});
    auto* c = ui::RectTransform::Of(child);

    // Anchored at the parent's top-right corner, pivot at its own top-right.
    c->set_anchorMin({1, 1});
    c->set_anchorMax({1, 1});
    c->set_pivot({1, 1});
    c->set_anchoredPosition({-5, -5});
    EXPECT_EQ(c->transform()->localPosition(), engine::Vector3(195, 95, 0));
    EXPECT_EQ(c->screenRect(), ui::Rect(640 + 100 + 195 - 20, 360 + 50 + 95 - 10, 20, 10));

    // Stretched: the size follows the parent's; changing anchors keeps the anchored position.
    c->set_anchorMin({0, 0});
    c->set_anchorMax({1, 0.5f});
    c->set_sizeDelta({-40, 0});
    EXPECT_EQ(c->size(), Vector2(360, 100));
    EXPECT_EQ(c->anchoredPosition(), Vector2(-5, -5));
    c->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, 30);
    EXPECT_EQ(c->size(), Vector2(360, 30));

    c->Stretch();
    EXPECT_EQ(c->screenRect(), ui::RectTransform::Of(parent)->screenRect());
}

TEST_F(RectTransformTest, ScaleAndScaleFactorReachTheScreenAndHitsFollowTheQuad) {
    canvas->GetComponent<ui::Canvas>()->set_scaleFactor(0.5f);
    engine::GameObject* group = MakePanel(world(), "Group", canvas, {100, 100}, {200, 0}, false);
    group->transform()->set_localScale({2, 2, 1});
    engine::GameObject* item = MakePanel(world(), "Item", group, {50, 20}, {10, 0});
    auto* rt = ui::RectTransform::Of(item);
    // canvas units: centre 200 + 2 * 10 = 220, size 100 x 40; on screen halved.
    EXPECT_EQ(rt->screenRect(), ui::Rect(640 + 85, 360 - 10, 50, 20));
    EXPECT_TRUE(rt->ContainsScreenPoint({640 + 110, 360}));
    EXPECT_FALSE(rt->ContainsScreenPoint({640 + 80, 360}));

    // Rotated a quarter turn, the quad is tall instead of wide.
    item->transform()->set_localEulerAngles({0, 0, 90});
    EXPECT_TRUE(rt->ContainsScreenPoint({640 + 110, 360 + 20}));
    EXPECT_FALSE(rt->ContainsScreenPoint({640 + 130, 360}));
}

TEST_F(RectTransformTest, ElementsOutsideACanvasAreNotOnScreenAndWorldCanvasesGoThroughTheCamera) {
    engine::GameObject* loose = world().CreateGameObject("Loose");
    auto* rt = loose->AddComponent<ui::RectTransform>();
    EXPECT_EQ(rt->screenRect(), ui::Rect());
    EXPECT_FALSE(rt->ContainsScreenPoint({0, 0}));

    engine::GameObject* cam = world().CreateGameObject("Camera");
    cam->set_tag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->set_orthographic(true);
    camera->set_orthographicSize(3.6f);  // 100 pixels per unit on 720 lines
    cam->transform()->set_position({0, 0, -10});
    engine::GameObject* worldCanvas = MakeCanvas(world(), "WorldCanvas");
    worldCanvas->GetComponent<ui::Canvas>()->set_renderMode(ui::RenderMode::WorldSpace);
    ui::RectTransform::Of(worldCanvas)->set_sizeDelta({4, 2});
    worldCanvas->transform()->set_position({1, 0, 0});
    ui::Rect r = ui::RectTransform::Of(worldCanvas)->screenRect();
    EXPECT_NEAR(r.x, 640 + 100 - 200, 0.01);
    EXPECT_NEAR(r.width, 400, 0.01);
    EXPECT_NEAR(r.height, 200, 0.01);
}

// The item buttons' aim: a finger's screen point becomes a world point in the plane of a rectangle, which
// the same camera shows back at that screen point.
TEST_F(RectTransformTest, AScreenPointBecomesAWorldPointInTheRectanglesPlane) {
    using ui::RectTransformUtility;
    engine::Vector3 out{7, 7, 7};
    // Without a camera: the overlay canvas's own space, over its scale factor.
    engine::GameObject* button = MakePanel(world(), "Button", canvas, {80, 80}, {100, 50});
    auto* rt = ui::RectTransform::Of(button);
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, Screen({130, 20}), nullptr, out));
    EXPECT_NEAR((out - engine::Vector3{130, 20, 0}).magnitude(), 0, 1e-3f);
    canvas->GetComponent<ui::Canvas>()->set_scaleFactor(2);
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, Screen({130, 20}), nullptr, out));
    EXPECT_NEAR((out - engine::Vector3{65, 10, 0}).magnitude(), 0, 1e-3f);

    // Through a perspective camera looking down on a tilted rectangle: the round trip lands on the finger.
    auto* camera = world().CreateGameObject("Gameplay")->AddComponent<engine::Camera>();
    camera->transform()->set_position({0, 14, -9});
    camera->transform()->set_eulerAngles({55, 0, 0});
    engine::GameObject* plane = world().CreateGameObject("Plane");
    auto* planeRect = plane->AddComponent<ui::RectTransform>();
    plane->transform()->set_position({0, 2, 0});
    plane->transform()->set_eulerAngles({30, 0, 0});
    for (engine::Vector2 finger :
         {engine::Vector2{640, 360}, engine::Vector2{100, 600}, engine::Vector2{1200, 50}}) {
        ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(planeRect, finger, camera, out));
        engine::Vector3 back = camera->WorldToScreenPoint(out);
        EXPECT_NEAR(back.x, finger.x, 0.05f);
        EXPECT_NEAR(back.y, finger.y, 0.05f);
        // On the plane: no offset along its facing.
        EXPECT_NEAR(engine::Vector3::Dot(out - plane->transform()->position(), plane->transform()->forward()),
                    0, 1e-3f);
    }

    // A view along the plane meets it nowhere, and an element under no canvas has no overlay space.
    plane->transform()->set_position({0, 14, 0});
    plane->transform()->set_eulerAngles({-35, 0, 0});  // its forward lies across the camera's view
    out = {7, 7, 7};
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToWorldPointInRectangle(planeRect, {640, 360}, camera, out));
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToWorldPointInRectangle(planeRect, {640, 360}, nullptr, out));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(nullptr, {640, 360}, camera, out));
    EXPECT_EQ(out, (engine::Vector3{7, 7, 7}));
}

}  // namespace
