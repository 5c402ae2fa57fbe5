#pragma once

#include <vector>

#include "platform/ui/UIVertex.h"

namespace ui {

// The mesh of a graphic while it is built: vertices and triangles by index. Mesh effects read it as a
// triangle stream (three vertices per triangle) and may put a new stream in its place.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void Clear();

    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddTriangle(int a, int b, int c);
    // Four corners in order, two triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const UIVertex (&corners)[4]);
    void PopulateUIVertex(UIVertex& v, int i) const;
    void SetUIVertex(const UIVertex& v, int i);

    // The triangles expanded, three vertices each.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces nothing: appends the stream's vertices with one triangle per three of them.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace ui
