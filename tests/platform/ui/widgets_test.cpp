// The widgets: buttons bound by method name, toggles, sliders, input fields, grids, scroll views, meshes,
// rich text and sprites.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/engine/Input.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MethodCall.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VertexHelper.h"
#include "support/WorldTest.h"

using engine::GameObject;
using engine::Vector2;
using namespace uitest;

namespace {

// The receiver for handlers bound by name: ui::MethodCall looks up OnYes and OnVolume by string,
// so a method has to be listed in ENGINE_CLASS_METHODS as well as defined before a test can bind
// it.
class Dialog : public engine::Component {
    ENGINE_CLASS_METHODS(Dialog, engine::Component, ENGINE_METHOD(OnYes), ENGINE_METHOD(OnVolume))
    int yes = 0;
    // Starts outside the 0 to 10 range the slider test uses, so a handler that never ran can't
    // pass for one that reported 0.
    float volume = -1;
    void OnYes() { ++yes; }
    void OnVolume(float& v) { volume = v; }
};

class WidgetsTest : public testsupport::WorldTest {
protected:
    engine::Input& in() { return engine::Input::Of(world()); }
    // Press and release are queued together, but the event system spreads them over two frames:
    // down in the first, up and click in the second. With a single step the click would not have
    // arrived yet.
    void Tap(Vector2 p) {
        in().Press(p);
        in().Release();
        Step(2);
    }
    // Built by the member initializer, after the base fixture, so world() is ready and every test
    // begins with its own canvas.
    GameObject* canvas = MakeCanvas(world(), "Canvas");
};

TEST_F(WidgetsTest, ButtonRunsHandlersBoundByNameAndByHandle) {
    GameObject* go = MakePanel(world(), "Yes", canvas, {200, 80});
    auto* button = go->AddComponent<ui::Button>();
    auto* dialog = world().CreateGameObject("Dialog")->AddComponent<Dialog>();
    button->onClick.Add(ui::MethodCall(dialog, "OnYes"));
    int lambdaClicks = 0;
    auto handle = button->onClick.Add([&] { ++lambdaClicks; });
    // A frame before the first input lets the event system start; the other tests here that send
    // input do the same.
    Step();
    Tap(Screen({0, 0}));
    EXPECT_EQ(dialog->yes, 1);
    EXPECT_EQ(lambdaClicks, 1);

    // The handle takes out just the lambda. The binding by name stays, so the next press brings
    // yes to 2 while lambdaClicks remains 1.
    EXPECT_TRUE(button->onClick.Remove(handle));
    button->Press();
    EXPECT_EQ(dialog->yes, 2);
    EXPECT_EQ(lambdaClicks, 1);

    // The bound dialog destroyed: the handler does nothing. An unknown method name logs a line.
    world().Destroy(dialog->gameObject());
    Step();
    button->Press();
    auto* other = world().CreateGameObject("Other")->AddComponent<Dialog>();
    button->onClick.Add(ui::MethodCall(other, "NoSuchMethod"));
    button->Press();
    // The logged name joins the target's class and the requested method.
    EXPECT_TRUE(log().Contains("Dialog.NoSuchMethod couldn't be called"));
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
    GameObject* go = MakePanel(world(), "Sound", canvas, {80, 80});
    GameObject* mark = MakePanel(world(), "Checkmark", go, {60, 60});
    auto* toggle = go->AddComponent<ui::Toggle>();
    toggle->graphic = mark->GetComponent<ui::Image>();
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    Step();
    // Nothing has set the toggle yet, so this also pins down that it starts on. The mark is shown
    // and hidden through its canvas alpha.
    EXPECT_EQ(mark->GetComponent<ui::Image>()->canvasAlpha(), 1.0f);
    Tap(Screen({0, 0}));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(mark->GetComponent<ui::Image>()->canvasAlpha(), 0.0f);
    // Puts the toggle back on silently, so the set_isOn(true) after it finds nothing to change.
    // That leaves the tap's false as the sole recorded event.
    toggle->SetIsOnWithoutNotify(true);
    toggle->set_isOn(true);  // no change, no event
    EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndClampsItsValue) {
    GameObject* go = MakePanel(world(), "Volume", canvas, {400, 40});
    auto* slider = go->AddComponent<ui::Slider>();
    GameObject* fill = MakePanel(world(), "Fill", go, {0, 0});
    slider->fillRect = ui::RectTransform::Of(fill);
    slider->set_maxValue(10);
    auto* dialog = world().CreateGameObject("Dialog")->AddComponent<Dialog>();
    slider->onValueChanged.Add(ui::MethodCall(dialog, "OnVolume"));
    Step();
    // The slider is 400 wide and centred, so it runs from -200 to 200. A press at -100 is 100 /
    // 400 = 0.25 of the way, and 0.25 * 10 = 2.5. The press alone sets the value, with no drag
    // needed.
    in().Press(Screen({-100, 0}));  // a quarter along
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(dialog->volume, 2.5f);
    in().Move(Screen({500, 0}));  // dragged past the end
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // The fill is sized through its anchors: anchorMax.x carries the normalized value, here 10 /
    // 10 = 1.
    EXPECT_FLOAT_EQ(ui::RectTransform::Of(fill)->anchorMax().x, 1.0f);
    in().Release();
    Step();
    slider->set_wholeNumbers(true);
    // Whole numbers round to the nearest, 3.6 to 4, rather than cutting off the fraction.
    slider->set_value(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    slider->set_value(-5);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(WidgetsTest, InputFieldTypesWithItsEventsAndItsLimit) {
    GameObject* go = MakePanel(world(), "Name", canvas, {300, 60});
    auto* field = go->AddComponent<ui::InputField>();
    GameObject* label = MakePanel(world(), "Text", go, {300, 60}, {}, false);
    field->textComponent = label->AddComponent<ui::Text>();
    GameObject* hint = MakePanel(world(), "Placeholder", go, {300, 60}, {}, false);
    field->placeholder = hint->AddComponent<ui::Text>();
    std::vector<std::string> changed, ended;
    field->onValueChanged.Add([&](const std::string& t) { changed.push_back(t); });
    field->onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
    Step();
    EXPECT_TRUE(hint->GetComponent<ui::Text>()->enabled());

    field->characterLimit = 5;
    // The é takes two bytes in UTF-8 but counts once towards the limit, so six bytes are kept. The
    // hex escape ends at the l because that isn't a hex digit; a letter from a to f there would be
    // swallowed into it.
    field->Type("h\xC3\xA9llo world");  // "héllo world": five UTF-16 units are "héllo"
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    EXPECT_EQ(field->textComponent->text(), "h\xC3\xA9llo");
    EXPECT_FALSE(hint->GetComponent<ui::Text>()->enabled());
    // Type is a whole edit in one call: one change event for the final text, not one per
    // character, then one end event, and the field is left without focus.
    EXPECT_EQ(changed, std::vector<std::string>{"h\xC3\xA9llo"});
    EXPECT_EQ(ended, std::vector<std::string>{"h\xC3\xA9llo"});
    EXPECT_FALSE(field->isFocused());

    // A tap focuses it; leaving ends the edit once.
    Tap(Screen({0, 0}));
    EXPECT_TRUE(field->isFocused());
    field->DeactivateInputField();
    field->DeactivateInputField();
    // One end from Type and one from the first deactivation; the second finds the field already
    // inactive and adds none.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetsTest, GridLaysOutActiveChildrenRowByRow) {
    GameObject* go = MakePanel(world(), "Grid", canvas, {400, 400}, {}, false);
    auto* grid = go->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->padding.left = 20;
    grid->padding.top = 10;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakePanel(world(), "Cell" + std::to_string(i), go, {1, 1}));
    // An inactive child takes no slot: cell 2 moves into the second column, and cell 4, now the
    // fourth active one, opens the second row.
    cells[1]->SetActive(false);
    grid->Layout();
    // Grid top-left corner is (-200, 200) in its own space; cells are 100 x 50 from (20, -10).
    auto at = [](GameObject* g) { return Vector2(g->transform()->localPosition()); };
    // Positions are cell centres, hence the extra half cell of 50 and 25: (-130, 165). The next
    // column is 100 + 10 further right, the next row 50 + 5 further down.
    EXPECT_EQ(at(cells[0]), Vector2(-200 + 20 + 50, 200 - 10 - 25));
    EXPECT_EQ(at(cells[2]), Vector2(-200 + 20 + 110 + 50, 200 - 10 - 25));
    EXPECT_EQ(at(cells[4]), Vector2(-200 + 20 + 50, 200 - 10 - 55 - 25));  // second row
    EXPECT_EQ(ui::RectTransform::Of(cells[0])->size(), Vector2(100, 50));

    grid->constraint = ui::GridLayoutGroup::Constraint::Flexible;  // 360 wide fits three columns of 110
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    grid->padding = {};
    grid->Layout();
    // With the padding cleared, three columns take 3 * 100 + 2 * 10 = 320 of the 400, and a fourth
    // would need 430. Centring leaves 40 on the left, so the first cell's centre is at -110.
    EXPECT_EQ(at(cells[0]), Vector2(-200 + (400 - 320) / 2.0f + 50, 200 - 25));
}

TEST_F(WidgetsTest, ScrollViewDragsItsContentAndCoastsWithDecayingVelocity) {
    GameObject* view = MakePanel(world(), "Scroll", canvas, {400, 200});
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    // Content 1200 wide in a view 400 wide can travel 800: its x runs from 400, left edges
    // together, down to -400, right edges together.
    GameObject* content =
        MakePanel(world(), "Content", view, {1200, 200}, {400, 0});  // left edge on the view's
    scroll->content = ui::RectTransform::Of(content);
    scroll->vertical = false;
    Step();
    in().Press(Screen({0, 0}));
    Step();
    // Five moves of 30 make 150, but the first only begins the drag, so the content follows the
    // other 120.
    for (int i = 1; i <= 5; ++i) {
        in().Move(Screen({-30.0f * i, 0}));
        Step();
    }
    // The drag counts from where it began (past the threshold, at the first move).
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, 400 - 120);
    EXPECT_LT(scroll->velocity().x, -100);  // about -900 units per second
    in().Release();
    Step();
    // The velocity is negative while coasting left, so slowing down shows as a greater value
    // further on.
    float v0 = scroll->velocity().x;
    float x0 = scroll->content->anchoredPosition().x;
    Step(10);
    EXPECT_LT(scroll->content->anchoredPosition().x, x0);
    EXPECT_GT(scroll->velocity().x, v0);  // slower
    Step(600);
    // Exact equality holds because the decay ends in a full stop instead of creeping towards zero.
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    EXPECT_GE(scroll->content->anchoredPosition().x, -400.0f);  // clamped at the right end

    // Dragged past the start it stays covering the view.
    in().Press(Screen({0, 0}));
    Step();
    in().Move(Screen({20, 0}));
    Step();
    // The short move before this began the drag, so this one pulls by 1980, more than the whole
    // 800 of travel, and the content stops at 400.
    in().Move(Screen({2000, 0}));
    Step();
    in().Release();
    Step();
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, 400);
}

// An effect that rewrites the finished mesh: it copies the triangles out, recolours them and puts
// them back.
class Tint : public ui::BaseMeshEffect {
    ENGINE_CLASS(Tint, ui::BaseMeshEffect)
    void ModifyMesh(ui::VertexHelper& vh) override {
        std::vector<ui::UIVertex> s;
        vh.GetUIVertexStream(s);
        for (auto& v : s) v.color = {1, 2, 3, 4};
        // Without the clear, the recoloured triangles would be added to the old ones instead of
        // replacing them.
        vh.Clear();
        vh.AddUIVertexTriangleStream(s);
    }
};

TEST_F(WidgetsTest, MeshIsAQuadInTheColourFilledPartOnlyAndRewrittenByEffects) {
    GameObject* go = MakePanel(world(), "Bar", canvas, {200, 20});
    auto* image = go->GetComponent<ui::Image>();
    image->set_color({1, 0, 0, 0.5f});
    auto verts = image->BuildVertices();
    // Two triangles of three vertices each, with no sharing of corners.
    ASSERT_EQ(verts.size(), 6u);
    EXPECT_EQ(verts[0].color, ui::Color32(255, 0, 0, 128));

    image->set_type(ui::Image::Type::Filled);
    image->set_fillMethod(ui::Image::FillMethod::Horizontal);
    image->set_fillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->set_fillAmount(0.25f);
    // Starts left of any vertex of the bar, which spans -100 to 100, so the loop finds the true
    // right edge: a quarter of 200 is 50, giving -50.
    float right = -1000;
    for (auto& v : image->BuildVertices()) right = std::max(right, v.position.x);
    EXPECT_FLOAT_EQ(right, -100 + 50);
    image->set_fillAmount(0);
    EXPECT_TRUE(image->BuildVertices().empty());

    // An empty fill has no vertices, so the bar is filled again before vertex 3 is read below.
    image->set_fillAmount(1);
    auto* tint = go->AddComponent<Tint>();
    EXPECT_EQ(image->BuildVertices()[3].color, ui::Color32(1, 2, 3, 4));
    tint->set_enabled(false);
    // Each build starts from the image's own colour, so a disabled effect leaves no trace of its
    // tint.
    EXPECT_EQ(image->BuildVertices()[3].color, ui::Color32(255, 0, 0, 128));
}

// A tag is dropped only if its name is known and it is closed by a bracket; a misspelt tag, a lone
// bracket and an unfinished tag stay as text.
TEST(RichTextTest, KnownTagsGoAndEverythingElseStays) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<color=#00FF2CFF>+50</color> gold", "+50 gold"},
        {"<b>Bold</b> and <i>it</i><size=40>big</size>", "Bold and itbig"},
        {"a < b and c > d", "a < b and c > d"},
        {"<colour=red>x</colour>", "<colour=red>x</colour>"},
        {"<quad material=1 size=20/>icon", "icon"},
        {"unclosed <color=#fff", "unclosed <color=#fff"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::RichText::ToPlain(c.in), c.out) << c.in;
}

TEST_F(WidgetsTest, SpritesLoadByNameAndByFolderAndAMissingOneIsNone) {
    world().resources().RegisterSprite("Gun_01_Icon");
    world().resources().RegisterSprite("Anim/Coin/1");
    world().resources().RegisterSprite("Anim/Coin/0");
    // Shares the folder with the frames, so the count of 2 below shows that LoadAll passes over
    // what isn't a sprite.
    world().resources().RegisterText("Anim/Coin/readme", "not a sprite");
    ui::Sprite s = ui::Sprite::Load(world(), "Gun_01_Icon");
    EXPECT_TRUE(s);
    EXPECT_EQ(s.name(), "Gun_01_Icon");
    EXPECT_FALSE(ui::Sprite::Load(world(), "Gun_99_Icon"));
    auto frames = ui::Sprite::LoadAll(world(), "Anim/Coin");
    ASSERT_EQ(frames.size(), 2u);
    // Registered last but returned first: frames don't come in registration order, which matters
    // to an animation played by index.
    EXPECT_EQ(frames[0].path(), "Anim/Coin/0");
    EXPECT_EQ(frames[1].name(), "1");
}

}  // namespace
