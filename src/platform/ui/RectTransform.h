#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace ui {

class Canvas;

// The rectangle of a UI element, kept beside its transform. The transform's local position stays the one
// truth for where the element is; the anchored position is read and written through it: the local position
// is the anchored position plus the anchor reference point (the anchors spread by the pivot) in the parent's
// rectangle (so a parent that changes size does not move its children's local positions). The size is
// sizeDelta plus the anchors' spread of the parent's size. A root canvas's own rectangle is the canvas size,
// centred on it.
class RectTransform : public engine::Component {
    ENGINE_CLASS(RectTransform, engine::Component)

    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's rectangle, added when it has none.
    static RectTransform* Of(engine::GameObject* go);

    engine::Vector2 anchorMin() const { return anchorMin_; }
    engine::Vector2 anchorMax() const { return anchorMax_; }
    engine::Vector2 pivot() const { return pivot_; }
    engine::Vector2 sizeDelta() const { return sizeDelta_; }
    // Changing the anchors or the pivot keeps the anchored position (so the element moves), as on the phone.
    void set_anchorMin(engine::Vector2 v);
    void set_anchorMax(engine::Vector2 v);
    void set_pivot(engine::Vector2 v);
    void set_sizeDelta(engine::Vector2 v) { sizeDelta_ = v; }

    engine::Vector2 anchoredPosition() const;
    void set_anchoredPosition(engine::Vector2 p);
    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    engine::Vector2 size() const { return rect().size(); }
    // Sets sizeDelta so that the size along the axis becomes `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors 0..1, no size delta, centred.
    void Stretch();

    // The nearest canvas of this element or its parents, and the top-most one.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;
    // Corners in screen pixels (y up): bottom-left, top-left, top-right, bottom-right. False when the
    // element is not under a canvas that is drawn in screen space.
    bool GetScreenCorners(std::array<engine::Vector2, 4>& out) const;
    // The bounding box of the corners; empty when not on screen.
    Rect screenRect() const;
    bool ContainsScreenPoint(engine::Vector2 p) const;

private:
    engine::Vector2 ParentSize() const;
    engine::Vector2 AnchorReference() const;

    engine::Vector2 anchorMin_{0.5f, 0.5f};
    engine::Vector2 anchorMax_{0.5f, 0.5f};
    engine::Vector2 pivot_{0.5f, 0.5f};
    engine::Vector2 sizeDelta_{100, 100};
};

}  // namespace ui
