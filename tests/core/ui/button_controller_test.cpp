// Buttons: touch messages on collider buttons, pointer events on UI ones, the pressed look and blocking.
#include "core/ui/ButtonController.h"

#include <gtest/gtest.h>

#include "TouchTestScene.h"
#include "core/framework/AudioController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRenderer.h"

using namespace engine;

namespace {

class ButtonControllerTest : public touchtest::TouchScene {
protected:
    // A collider button at (x, 0) whose graphic is a child with a sprite renderer.
    ButtonController* ColliderButton(const std::string& name, float x = 0, const std::string& tag = "") {
        GameObject* go = world().CreateGameObject(name);
        go->transform()->set_position({x, 0, 0});
        if (!tag.empty()) go->set_tag(tag);
        go->AddComponent<BoxCollider2D>();
        GameObject* graphic = world().CreateGameObject("Graphic", go);
        graphic->transform()->set_localScale({2, 2, 2});
        graphic->AddComponent<ui::SpriteRenderer>();
        World::BuildScope scope(world());  // fields set before the creation step, as a template does
        auto* b = go->AddComponent<ButtonController>();
        b->targetGraphic = graphic;
        b->onClick.Add([this, name] { clicks.push_back(name); });
        return b;
    }
    size_t ClickSounds() {
        AudioSource* s = AudioController::Instance()->audioSource_OneShot.get();
        size_t n = 0;
        for (auto& shot : s->playLog()) n += shot.clip == "Audio/Sounds/snd_click";
        return n;
    }
    Vector3 Scale(ButtonController* b) { return b->targetGraphic->transform()->localScale(); }
    std::vector<std::string> clicks;
};

TEST_F(ButtonControllerTest, AColliderButtonClicksOnTouchInAndShrinksWhileHeld) {
    ButtonController* b = ColliderButton("Play");
    input().Press(Screen(0, 0));
    Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_EQ(ClickSounds(), 1u);
    EXPECT_FLOAT_EQ(Scale(b).x, 1.8f);
    Step(3);
    EXPECT_FLOAT_EQ(Scale(b).x, 1.8f);
    // Lifted elsewhere: stays shrunk until a release over it.
    input().Move(Screen(3, 3));
    input().Release();
    Step(2);
    EXPECT_FLOAT_EQ(Scale(b).x, 1.8f);
    Tap(Screen(0, 0));
    EXPECT_FLOAT_EQ(Scale(b).x, 2.0f);
    EXPECT_EQ(clicks.size(), 2u);

    b->clickSound = false;
    b->Enable(false);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks.size(), 2u);
    b->Enable(true);
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_EQ(ClickSounds(), 2u);
}

TEST_F(ButtonControllerTest, EveryEffectButScaleTintsWithTheClickColour) {
    for (auto effect : {ButtonController::ClickEffect::None, ButtonController::ClickEffect::Color}) {
        ButtonController* b = ColliderButton("Tint");
        b->clickEffect = effect;
        auto* sr = b->targetGraphic->GetComponent<ui::SpriteRenderer>();
        input().Press(Screen(0, 0));
        Step();
        EXPECT_EQ(sr->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
        EXPECT_FLOAT_EQ(Scale(b).x, 2.0f);
        input().Release();
        Step();
        EXPECT_EQ(sr->color(), Color::white());
        b->gameObject()->SetActive(false);
    }
}

TEST_F(ButtonControllerTest, UnderABlockerNothingReactsNotEvenCanNotBeBlockTouch) {
    ButtonController* plain = ColliderButton("Plain", 0);
    ButtonController* unblockable = ColliderButton("Unblockable", 3, "CanNotBeBlockTouch");
    unblockable->gameObject()->AddComponent<touchtest::Recorder>()->log = &messages;
    TouchController::BlockTouch(true);
    Tap(Screen(0, 0));
    Tap(Screen(3, 0));
    // The unblockable one gets its messages and still ignores them.
    EXPECT_EQ(messages, (std::vector<std::string>{"Unblockable:OnTouching", "Unblockable:OnTouchIn",
                                                  "Unblockable:OnTouchUp"}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(Scale(plain).x, 2.0f);
    EXPECT_FLOAT_EQ(Scale(unblockable).x, 2.0f);
    EXPECT_TRUE(unblockable->isHasBlockTouch());

    TouchController::BlockTouch(false);
    Step();
    Tap(Screen(3, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Unblockable"});
}

TEST_F(ButtonControllerTest, AUIButtonFollowsPointerEventsAndClicksOnRelease) {
    GameObject* canvas = world().CreateGameObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* go = world().CreateGameObject("Shop", canvas);
    auto* image = go->AddComponent<ui::Image>();
    ui::RectTransform::Of(go)->set_sizeDelta({200, 100});
    {
        World::BuildScope scope(world());
        auto* b = go->AddComponent<ButtonController>();
        b->targetGraphic = go;
        b->clickEffect = ButtonController::ClickEffect::Color;
        b->onClick.Add([&] { clicks.push_back("Shop"); });
    }

    input().Press({640, 360});
    Step();
    EXPECT_TRUE(clicks.empty());  // a UI button clicks on release
    EXPECT_EQ(image->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    input().Release();
    Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"Shop"});
    EXPECT_EQ(image->color(), Color::white());

    // The pointer events come through, but a blocker under the pointer makes the button ignore them.
    TouchController::BlockTouch(true);
    Tap({640, 360});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(image->color(), Color::white());
}

}  // namespace
