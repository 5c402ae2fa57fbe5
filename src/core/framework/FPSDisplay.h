#pragma once

#include <functional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/WorldLocal.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

// The frame-rate overlay: one yellow line of the immediate-mode overlay.
class FPSDisplay : public engine::Component {
    ENGINE_CLASS(FPSDisplay, engine::Component)

    // What the immediate-mode overlay draws on each redraw.
    struct Label {
        ui::Rect rect;
        int fontSize = 0;
        ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
        engine::Color color;
        std::string text;
    };

    float deltaTime = 0;

    // The realtime service's current round-trip time in milliseconds, set by its client; while unset the
    // line shows the frame rate alone.
    static engine::WorldLocal<std::function<int()>> roundTripTime;

    // The label for the world's screen size (the terminal screen draws its text as one overlay line).
    Label OnGUI() const;

protected:
    void Update() override;
};
