/*
 * Places a square picture by its distance from the top and right edges, and notes in lastDrawn
 * what a repaint showed.
 */
#include "match/screens/MiniMapGUI.h"

void MiniMapGUI::Awake() {
    offerset = kMargin;
}

MiniMapGUI::ScreenRect MiniMapGUI::DrawRect(int screenWidth) const {
    // With a width of 1920, size 256 and offset 10, x is 1654.
    return {static_cast<float>(screenWidth) - size - offerset, offerset, size, size};
}

void MiniMapGUI::OnGUI(GuiEvent event, int screenWidth) {
    if (event != GuiEvent::Repaint) return;
    lastDrawn = Drawn{miniMapTexture, miniMapMaterial, DrawRect(screenWidth)};
}
