// Which widget a press reaches, and the pointer events it gets: down, up, click, enter, exit and drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"

using engine::GameObject;
using engine::Vector2;
using namespace uitest;

namespace {

std::vector<std::string>* g_events = nullptr;

// Records every pointer event it takes, with its object's name.
class Recorder : public engine::Component,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IPointerClickHandler,
                 public ui::IPointerEnterHandler,
                 public ui::IPointerExitHandler {
    ENGINE_CLASS(Recorder, engine::Component)
    void Note(const std::string& what) { g_events->push_back(what + ":" + name()); }
    void OnPointerDown(ui::PointerEventData&) override { Note("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Note("up"); }
    void OnPointerClick(ui::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(ui::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Note("exit"); }
};

class Dragger : public engine::Component,
                public ui::IBeginDragHandler,
                public ui::IDragHandler,
                public ui::IEndDragHandler {
    ENGINE_CLASS(Dragger, engine::Component)
    void OnBeginDrag(ui::PointerEventData& e) override {
        g_events->push_back("begin@" + std::to_string(int(e.position.x)));
    }
    void OnDrag(ui::PointerEventData& e) override {
        g_events->push_back("drag@" + std::to_string(int(e.position.x)));
    }
    void OnEndDrag(ui::PointerEventData&) override { g_events->push_back("end"); }
};

class Refuse : public engine::Component, public ui::ICanvasRaycastFilter {
    ENGINE_CLASS(Refuse, engine::Component)
    bool IsRaycastLocationValid(Vector2, engine::Camera*) override { return false; }
};

class EventSystemTest : public testsupport::WorldTest {
protected:
    EventSystemTest() { g_events = &events; }
    ~EventSystemTest() override { g_events = nullptr; }
    engine::Input& in() { return engine::Input::Of(world()); }
    std::string Top(Vector2 p) {
        ui::RaycastResult r = ui::EventSystem::Raycast(world(), p);
        return r.isValid() ? r.gameObject->name() : "none";
    }
    std::vector<std::string> events;
};

TEST_F(EventSystemTest, TopMostIsHigherSortingOrderThenLaterInTheHierarchy) {
    GameObject* low = MakeCanvas(world(), "Low", 0);
    GameObject* high = MakeCanvas(world(), "High", 5);
    MakePanel(world(), "UnderHigh", high, {100, 100}, {0, 0});
    GameObject* first = MakePanel(world(), "First", low, {400, 400});
    MakePanel(world(), "Second", low, {200, 200}, {150, 0});
    EXPECT_EQ(Top(Screen({0, 0})), "UnderHigh");  // created first, but its canvas sorts higher
    EXPECT_EQ(Top(Screen({150, 0})), "Second");   // later sibling on top
    EXPECT_EQ(Top(Screen({-150, 0})), "First");
    EXPECT_EQ(Top(Screen({600, 0})), "none");  // a canvas without a graphic takes no press

    // A child is drawn after its parent; moving the parent last puts its whole tree on top.
    MakePanel(world(), "Child", first, {50, 50}, {150, 0});
    EXPECT_EQ(Top(Screen({150, 0})), "Second");
    first->transform()->SetAsLastSibling();
    EXPECT_EQ(Top(Screen({150, 0})), "Child");

    // Several hits come top-most first.
    auto all = ui::EventSystem::RaycastAll(world(), Screen({0, 0}));
    std::vector<std::string> names;
    for (auto& r : all) names.push_back(r.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"UnderHigh", "First"}));
}

TEST_F(EventSystemTest, WhatIsNotHitPassesThePressToWhatLiesBehind) {
    GameObject* canvas = MakeCanvas(world(), "Canvas");
    MakePanel(world(), "Back", canvas, {400, 400});
    GameObject* front = MakePanel(world(), "Front", canvas, {400, 400});
    EXPECT_EQ(Top(Screen({0, 0})), "Front");

    struct Case {
        const char* what;
        std::function<void()> make, undo;
    };
    std::vector<Case> cases = {
        {"not a raycast target", [&] { front->GetComponent<ui::Image>()->set_raycastTarget(false); },
         [&] { front->GetComponent<ui::Image>()->set_raycastTarget(true); }},
        {"graphic disabled", [&] { front->GetComponent<ui::Image>()->set_enabled(false); },
         [&] { front->GetComponent<ui::Image>()->set_enabled(true); }},
        {"object inactive", [&] { front->SetActive(false); }, [&] { front->SetActive(true); }},
        {"refused by a filter", [&] { front->AddComponent<Refuse>(); },
         [&] { front->GetComponent<Refuse>()->set_enabled(false); }},
    };
    for (auto& c : cases) {
        c.make();
        EXPECT_EQ(Top(Screen({0, 0})), "Back") << c.what;
        c.undo();
        EXPECT_EQ(Top(Screen({0, 0})), "Front") << c.what;
    }

    // A filter on a parent (a mask) refuses for everything under it; a disabled canvas hides its tree.
    GameObject* view = MakePanel(world(), "View", canvas, {100, 100}, {0, 0}, false);
    view->AddComponent<ui::Mask>();
    MakePanel(world(), "Row", view, {300, 50}, {0, 0});
    EXPECT_EQ(Top(Screen({0, 0})), "Row");
    EXPECT_EQ(Top(Screen({120, 0})), "Front");
    canvas->GetComponent<ui::Canvas>()->set_enabled(false);
    EXPECT_EQ(Top(Screen({0, 0})), "none");
}

TEST_F(EventSystemTest, ClickIsAPressAndAReleaseOnTheSameWidgetInTwoFrames) {
    GameObject* canvas = MakeCanvas(world(), "Canvas");
    GameObject* a = MakePanel(world(), "A", canvas, {100, 100}, {-200, 0});
    GameObject* b = MakePanel(world(), "B", canvas, {100, 100}, {200, 0});
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    Step();  // the event system starts

    in().Press(Screen({-200, 0}));
    in().Release();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter:A", "down:A"}));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter:A", "down:A", "up:A", "click:A", "exit:A"}));

    // Pressed on A, moved to B and lifted there: A gets its up, nobody a click; enter and exit follow.
    events.clear();
    in().Press(Screen({-200, 0}));
    Step();
    in().Move(Screen({200, 0}));
    Step();
    in().Release();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter:A", "down:A", "exit:A", "enter:B", "up:A", "exit:B"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandlerUpTheTree) {
    GameObject* canvas = MakeCanvas(world(), "Canvas");
    GameObject* button = MakePanel(world(), "Button", canvas, {200, 100});
    auto* b = button->AddComponent<ui::Button>();
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    GameObject* label = MakePanel(world(), "Label", button, {200, 100}, {}, false);
    label->AddComponent<ui::Text>();  // the label is hit, the button takes it
    Step();
    in().Press(Screen({0, 0}));
    in().Release();
    Step(2);
    EXPECT_EQ(clicks, 1);
    // Not interactable: no click.
    b->set_interactable(false);
    in().Press(Screen({0, 0}));
    in().Release();
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndADragOfAnotherObjectCancelsTheClick) {
    GameObject* canvas = MakeCanvas(world(), "Canvas");
    GameObject* list = MakePanel(world(), "List", canvas, {600, 200});
    list->AddComponent<Dragger>();
    GameObject* row = MakePanel(world(), "Row", list, {100, 100});
    row->AddComponent<Recorder>();
    Step();

    in().Press(Screen({0, 0}));
    Step();
    in().Move(Screen({8, 0}));  // within the threshold: no drag yet
    Step();
    in().Move(Screen({30, 0}));
    Step();
    in().Move(Screen({60, 0}));
    Step();
    Step();  // no move, no drag event
    in().Release();
    Step();
    // The list's drag ends the row's press: up at once, no click; the row is left on the way.
    EXPECT_EQ(events, (std::vector<std::string>{"enter:Row", "down:Row", "begin@670", "up:Row", "drag@670",
                                                "exit:Row", "drag@700", "end"}));
}

}  // namespace
