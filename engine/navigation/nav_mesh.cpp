/*
 * Turns triangle geometry into a polygon mesh with Recast and answers path queries on it with
 * Detour. Pieces are collected in one shared vertex and triangle list; Bake rasterises them into
 * columns of solid spans, filters and erodes the walkable tops, traces them into polygons and
 * packs those for the query object. FindPath and IsOnMesh snap their points to that mesh first.
 * Bake drops the old mesh before it starts and installs the new one as its last step, so after a
 * failure the object is empty and queries find nothing.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// Set on walkable polygons and asked for by the query filter; a polygon without it is never
// crossed.
constexpr unsigned short kWalkableFlag = 1;
// Sizes the corridor and corner arrays on FindPath's stack. A route through more polygons than
// this is cut off before its end and reported as unreachable.
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxQueryNodes = 8192;

// Recast's objects have to go back through its own free functions; as deleters, these also cover
// the early returns in Bake.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, HeightfieldDeleter>;

void ToFloats(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 FromFloats(const float* v) { return {v[0], v[1], v[2]}; }

// One piece's vertices as the library's flat array, and its triangles'
// area ids by slope.
struct PieceArrays {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    Vector3 min{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    Vector3 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
};

// Gives each triangle three vertices of its own, so the indices simply count up and the piece
// stands apart from the shared list. The bounds are gathered on the way.
PieceArrays ArraysOf(const NavMeshGeometry& geometry, const NavMeshGeometry::Piece& piece, float minUpCosine) {
    PieceArrays out;
    for (int t = piece.firstTriangle; t < piece.firstTriangle + piece.triangleCount; ++t) {
        Vector3 corner[3];
        for (int k = 0; k < 3; ++k) {
            corner[k] = geometry.vertices[static_cast<size_t>(geometry.triangles[static_cast<size_t>(3 * t + k)])];
            out.min = Vector3::Min(out.min, corner[k]);
            out.max = Vector3::Max(out.max, corner[k]);
            out.triangles.push_back(static_cast<int>(out.vertices.size() / 3));
            out.vertices.insert(out.vertices.end(), {corner[k].x, corner[k].y, corner[k].z});
        }
        const Vector3 normal = Vector3::Cross(corner[1] - corner[0], corner[2] - corner[0]);
        const float length = normal.Magnitude();
        // The winding decides which way is up, so a floor wound to face down is not walkable. At a
        // 45 degree limit the unit normal's y must be at least 0.707. A triangle with no area
        // fails the length test before the division.
        const bool walkable = length > 0.0f && normal.y / length >= minUpCosine;
        // Triangles that are too steep stay in with the null area, so they still block as
        // obstacles.
        out.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    return out;
}

// A solid fills each column it covers, from its lowest to its highest
// point, with the area of its top: rasterised alone on the main grid's
// cells, then added column by column.
void AddSolid(rcContext& ctx, rcHeightfield& field, const PieceArrays& piece, int mergeThreshold) {
    const float cs = field.cs;
    // The cells the piece touches, clamped to the grid: with 0.5 m cells, a piece starting 2.3 m
    // in begins in cell 4. For a piece wholly outside, the first cell lies past the last.
    const int x0 = std::max(0, static_cast<int>(std::floor((piece.min.x - field.bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((piece.min.z - field.bmin[2]) / cs)));
    const int x1 = std::min(field.width - 1, static_cast<int>(std::floor((piece.max.x - field.bmin[0]) / cs)));
    const int z1 = std::min(field.height - 1, static_cast<int>(std::floor((piece.max.z - field.bmin[2]) / cs)));
    if (x0 > x1 || z0 > z1) return;
    Heightfield scratch(rcAllocHeightfield());
    // The scratch grid lies on the main grid's cell borders and shares its bottom and cell height,
    // so span heights carry over unchanged.
    const float bmin[3] = {field.bmin[0] + x0 * cs, field.bmin[1], field.bmin[2] + z0 * cs};
    const float bmax[3] = {field.bmin[0] + (x1 + 1) * cs, field.bmax[1], field.bmin[2] + (z1 + 1) * cs};
    const int width = x1 - x0 + 1;
    const int depth = z1 - z0 + 1;
    if (!scratch || !rcCreateHeightfield(&ctx, *scratch, width, depth, bmin, bmax, cs, field.ch)) return;
    rcRasterizeTriangles(&ctx, piece.vertices.data(), static_cast<int>(piece.vertices.size() / 3),
                         piece.triangles.data(), piece.areas.data(), static_cast<int>(piece.areas.size()), *scratch,
                         mergeThreshold);
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const rcSpan* span = scratch->spans[x + z * width];
            if (span == nullptr) continue;
            // A column's spans are linked from low to high, so this takes the bottom of the first
            // and then walks to the last. A box with faces at 3-4 and 10-11 becomes one span 3-11,
            // with no gap inside that could pass for open space.
            const unsigned int bottom = span->smin;
            while (span->next != nullptr) span = span->next;
            rcAddSpan(&ctx, field, x0 + x, z0 + z, static_cast<unsigned short>(bottom),
                      static_cast<unsigned short>(span->smax), static_cast<unsigned char>(span->area),
                      mergeThreshold);
        }
    }
}

} // namespace

// Turns every triangle of a convex solid to face away from its centre, so
// that cross(b - a, c - a) points out whatever order it was built in.
void NavMeshGeometry::FaceOutward(const std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    Vector3 centre = Vector3::Zero();
    for (const Vector3& v : vertices) centre += v;
    centre /= static_cast<float>(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = vertices[static_cast<size_t>(triangles[i])];
        const Vector3 b = vertices[static_cast<size_t>(triangles[i + 1])];
        const Vector3 c = vertices[static_cast<size_t>(triangles[i + 2])];
        // A negative result means the normal points at the centre; swapping two corners reverses
        // it. The slope test in ArraysOf relies on this, or a solid's top could be taken for an
        // underside.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), (a + b + c) / 3.0f - centre) < 0.0f)
            std::swap(triangles[i + 1], triangles[i + 2]);
    }
}

// A ball (halfSegment 0) or capsule as rings of kRoundSides around its
// axis: the two cap centres' rings, a ring halfway up each cap and the two
// poles, all pushed out so the solid covers the round one.
void NavMeshGeometry::AddBox(Vector3 centre, Quaternion rotation, Vector3 halfExtents) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side in x, y and z: 5 is (+, -, +).
        const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners.push_back(centre + rotation * Vector3::Scale(halfExtents, sign));
    }
    // Two triangles per face in that corner numbering; their winding is left to FaceOutward.
    std::vector<int> triangles = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                  2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    FaceOutward(corners, triangles);
    Add(corners, triangles, true);
}

void NavMeshGeometry::Add(const std::vector<Vector3>& pieceVertices, const std::vector<int>& pieceTriangles,
                          bool solid) {
    // Read before anything is appended: with 8 vertices already stored, the piece's index 3
    // becomes 11.
    const int base = static_cast<int>(vertices.size());
    Piece piece;
    piece.firstTriangle = static_cast<int>(triangles.size() / 3);
    piece.triangleCount = static_cast<int>(pieceTriangles.size() / 3);
    piece.solid = solid;
    vertices.insert(vertices.end(), pieceVertices.begin(), pieceVertices.end());
    // Stops before an incomplete last triangle, in step with the rounded-down triangleCount.
    for (size_t i = 0; i + 2 < pieceTriangles.size(); i += 3)
        for (size_t k = 0; k < 3; ++k) triangles.push_back(base + pieceTriangles[i + k]);
    pieces.push_back(piece);
}

Bounds NavMeshGeometry::bounds() const {
    if (vertices.empty()) return {};
    // Started at a real vertex, so the origin is not drawn into the box.
    Bounds box(vertices.front(), Vector3::Zero());
    for (const Vector3& v : vertices) box.Encapsulate(v);
    return box;
}

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    float extents[3] = {};
    int polygons = 0;

    // The polygon nearest to point within the snap box (0 when none), and
    // the nearest point on it.
    dtPolyRef Snap(Vector3 point, float* onMesh) const {
        float at[3];
        ToFloats(point, at);
        dtPolyRef ref = 0;
        // onMesh holds a point only when a polygon was found, so callers test the reference first.
        query->findNearestPoly(at, extents, &filter, &ref, onMesh);
        return ref;
    }

    ~Impl() {
        // The query points into the mesh, so it is freed first. Both calls accept null, which
        // covers an Impl whose set-up stopped halfway.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::empty() const { return impl_ == nullptr; }
int NavMesh::polygonCount() const { return impl_ ? impl_->polygons : 0; }

bool NavMesh::Bake(const NavMeshGeometry& geometry, const NavMeshSettings& requested, std::string& error) {
    impl_.reset();
    // Ends up holding the values actually used, after the clamping and coarsening below.
    settings_ = requested;
    NavMeshSettings& s = settings_;
    s.agentRadius = Mathf::Max(0.0f, s.agentRadius);
    s.cellSize = Mathf::Clamp(s.cellSize, 0.01f, 10.0f);
    s.cellHeight = Mathf::Clamp(s.cellHeight, 0.01f, 10.0f);
    s.agentHeight = Mathf::Max(s.cellHeight * 3.0f, s.agentHeight);
    s.maxClimb = Mathf::Max(0.0f, s.maxClimb);
    // Below 90 degrees the cosine stays above 0, so vertical walls do not count as ground.
    s.maxSlope = Mathf::Clamp(s.maxSlope, 0.0f, 89.0f);
    if (geometry.empty()) {
        error = "no geometry to bake";
        return false;
    }
    Bounds box = geometry.bounds();
    if (s.limitToBounds) {
        const Vector3 lo = Vector3::Max(box.min(), s.bounds.min());
        const Vector3 hi = Vector3::Min(box.max(), s.bounds.max());
        // Equal heights pass, since a flat floor has no thickness; equal x or z leaves no area.
        if (lo.x >= hi.x || lo.z >= hi.z || lo.y > hi.y) {
            error = "the navigation area holds no geometry";
            return false;
        }
        box.SetMinMax(lo, hi);
    }
    // Coarser cells where the grid would be too large to bake in one piece.
    const float across = box.size().x;
    const float deep = box.size().z;
    const double cells = std::ceil(across / s.cellSize) * std::ceil(deep / s.cellSize);
    if (cells > static_cast<double>(std::max(1L, s.maxCells))) {
        // The cell count falls with the square of the cell size, hence the root: 4 times too many
        // cells doubles the size, plus 1% for the rounding up.
        s.cellSize *= static_cast<float>(std::sqrt(cells / static_cast<double>(std::max(1L, s.maxCells)))) * 1.01f;
        Debug::LogWarning("Navigation mesh: the area is " + std::to_string(across) + " x " + std::to_string(deep) +
                          " m; baked with cells of " + std::to_string(s.cellSize) + " m");
    }
    // Counts the margin of one cell that the grid gets below and above. Recast stores span heights
    // in a few bits, so the cells grow until the whole range fits into 90% of that limit.
    const float tall = box.size().y + 2.0f * s.cellHeight;
    if (tall / s.cellHeight > static_cast<float>(RC_SPAN_MAX_HEIGHT) * 0.9f)
        s.cellHeight = tall / (static_cast<float>(RC_SPAN_MAX_HEIGHT) * 0.9f);

    rcContext ctx(false);
    // Rounded against the agent, height and radius up and climb down: with cells 0.3 m high, a 2 m
    // agent needs 7 free cells and a 0.4 m climb is 1 cell.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    float bmin[3];
    float bmax[3];
    ToFloats(box.min() - Vector3(0.0f, s.cellHeight, 0.0f), bmin);
    ToFloats(box.max() + Vector3(0.0f, s.cellHeight, 0.0f), bmax);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &depth);
    Heightfield field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&ctx, *field, width, depth, bmin, bmax, s.cellSize, s.cellHeight)) {
        error = "out of memory for the height field";
        return false;
    }
    const float minUpCosine = std::cos(s.maxSlope * Mathf::Deg2Rad);
    for (const NavMeshGeometry::Piece& piece : geometry.pieces) {
        const PieceArrays arrays = ArraysOf(geometry, piece, minUpCosine);
        // Such a piece has infinite bounds, which AddSolid could not turn into cells.
        if (arrays.areas.empty()) continue;
        if (piece.solid) {
            AddSolid(ctx, *field, arrays, walkableClimb);
        } else {
            rcRasterizeTriangles(&ctx, arrays.vertices.data(), static_cast<int>(arrays.vertices.size() / 3),
                                 arrays.triangles.data(), arrays.areas.data(), static_cast<int>(arrays.areas.size()),
                                 *field, walkableClimb);
        }
    }
    // The order matters: the first filter makes low obstacles within climbing height walkable, and
    // the other two then take away ledges and places with too little headroom. Run last, it could
    // bring some of those back.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *field);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *field);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    // The calls build on one another: the radius is eroded from the edges, so a path along them
    // keeps the agent's body clear of walls, and the regions grow from the distance field. The
    // first failure ends the chain.
    if (!compact || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *field, *compact) ||
        !rcErodeWalkableArea(&ctx, walkableRadius, *compact) || !rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, 8, 20)) {
        error = "the walkable area could not be divided into regions";
        return false;
    }
    // Later steps read the compact form alone, so this memory is given back early.
    field.reset();
    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    const int maxEdge = static_cast<int>(12.0f / s.cellSize);
    if (!contours || !rcBuildContours(&ctx, *compact, 1.3f, maxEdge, *contours)) {
        error = "the walkable area's outlines could not be traced";
        return false;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *polys)) {
        error = "the walkable area could not be made into polygons";
        return false;
    }
    // The steps above can succeed with no walkable area left, so this case needs its own test.
    if (polys->npolys == 0) {
        error = "nothing in the geometry is walkable for the agent";
        return false;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *compact, s.cellSize * 6.0f, s.cellHeight, *detail)) {
        error = "the walkable area's heights could not be sampled";
        return false;
    }
    // Without this the flags stay 0 and the query filter would turn down every polygon.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // In metres, unlike the cell counts passed to Recast above.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Copies its input into one block, so polys and detail can go when Bake returns. Detour
    // numbers vertices in 16 bits and refuses larger meshes, which the counts in the message help
    // to spot.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the polygons could not be packed into a mesh (" + std::to_string(polys->nverts) + " vertices, " +
                std::to_string(polys->npolys) + " polygons)";
        return false;
    }
    auto impl = std::make_unique<Impl>();
    impl->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds. Until then it has to be
    // freed here; afterwards freeing it here would be a double free.
    if (impl->mesh == nullptr || dtStatusFailed(impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "the mesh could not be made";
        return false;
    }
    impl->query = dtAllocNavMeshQuery();
    if (impl->query == nullptr || dtStatusFailed(impl->query->init(impl->mesh, kMaxQueryNodes))) {
        error = "the mesh could not be queried";
        return false;
    }
    impl->polygons = polys->npolys;
    impl->filter.setIncludeFlags(kWalkableFlag);
    impl->filter.setExcludeFlags(0);
    // Half sizes of the snap box: snapDistance sideways, the agent's height up and down.
    ToFloats({s.snapDistance, s.agentHeight, s.snapDistance}, impl->extents);
    impl_ = std::move(impl);
    return true;
}

NavPathStatus NavMesh::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& points) const {
    points.clear();
    if (!impl_) return NavPathStatus::NoStart;
    float startOnMesh[3];
    float endOnMesh[3];
    const dtPolyRef startRef = impl_->Snap(from, startOnMesh);
    if (startRef == 0) return NavPathStatus::NoStart;
    const dtPolyRef endRef = impl_->Snap(to, endOnMesh);
    if (endRef == 0) return NavPathStatus::NoEnd;
    dtPolyRef corridor[kMaxPathPolygons];
    int corridorCount = 0;
    const dtStatus status = impl_->query->findPath(startRef, endRef, startOnMesh, endOnMesh, &impl_->filter, corridor,
                                                   &corridorCount, kMaxPathPolygons);
    // When the goal cannot be reached, Detour still succeeds with a route to the nearest polygon
    // it found, so the last polygon has to be checked to know whether the route arrives.
    if (dtStatusFailed(status) || corridorCount == 0 || corridor[corridorCount - 1] != endRef)
        return NavPathStatus::Unreachable;
    float corners[3 * kMaxPathPolygons];
    int cornerCount = 0;
    // Pulls the corridor of polygons into the corners of the shortest walk through it, start and
    // end included. These are the snapped points, not the ones asked for.
    impl_->query->findStraightPath(startOnMesh, endOnMesh, corridor, corridorCount, corners, nullptr, nullptr,
                                   &cornerCount, kMaxPathPolygons);
    if (cornerCount == 0) {
        points.push_back(FromFloats(startOnMesh));
        points.push_back(FromFloats(endOnMesh));
        return NavPathStatus::Found;
    }
    points.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) points.push_back(FromFloats(corners + 3 * i));
    return NavPathStatus::Found;
}

// True for a point with a polygon within its snap box, not only for one exactly on the surface.
bool NavMesh::IsOnMesh(Vector3 point) const {
    float nearest[3];
    return impl_ && impl_->Snap(point, nearest) != 0;
}

} // namespace engine
