/*
 * Recolours each vertex by its height between the mesh's lowest and highest points, then rebuilds
 * the mesh from those triangles.
 */
#include "core/ui/GradientStyle.h"

#include <algorithm>
#include <vector>

#include "platform/ui/VertexHelper.h"

void GradientStyle::ModifyMesh(ui::VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    std::vector<ui::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    float lowest = stream.front().position.y, highest = lowest;
    for (const ui::UIVertex& v : stream) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    float height = highest - lowest;
    // With y from -10 to 30, a vertex at 0 gets 10 / 40 = 0.25, a quarter of the way to topColor.
    for (ui::UIVertex& v : stream)
        v.color =
            ui::Color32::Lerp(bottomColor, topColor, height > 0 ? (v.position.y - lowest) / height : 0.0f);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}
