// The UI layout helpers: snapping lists, grids sized to their cells, gradients, anchoring to world objects,
// viewport fixes and raycast filters.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/AnchorToObject.h"
#include "core/ui/DynamicGridLayoutSize.h"
#include "core/ui/GradientStyle.h"
#include "core/ui/GridSnap.h"
#include "core/ui/IgnoreUiRaycastWhenInactive.h"
#include "core/ui/ViewportScrollViewFix.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/WorldTest.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class LayoutHelpersTest : public testsupport::WorldTest {
protected:
    // This initialiser runs while the fixture is being built, before any SetUp, so MakeCanvas may
    // use only what the base class already offers, here world().
    GameObject* canvas = MakeCanvas();
    GameObject* MakeCanvas() {
        GameObject* go = world().CreateGameObject("Canvas");
        go->AddComponent<ui::RectTransform>();
        go->AddComponent<ui::Canvas>();
        return go;
    }
    GameObject* Rect(const std::string& name, GameObject* parent, Vector2 size) {
        GameObject* go = world().CreateGameObject(name, parent);
        go->AddComponent<ui::RectTransform>()->set_sizeDelta(size);
        return go;
    }
};

// A horizontal list of ten 180-wide cells with 20 between them (pitch 200) in a 600-wide scroll view;
// the cells are laid out so that cell j sits at local x = j × 200.
class GridSnapTest : public LayoutHelpersTest {
protected:
    void SetUp() override {
        view = Rect("Scroll", canvas, {600, 200});
        scroll = view->AddComponent<ui::ScrollRect>();
        content = Rect("Content", view, {100, 100});
        scroll->content = ui::RectTransform::Of(content);
        scroll->vertical = false;
        auto* grid = content->AddComponent<ui::GridLayoutGroup>();
        grid->cellSize = {180, 100};
        grid->spacing = {20, 0};
        grid->constraint = ui::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        // Puts the middle of cell 0 on the content's centre: the content is 2340 wide, so its left
        // edge is at -1170, and 1080 of padding plus half a cell (90) gives 0. The padding is not
        // counted in the width that GridSnap sets.
        grid->padding.left = 1080;
        for (int i = 0; i < 10; ++i) Rect("Cell" + std::to_string(i), content, {1, 1});
        // Added after the ten cells and stepped once, so that the content already has its width
        // when a test first reads it.
        snap = content->AddComponent<GridSnap>();
        Step();
    }
    float X() { return content->transform()->localPosition().x; }
    void SetX(float x) { content->transform()->set_localPosition({x, 0, 0}); }
    GameObject* view;
    GameObject* content;
    ui::ScrollRect* scroll;
    GridSnap* snap;
};

// Cell j is centred when the content's x is -200 × j. The snap rounds x / 200 to a whole number:
// -300 is -1.5 and goes to -2, so -400, while -500 is -2.5 and also goes to -2. The result is held
// within the scroll limit: -1100 would round to -1200 but stops at -870.
TEST_F(GridSnapTest, ContentIsSizedForItsCellsAndSnapsToTheNearestCellHalvesToEven) {
    // Ten cells and nine gaps make 1980; the width has room for two more cells, 360, which gives
    // 2340.
    EXPECT_EQ(ui::RectTransform::Of(content)->size().x, 9 * 20 + 12 * 180);  // limit (2340 - 600) / 2 = 870
    struct Case {
        float from, to;
    } cases[] = {{-350, -400}, {-300, -400}, {-100, 0}, {-500, -400}, {250, 200}, {-1100, -870}, {1000, 870}};
    // The same component serves every case in turn, so each touchUp has to choose its target from
    // the x just set, not from the case before.
    for (const Case& c : cases) {
        SetX(c.from);
        snap->touchUp();
        RunFor(1);
        EXPECT_EQ(X(), c.to) << "from " << c.from;
    }
}

// From -130 a free list would go to the cell at -200, so an unchanged x after half a second shows
// that touchDown holds the snap back until touchUp.
TEST_F(GridSnapTest, HoldingTheListStopsTheSnapAndAFastListIsNotPulled) {
    SetX(-130);
    snap->touchDown();
    RunFor(0.5f);
    EXPECT_EQ(X(), -130);

    snap->touchUp();
    scroll->set_velocity({-3000, 0});  // flying: the list moves on its own, the target follows it
    Step();
    float x1 = X();
    // At 30 frames a second a velocity of -3000 is about 100 units in one frame; the bound of 50
    // leaves room for the scroll view slowing down.
    EXPECT_LT(x1, -130 - 50);
    RunFor(3);
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    // This also shows that the list stopped short of its end: at the limit of -870 the remainder
    // would be -70, not 0.
    EXPECT_EQ(std::fmod(X(), 200.0f), 0.0f);  // landed on a cell
    EXPECT_LT(X(), x1);
}

// Cell 2 sits at local x 400, so content x -400 brings it to the middle of the view; -200 then
// centres cell 1, and cell 2 has to give its extra size back.
TEST_F(GridSnapTest, TheCentredCellGrowsAndTheOthersShrinkBack) {
    SetX(-400);
    snap->touchUp();
    RunFor(1);
    GameObject* centred = content->transform()->GetChild(2)->gameObject();
    EXPECT_NEAR(centred->transform()->localScale().x, 1.5f, 1e-3);
    EXPECT_NEAR(content->transform()->GetChild(1)->localScale().x, 1.0f, 1e-3);
    SetX(-200);
    snap->touchUp();
    RunFor(1);
    EXPECT_NEAR(centred->transform()->localScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(content->transform()->GetChild(1)->localScale().x, 1.5f, 1e-3);
}

TEST_F(LayoutHelpersTest, DynamicGridFitsItsCellsButNeverShrinksBelowItsFirstSize) {
    GameObject* go = Rect("Bag", canvas, {200, 150});
    go->transform()->set_localPosition({-50, 40, 0});
    auto* grid = go->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fit = go->AddComponent<DynamicGridLayoutSize>();
    fit->offerSizeSet = {0, 20};
    auto* rt = ui::RectTransform::Of(go);

    // Every cell counts with its spacing, the last one too: seven cells in three columns need
    // three rows, so both sides are 3 × (100 + 10) = 330. The size does not include offerSizeSet,
    // which Set adds on top (330 + 20 = 350).
    EXPECT_EQ(fit->GetContentSize(7), Vector2(330, 330));
    fit->Set(7);
    EXPECT_EQ(rt->size(), Vector2(330, 350));
    Vector3 placed = go->transform()->localPosition();
    // The object moves by half of what the content outgrew the first size, as its pivot is in the
    // middle: (330 - 200) / 2 = 65 to the right and (330 - 150) / 2 = 90 down. The extra 20 of
    // offerSizeSet takes no part in the shift.
    EXPECT_EQ(placed, Vector3(-50 + 65, 40 - 90, 0));
    // Setting the same count again must not move it further; a shift added to the current position
    // on each call would drift by another (65, -90).
    fit->Set(7);
    EXPECT_EQ(go->transform()->localPosition(), placed);
    EXPECT_TRUE(log().Contains("7"));

    EXPECT_EQ(fit->GetContentSize(1), Vector2(330, 150));  // one row of three: the height stays the first
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    // With two fixed rows, five cells need three columns: 3 × 110 by 2 × 110.
    EXPECT_EQ(fit->GetContentSize(5), Vector2(330, 220));
    grid->constraint = ui::GridLayoutGroup::Constraint::Flexible;
    // A flexible grid gives no count to work from, so the answer is the first size, even though
    // the rect itself is 330 × 350 by now.
    EXPECT_EQ(fit->GetContentSize(5), Vector2(200, 150));
    // -1 counts the children, inactive ones included; this also runs once before the first frame.
    for (int i = 0; i < 4; ++i) Rect("Cell", go, {1, 1})->SetActive(i != 0);
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    // Four rows of 110 make 440; leaving out the inactive cell would give 330. The width of one
    // column, 110, is below the first width and stays 200.
    EXPECT_EQ(fit->GetContentSize(-1), Vector2(200, 440));
}

TEST_F(LayoutHelpersTest, GradientRunsFromBottomToTopOverTheMeshReplacingItsColour) {
    GameObject* go = Rect("Title", canvas, {100, 40});
    auto* image = go->AddComponent<ui::Image>();
    image->set_color({0, 1, 0, 0.5f});
    auto* g = go->AddComponent<GradientStyle>();
    g->topColor = {200, 100, 0, 255};
    g->bottomColor = {0, 0, 100, 255};
    auto verts = image->BuildVertices();
    ASSERT_EQ(verts.size(), 6u);
    for (const auto& v : verts) {
        // The pivot is in the middle of the 40-high rect, so the sign of y tells the top edge from
        // the bottom one.
        if (v.position.y > 0)
            EXPECT_EQ(v.color, ui::Color32(200, 100, 0, 255));
        else
            EXPECT_EQ(v.color, ui::Color32(0, 0, 100, 255));
    }
    // Disabled, the style leaves the image's own colour in place: alpha 0.5 is 127.5 of 255 and
    // rounds to 128.
    g->set_enabled(false);
    EXPECT_EQ(image->BuildVertices()[0].color, ui::Color32(0, 255, 0, 128));

    // A flat mesh takes the bottom colour; an empty one stays empty.
    g->set_enabled(true);
    ui::RectTransform::Of(go)->set_sizeDelta({100, 0});
    EXPECT_EQ(image->BuildVertices()[2].color, ui::Color32(0, 0, 100, 255));
    image->set_type(ui::Image::Type::Filled);
    image->set_fillMethod(ui::Image::FillMethod::Vertical);
    image->set_fillAmount(0);
    EXPECT_TRUE(image->BuildVertices().empty());
}

TEST_F(LayoutHelpersTest, AnchorKeepsTheElementOverTheWorldObjectThroughTheMainCamera) {
    GameObject* cam = world().CreateGameObject("Main Camera");
    cam->set_tag("MainCamera");
    auto* c = cam->AddComponent<engine::Camera>();
    c->set_orthographic(true);
    c->set_orthographicSize(5);
    cam->transform()->set_position({0, 0, -10});
    GameObject* fighter = world().CreateGameObject("Fighter");
    fighter->transform()->set_position({2, 1, 0});

    GameObject* label = Rect("Name", canvas, {100, 30});
    auto* a = label->AddComponent<AnchorToObject>();
    a->gameObjectToAnchor = fighter;
    // The offset is in world units and is added before the projection, so the label follows the
    // point (2, 2, 0).
    a->offerSet = {0, 1, 0};
    Step();
    engine::Vector3 vp = c->WorldToViewportPoint({2, 2, 0});
    // The viewport runs from 0 to 1 from the lower left, while the anchored position counts from
    // the centre of the 1280 × 720 screen, hence the subtraction of half a screen.
    Vector2 expected{vp.x * 1280 - 640, vp.y * 720 - 360};
    EXPECT_NEAR(ui::RectTransform::Of(label)->anchoredPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(ui::RectTransform::Of(label)->anchoredPosition().y, expected.y, 1e-3);
    EXPECT_NEAR(expected.y, 144, 1e-3);  // 2 of 5 units up from the centre of 360

    fighter->transform()->set_position({-2, 1, 0});
    Step();
    EXPECT_LT(ui::RectTransform::Of(label)->anchoredPosition().x, 0);
}

TEST_F(LayoutHelpersTest, ViewportFixFillsTheParentWithItsPivotAtTheTopLeft) {
    GameObject* go = Rect("Viewport", canvas, {0, 0});
    go->AddComponent<ViewportScrollViewFix>();
    auto* rt = ui::RectTransform::Of(go);
    // No frame is run in between, so the component has to fix the rect as soon as it is added.
    EXPECT_EQ(rt->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rt->pivot(), Vector2(0, 1));
}

TEST_F(LayoutHelpersTest, IgnoreRaycastFilterAcceptsExactlyWhileActive) {
    GameObject* go = Rect("Overlay", canvas, {200, 200});
    go->AddComponent<ui::Image>();
    auto* f = go->AddComponent<IgnoreUiRaycastWhenInactive>();
    EXPECT_TRUE(f->IsRaycastLocationValid({640, 360}, nullptr));
    EXPECT_EQ(ui::EventSystem::Raycast(world(), {640, 360}).gameObject.get(), go);
    go->SetActive(false);
    // Asked directly, the filter itself refuses while its object is inactive, whether or not the
    // event system would have reached it.
    EXPECT_FALSE(f->IsRaycastLocationValid({640, 360}, nullptr));
    EXPECT_FALSE(ui::EventSystem::Raycast(world(), {640, 360}).isValid());
}

}  // namespace
