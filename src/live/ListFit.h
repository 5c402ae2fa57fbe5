#pragma once

#include "platform/engine/Component.h"

// Grows a scrolled list's content to hold its rows (never shorter than its view), keeping its top edge, so
// that its scroll view reaches the last row.
class ListFit : public engine::Component {
    ENGINE_CLASS(ListFit, engine::Component)

    // The content's height for its rows now: the rows' block, at least the view's height.
    float Fit();

protected:
    void LateUpdate() override { Fit(); }
};
