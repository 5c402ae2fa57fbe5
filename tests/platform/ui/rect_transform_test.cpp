// Rectangles: anchored position and size through anchors and pivot, and where they land on the screen.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Camera.h"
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

}  // namespace
