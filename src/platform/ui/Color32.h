#pragma once

#include <cmath>
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace ui {

// A colour in RGBA bytes, as vertex colours are kept.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    static Color32 FromColor(engine::Color c) {
        auto byte = [](float v) {
            return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Each channel blended by t clamped to 0..1, truncated to a byte.
    static Color32 Lerp(Color32 from, Color32 to, float t) {
        t = engine::Mathf::Clamp01(t);
        auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
        return {ch(from.r, to.r), ch(from.g, to.g), ch(from.b, to.b), ch(from.a, to.a)};
    }
};

}  // namespace ui
