/*
 * Builds an indexed mesh and converts it to and from a flat triangle stream.
 */
#include "platform/ui/VertexHelper.h"

namespace ui {

void VertexHelper::Clear() {
    verts_.clear();
    indices_.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddQuad(const UIVertex (&corners)[4]) {
    // Indices are relative to the whole mesh: with 4 vertices present, the quad adds (4, 5, 6) and
    // (6, 7, 4).
    int start = currentVertCount();
    for (const UIVertex& v : corners) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int i) const {
    // An index out of range leaves v as it was.
    if (i >= 0 && i < currentVertCount()) v = verts_[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int i) {
    if (i >= 0 && i < currentVertCount()) verts_[static_cast<size_t>(i)] = v;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    // Old content is dropped, and shared vertices are repeated: a quad's 4 become 6.
    stream.clear();
    for (int i : indices_)
        if (i >= 0 && i < currentVertCount()) stream.push_back(verts_[static_cast<size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    int start = currentVertCount();
    for (const UIVertex& v : stream) AddVert(v);
    // Leftover vertices get no triangle: 7 vertices make 2 triangles. Call Clear first to replace
    // the mesh.
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3)
        AddTriangle(start + i, start + i + 1, start + i + 2);
}

}  // namespace ui
