#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"

// Draws the minimap picture, rendered elsewhere into a texture, in the top right corner of the screen.
class MiniMapGUI : public engine::Component {
    ENGINE_CLASS(MiniMapGUI, engine::Component)

public:
    // The events of the immediate-mode interface pass; only a repaint draws.
    enum class GuiEvent { Layout, Repaint, Input };

    // A screen rectangle in pixels, measured from the top left.
    struct ScreenRect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    // What a repaint drew.
    struct Drawn {
        std::string texture;
        std::string material;
        ScreenRect rect;
    };

    static constexpr float kMargin = 10;

    std::string miniMapTexture;
    std::string miniMapMaterial;
    float offerset = kMargin;
    float size = 256;
    std::optional<Drawn> lastDrawn;

    // One event of the pass, on a screen of that width.
    void OnGUI(GuiEvent event, int screenWidth);
    ScreenRect DrawRect(int screenWidth) const;

protected:
    void Awake() override;
};
