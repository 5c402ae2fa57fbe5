#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

// Fits a grid's rectangle to its number of cells, never below its size at creation, keeping its top-left
// corner where it was at creation.
class DynamicGridLayoutSize : public engine::Component {
    ENGINE_CLASS(DynamicGridLayoutSize, engine::Component)

    engine::Ref<ui::RectTransform> rectTransform;
    engine::Ref<ui::GridLayoutGroup> gridLayoutGroup;
    engine::Vector2 offerSizeSet;

    // -1 counts the object's children.
    void Set(int childCount);
    engine::Vector2 GetContentSize(int childCount);

protected:
    void Awake() override;
    void Start() override { Set(-1); }

private:
    engine::Vector2 contentSize;
    engine::Vector2 firstSize;
    engine::Vector2 firstPoisition;
};
