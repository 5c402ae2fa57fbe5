#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace engine {
class World;
}

namespace ui {

// Turns the pointer (engine::Input) into UI events, once per frame, at the start of the updates pass (its
// execution order is the lowest of the game). One per world, on a kept object "EventSystem" made when the
// first canvas is enabled.
//
// A press goes to the top-most graphic under the pointer that is a raycast target: higher canvas sorting
// order first, then later in the hierarchy. Graphics whose own or parents' raycast filters refuse the point
// are skipped, so the press goes to what lies behind them. The event then goes to the first object from the
// hit one upwards that has a handler for it:
// - down: pointer down to the down handler; the press belongs to it, or, when there is none, to the click
//   handler;
// - while held: enter and exit as the pointer moves between objects; once it has moved more than
//   dragThreshold pixels from where it went down, begin drag, then drag each frame it moves. A drag taken by
//   another object than the press's (a list scrolled from a button in it) ends the press: it gets pointer
//   up and no click.
// - up: pointer up to the press's object; a click when the object under the pointer has the same click
//   handler as the press (a press and a release over the same widget, in two frames); end drag; exit.
// Pointer enter and exit follow a finger: enter at the press, exit at the release; a lifted pointer hovers
// nothing.
class EventSystem : public engine::Component {
    ENGINE_CLASS(EventSystem, engine::Component)

    static constexpr int kExecutionOrder = -32000;
    int ExecutionOrder() const override { return kExecutionOrder; }

    // The world's event system, made when missing.
    static EventSystem& Of(engine::World& world);

    // Every raycast-target graphic under the point that is drawn and accepted by its filters, top-most first.
    static std::vector<RaycastResult> RaycastAll(engine::World& world, engine::Vector2 screenPoint);
    // The one a press there reaches; invalid when none.
    static RaycastResult Raycast(engine::World& world, engine::Vector2 screenPoint);

    // The first object from `go` upwards with an active, enabled component implementing T.
    template <class T>
    static engine::GameObject* GetEventHandler(engine::GameObject* go);
    // Runs `fn(T&)` on every active, enabled component of `go` implementing T; false when there is none.
    template <class T, class F>
    static bool Execute(engine::GameObject* go, F&& fn);
    // Execute on GetEventHandler's object; answers that object.
    template <class T, class F>
    static engine::GameObject* ExecuteHierarchy(engine::GameObject* go, F&& fn);

    float dragThreshold = 10;

    // The pointer as the handlers see it; meaningful while pressed().
    const PointerEventData& pointer() const { return data_; }
    bool pressed() const { return pressed_; }

    // One frame of pointer events (Update runs it).
    void Process();

protected:
    void Update() override { Process(); }

private:
    void HandleEnterExit(engine::GameObject* target);

    PointerEventData data_;
    bool pressed_ = false;
};

template <class T>
engine::GameObject* EventSystem::GetEventHandler(engine::GameObject* go) {
    for (engine::GameObject* g = go; g; g = g->parent()) {
        if (!g->activeInHierarchy() || g->IsDestroyed()) continue;
        for (engine::Component* c : g->GetComponents<engine::Component>())
            if (c->isActiveAndEnabled() && dynamic_cast<T*>(c)) return g;
    }
    return nullptr;
}

template <class T, class F>
bool EventSystem::Execute(engine::GameObject* go, F&& fn) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    std::vector<engine::Ref<engine::Component>> handlers;
    for (engine::Component* c : go->GetComponents<engine::Component>())
        if (c->isActiveAndEnabled() && dynamic_cast<T*>(c)) handlers.emplace_back(c);
    for (auto& h : handlers)
        if (engine::Component* c = h.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<T*>(c));
    return !handlers.empty();
}

template <class T, class F>
engine::GameObject* EventSystem::ExecuteHierarchy(engine::GameObject* go, F&& fn) {
    engine::GameObject* h = GetEventHandler<T>(go);
    if (h) Execute<T>(h, std::forward<F>(fn));
    return h;
}

}  // namespace ui
