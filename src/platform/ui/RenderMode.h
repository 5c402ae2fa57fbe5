#pragma once

namespace ui {

// How a canvas is drawn.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

}  // namespace ui
