/*
 * Builds a walkable mesh from a layout's boxes with Recast and answers nearest-point, path and
 * movement queries on it with Detour. Build takes the boxes through triangles, voxels, regions,
 * contours and polygons, packs the result into one Detour tile and hands its bytes to Init; Load
 * gives existing bytes straight to Init. Init creates mesh_ and query_, which the queries use
 * without a test, so Build and Load return null when it fails. The queries first take their points
 * to a polygon through NearestPoly.
 */
#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <cstring>

#include "platform/engine/World.h"

namespace navigation {

namespace {

// Cell size and height of the voxel grid: fine enough for the narrow lanes between map blocks.
constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.2f;
// Polygons a path may cross; a longer walk ends at the last one reached (logged).
constexpr int kMaxPathPolys = 512;
// The most corner points one path returns; a path with more turns is cut off there.
constexpr int kMaxCorners = 128;
// Nodes of the search; enough for a path of kMaxPathPolys polygons.
constexpr int kQueryNodes = 4096;
// Detour's default filter admits a polygon only if it has at least one flag set, so walkable
// polygons carry this one and the rest carry 0.
constexpr unsigned short kWalkFlag = 1;
// How far from the mesh a point is still taken to it.
const float kSearchExtents[3] = {4.0f, 8.0f, 4.0f};
// A first look within a cell of the point, at the same heights. Detour takes a polygon right under the point
// (within climbing height) over any other and, among those, the first it meets; every such polygon lies in
// this box too, met in the same order, so when the first look finds one it is the wide search's answer.
const float kNearExtents[3] = {kCellSize, kSearchExtents[1], kCellSize};

// Triangle input for Recast: three floats per vertex, three indices per triangle and one area per
// triangle. Each box adds 8 vertices, 12 triangles and 12 areas, and `areas` has to stay a third
// as long as `tris`.
struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;

    // The top face gets `topArea`, the others none (only the top of a box is ever stood on).
    void AddBox(engine::Vector3 c, engine::Vector3 s, unsigned char topArea) {
        // The face table counts corners from 0 to 7, so its numbers are shifted by the vertices
        // already stored: the second box starts at 8.
        int base = static_cast<int>(verts.size() / 3);
        for (int i = 0; i < 8; ++i) {
            // `c` is the centre and `s` the full size, hence the half. With c.x = 10 and s.x = 4
            // the corners lie at x = 8 and x = 12.
            verts.push_back(c.x + ((i & 1) ? s.x : -s.x) * 0.5f);
            verts.push_back(c.y + ((i & 2) ? s.y : -s.y) * 0.5f);
            verts.push_back(c.z + ((i & 4) ? s.z : -s.z) * 0.5f);
        }
        // Corner i has +x for bit 0, +y for bit 1, +z for bit 2; the first face is the top.
        static const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 4, 6, 2},
                                        {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}};
        for (const auto& f : faces) {
            // Splits the four-cornered face along a diagonal: 2, 6, 7, 3 becomes the triangles
            // 2-6-7 and 2-7-3.
            int q[6] = {f[0], f[1], f[2], f[0], f[2], f[3]};
            for (int v : q) tris.push_back(base + v);
            // Compares addresses: `f` refers into the table, so this holds for its first row only.
            // The area is pushed twice because a face is two triangles.
            unsigned char area = &f == &faces[0] ? topArea : static_cast<unsigned char>(RC_NULL_AREA);
            areas.push_back(area);
            areas.push_back(area);
        }
    }
};

// Frees a Recast object with its matching function on whichever return Build takes. Copying is off
// because two owners would free the same object twice.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* x) : p(x) {}
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
};

// Recast and Detour take a point as float[3], so this relies on x, y and z lying next to each
// other as floats in Vector3.
const float* V(const engine::Vector3& v) {
    return &v.x;
}

// Detour's nearest polygon within kSearchExtents of `p`, found in the near box first when it holds the
// answer.
dtPolyRef NearestPoly(const dtNavMeshQuery& query, const dtNavMesh& mesh, const engine::Vector3& p,
                      engine::Vector3& nearest) {
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    bool over = false;
    if (dtStatusSucceed(query.findNearestPoly(V(p), kNearExtents, &filter, &ref, &nearest.x, &over)) && ref &&
        over) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        // The near polygon is accepted only when its height differs from the point's by no more
        // than the climb. With a climb of 0.4, a surface 0.3 below is taken at once, while one 0.6
        // below leads to the wide search, where another polygon may be closer.
        if (dtStatusSucceed(mesh.getTileAndPolyByRef(ref, &tile, &poly)) &&
            !(std::fabs(p.y - nearest.y) - tile->header->walkableClimb > 0))
            return ref;
    }
    ref = 0;
    // Starts afresh and drops the near result. A zero result means that no polygon was found, and
    // `nearest` must not be used then.
    if (dtStatusFailed(query.findNearestPoly(V(p), kSearchExtents, &filter, &ref, &nearest.x))) return 0;
    return ref;
}

}  // namespace

// The query points to the mesh, so it goes first. Both functions accept null, which an allocation
// that failed in Init leaves behind.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::shared_ptr<NavMesh> NavMesh::Build(const MapLayout& layout, std::string* error) {
    // Each failed step leaves through here, with the layout's name in the message and a null mesh
    // as the result.
    auto fail = [&](const char* what) {
        if (error) *error = "navigation mesh of " + layout.name + ": " + what;
        return std::shared_ptr<NavMesh>();
    };
    Geometry geo;
    const engine::Vector3 g = layout.groundCenter;
    // The ground slab, 1 unit thick below its top; obstacles are solid but nobody walks on them.
    geo.AddBox({g.x, g.y - 0.5f, g.z}, {layout.groundWidth, 1.0f, layout.groundDepth}, RC_WALKABLE_AREA);
    for (const auto& o : layout.obstacles) geo.AddBox(o.center, o.size, RC_NULL_AREA);

    rcConfig cfg{};
    cfg.cs = kCellSize;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    // Recast counts in whole voxels, so the rounding goes against the agent: height and radius up,
    // climb down. The defaults 2.0, 0.4 and 0.5 give 10, 2 and 2 cells; a radius of 0.6 would give
    // 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(layout.agent.height / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(layout.agent.climb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(layout.agent.radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas count cells of 0.25 by 0.25. An isolated region below 64 cells (4 square units) is
    // dropped, and one below 400 cells (25 square units) is merged into a neighbour where
    // possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour's own limit; dtCreateNavMeshData refuses polygons with more corners.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = 1.0f * cfg.ch;
    const int nverts = static_cast<int>(geo.verts.size() / 3);
    const int ntris = static_cast<int>(geo.tris.size() / 3);
    rcCalcBounds(geo.verts.data(), nverts, cfg.bmin, cfg.bmax);
    cfg.bmax[1] += layout.agent.height;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("no room for the height field");
    if (!rcRasterizeTriangles(&ctx, geo.verts.data(), nverts, geo.tris.data(), geo.areas.data(), ntris,
                              *solid, cfg.walkableClimb))
        return fail("the layout could not be rasterized");
    // Runs before the other two filters because it can make spans walkable, and those must still
    // pass the ledge and headroom checks.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    // Erosion has to come before the distance field and the regions. It pulls the walkable area
    // back from walls and edges by the agent's radius, so that paths can treat the agent as a
    // point.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("no walkable regions");
    Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return fail("no contours");
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("no polygons");
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("no detail mesh");
    // The steps above can succeed without yielding a polygon, for instance when erosion uses up a
    // very narrow ground.
    if (pmesh->npolys == 0) return fail("nothing is walkable");
    // Recast leaves the flags at 0; without this loop the query filter would turn every polygon
    // away.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour wants these in world units, not as the voxel counts in cfg. The climb ends up in the
    // tile header, where NearestPoly reads it.
    params.walkableHeight = layout.agent.height;
    params.walkableRadius = layout.agent.radius;
    params.walkableClimb = layout.agent.climb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("Detour refused the polygons");
    // The tile comes from Detour's allocator, so it is copied into the vector Init takes and then
    // released with dtFree.
    std::vector<uint8_t> bytes(data, data + size);
    dtFree(data);
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    if (!mesh->Init(std::move(bytes), error)) return nullptr;
    return mesh;
}

// The bytes must be a tile as Build makes it, stored by the same Detour data version.
std::shared_ptr<NavMesh> NavMesh::Load(const std::vector<uint8_t>& bytes, std::string* error) {
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    if (!mesh->Init(bytes, error)) return nullptr;
    return mesh;
}

bool NavMesh::Init(std::vector<uint8_t> bytes, std::string* error) {
    bytes_ = std::move(bytes);
    if (bytes_.size() < sizeof(dtMeshHeader)) {
        if (error) *error = "navigation mesh: too short";
        return false;
    }
    dtMeshHeader header;
    // Copied out instead of cast, because a byte buffer does not promise the header's alignment.
    // The length check above keeps this read inside the buffer.
    std::memcpy(&header, bytes_.data(), sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        if (error) *error = "navigation mesh: not a mesh of this version";
        return false;
    }
    // Detour keeps working on its own copy of the tile.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes_.size()), DT_ALLOC_PERM));
    std::memcpy(data, bytes_.data(), bytes_.size());
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    // With DT_TILE_FREE_DATA a mesh that was set up successfully owns `data` and frees it along
    // with itself; bytes_ remains a separate copy.
    if (!mesh_ || !query_ ||
        dtStatusFailed(mesh_->init(data, static_cast<int>(bytes_.size()), DT_TILE_FREE_DATA))) {
        if (mesh_ && !mesh_->getMaxTiles()) dtFree(data);
        if (error) *error = "navigation mesh: Detour could not read it";
        return false;
    }
    // Needs the finished mesh, since the query keeps a pointer to it and searches there.
    if (dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        if (error) *error = "navigation mesh: no search memory";
        return false;
    }
    return true;
}

std::optional<engine::Vector3> NavMesh::ClosestPoint(engine::Vector3 p) const {
    auto spot = NearestSpot(p);
    if (!spot) return std::nullopt;
    return spot->point;
}

// Returns the polygon along with the point, so a caller with a fixed goal can look it up once and
// pass it to FindPathToSpot repeatedly. The polygon number means something only to this mesh.
std::optional<NavMesh::Spot> NavMesh::NearestSpot(engine::Vector3 p) const {
    engine::Vector3 nearest;
    const dtPolyRef ref = NearestPoly(*query_, *mesh_, p, nearest);
    if (!ref) return std::nullopt;
    return Spot{ref, nearest};
}

std::vector<engine::Vector3> NavMesh::FindPath(engine::Vector3 from, engine::Vector3 to) const {
    return FindPathToSpot(from, NearestSpot(to));
}

// Finds the chain of polygons from start to goal, then reduces it to the corners of the
// straightest walk through it. The result is empty when `from` is off the mesh, and just the start
// point on the mesh when there is no goal or the search fails. An unreachable goal gives a path to
// the nearest place the search got to.
std::vector<engine::Vector3> NavMesh::FindPathToSpot(engine::Vector3 from,
                                                     const std::optional<Spot>& to) const {
    dtQueryFilter filter;
    engine::Vector3 start;
    const dtPolyRef startRef = NearestPoly(*query_, *mesh_, from, start);
    if (!startRef) return {};
    if (!to) return {start};
    const auto endRef = static_cast<dtPolyRef>(to->polygon);
    engine::Vector3 end = to->point;
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    dtStatus st =
        query_->findPath(startRef, endRef, V(start), V(end), &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return {start};
    // This is a detail bit on a status that still counts as success, so `polys` holds a usable
    // first part of the path.
    if (st & DT_BUFFER_TOO_SMALL) {
        if (auto* w = engine::World::Current())
            w->console().Warning(
                "Navigation: a path crosses more than " + std::to_string(kMaxPathPolys) +
                " polygons; the agent walks to the last one reached and searches again from there");
    }
    // A partial path ends at the point of its last polygon nearest the goal.
    if (polys[npolys - 1] != endRef) query_->closestPointOnPoly(polys[npolys - 1], V(end), &end.x, nullptr);
    // Three floats per corner, x, y and z in turn.
    float corners[kMaxCorners * 3];
    int ncorners = 0;
    // `end` must lie on the last polygon of `polys`, which the step above ensures for a partial
    // path.
    query_->findStraightPath(V(start), V(end), polys, npolys, corners, nullptr, nullptr, &ncorners,
                             kMaxCorners);
    std::vector<engine::Vector3> out;
    out.reserve(static_cast<size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i)
        out.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    return out;
}

// Moves from `from` towards `to` without leaving the mesh, sliding along its borders where they
// are in the way. A start that is off the mesh comes back unchanged.
engine::Vector3 NavMesh::MoveAlongSurface(engine::Vector3 from, engine::Vector3 to) const {
    dtQueryFilter filter;
    engine::Vector3 start;
    const dtPolyRef startRef = NearestPoly(*query_, *mesh_, from, start);
    if (!startRef) return from;
    constexpr int kMaxVisited = 16;
    dtPolyRef visited[kMaxVisited];
    int nvisited = 0;
    engine::Vector3 result = start;
    query_->moveAlongSurface(startRef, V(start), V(to), &filter, &result.x, visited, &nvisited, kMaxVisited);
    // moveAlongSurface does not fit the result's height to the surface, so it is read from the
    // last polygon recorded. If that fails, the height stays as the move left it.
    if (nvisited > 0) {
        float h = result.y;
        if (dtStatusSucceed(query_->getPolyHeight(visited[nvisited - 1], V(result), &h))) result.y = h;
    }
    return result;
}

}  // namespace navigation
