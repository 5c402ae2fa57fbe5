#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace ui {

class RectTransform;

// A scroll view: dragging moves its content along the allowed axes; released, the content keeps moving
// with its velocity, which decays by decelerationRate per second (inertia). The velocity is measured in
// content units per second of real time while dragging. Elastic and Clamped keep the content covering the
// viewport (Elastic without the overshoot); Unrestricted lets it go anywhere. It moves and measures in its
// late update, after the frame's updates have read the velocity.
class ScrollRect : public engine::Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_CLASS(ScrollRect, engine::Component)

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    engine::Ref<RectTransform> content;
    // The visible area; this object's own rectangle when not set.
    engine::Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;

    engine::Vector2 velocity() const { return velocity_; }
    void set_velocity(engine::Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = {}; }
    // The visible area: the viewport, else this object's rectangle.
    RectTransform* viewRect() { return View(); }
    // The content's anchored position changed (by drag, inertia or clamping).
    engine::Event<engine::Vector2> onValueChanged;

    // Scrolls every scroll view that holds the object in its content, as little as it takes to bring the
    // object into its view (a finger dragging the list to it first); whether anything moved.
    static bool ScrollIntoView(engine::GameObject* target);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View();
    // Screen pixels per content unit.
    float ScreenScale();
    // The content position moved back so that it covers the view, for the bounded movement types.
    engine::Vector2 Clamped(engine::Vector2 pos);
    void SetContentPosition(engine::Vector2 pos);

    engine::Vector2 velocity_;
    bool dragging_ = false;
    engine::Vector2 pointerStart_;
    engine::Vector2 contentStart_;
    engine::Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace ui
