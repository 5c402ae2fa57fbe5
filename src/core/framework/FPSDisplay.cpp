#include "core/framework/FPSDisplay.h"

#include <cmath>
#include <limits>

#include "platform/engine/World.h"

engine::WorldLocal<std::function<int()>> FPSDisplay::roundTripTime;

namespace {

// The number with `decimals` places, halves away from zero.
std::string Fixed(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    double scale = std::pow(10.0, decimals);
    double r = std::round(std::fabs(v) * scale);
    if (r > static_cast<double>(std::numeric_limits<long long>::max())) return std::to_string(v);
    long long n = static_cast<long long>(r);
    std::string digits = std::to_string(n / static_cast<long long>(scale));
    if (decimals > 0) {
        std::string frac = std::to_string(n % static_cast<long long>(scale));
        digits += "." + std::string(decimals - frac.size(), '0') + frac;
    }
    return (v < 0 && n != 0 ? "-" : "") + digits;
}

}  // namespace

void FPSDisplay::Update() {
    // It measures frames, so it reads the real frame time, also while the game is paused.
    deltaTime += (world().time().unscaledDeltaTime - deltaTime) * 0.1f;
}

FPSDisplay::Label FPSDisplay::OnGUI() const {
    const engine::DeviceSettings& device = world().device();
    int w = device.screenWidth;
    int h = device.screenHeight;
    Label label;
    label.rect = ui::Rect(0, static_cast<float>(h) - 0.05f * static_cast<float>(h), static_cast<float>(w),
                          static_cast<float>(h * 2 / 100));
    label.alignment = ui::TextAnchor::UpperLeft;
    label.fontSize = h * 2 / 50;
    label.color = engine::Color(1.0f, 0.92f, 0.016f, 1.0f);
    float msec = deltaTime * 1000.0f;
    double fps =
        deltaTime != 0 ? 1.0 / static_cast<double>(deltaTime) : std::numeric_limits<double>::infinity();
    label.text = Fixed(msec, 1) + " ms (" + Fixed(fps, 0) + " fps)";
    if (const std::function<int()>& rtt = roundTripTime.Get()) label.text += " - " + std::to_string(rtt());
    return label;
}
