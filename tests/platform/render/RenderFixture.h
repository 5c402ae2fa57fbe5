#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/render/Painter.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace rendertest {

constexpr std::uint32_t kBackground = 0x101010;

// A world drawn into an offscreen window: no display needed.
class RenderTest : public testsupport::WorldTest {
protected:
    RenderTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void Open(int width, int height) {
        ui_.reset();
        painter_.reset();
        window_.reset();
        std::string error;
        window_ = render::Window::Open("test", width, height, error);
        ASSERT_TRUE(window_) << error;
        painter_ = std::make_unique<render::Painter>(window_->renderer());
        ui_ = std::make_unique<render::UiRenderer>(window_->renderer(), *painter_);
    }
    // One frame drawn, not shown: the pixels stay readable.
    void Draw() {
        render::UiRenderer::FitScreen(world(), window_->width(), window_->height());
        painter_->Clear({0x10 / 255.0f, 0x10 / 255.0f, 0x10 / 255.0f, 1});
        ui_->Draw(world(), window_->height());
        rgb_ = window_->ReadRgb();
    }
    // A pixel of the last frame drawn (x from the left, y from the top) as 0xRRGGBB; 0 off the window.
    std::uint32_t Pixel(float x, float y) const {
        const int i = static_cast<int>(x), j = static_cast<int>(y);
        if (i < 0 || j < 0 || i >= window_->width() || j >= window_->height()) return 0;
        const size_t at =
            (static_cast<size_t>(j) * static_cast<size_t>(window_->width()) + static_cast<size_t>(i)) * 3;
        if (at + 2 >= rgb_.size()) return 0;
        return (std::uint32_t{rgb_[at]} << 16) | (std::uint32_t{rgb_[at + 1]} << 8) | rgb_[at + 2];
    }

    engine::GameObject* Canvas(const std::string& name, int order = 0) {
        engine::GameObject* go = world().CreateGameObject(name);
        go->AddComponent<ui::RectTransform>();
        go->AddComponent<ui::Canvas>()->set_sortingOrder(order);
        return go;
    }
    // An image of one colour, centred at an anchored position unless anchors and pivot are given.
    ui::Image* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                   engine::Vector2 pos, engine::Color colour, engine::Vector2 anchor = {0.5f, 0.5f}) {
        engine::GameObject* go = world().CreateGameObject(name, parent);
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->set_anchorMin(anchor);
        rt->set_anchorMax(anchor);
        rt->set_pivot(anchor);
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(pos);
        auto* image = go->AddComponent<ui::Image>();
        image->set_color(colour);
        return image;
    }

    std::vector<std::uint8_t> rgb_;
    std::unique_ptr<render::Window> window_;
    std::unique_ptr<render::Painter> painter_;
    std::unique_ptr<render::UiRenderer> ui_;
};

}  // namespace rendertest
