// [SECTION] Index
// - Small values (path length, status names)
// - Tile cache helpers (compressor, off-mesh links)
// - Build: validation, layout, rasterization, Detour set-up, the cache
// - Queries
// - Obstacles and carving
// - Frame

#include "platform/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNode.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/navigation/internal/NavMeshCore.h"

namespace engine {

// [SECTION] Small values

const char* NavPathStatusName(NavPathStatus status) {
    switch (status) {
        case NavPathStatus::PathComplete:
            return "PathComplete";
        case NavPathStatus::PathPartial:
            return "PathPartial";
        case NavPathStatus::PathInvalid:
            return "PathInvalid";
    }
    return "PathInvalid";
}

float NavPath::Length() const {
    float length = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

namespace internal {

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// [SECTION] Tile cache helpers

dtStatus RawTileCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                     unsigned char* compressed, const int maxCompressedSize,
                                     int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus RawTileCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                       unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    // Detour offers room for four grids (heights, areas, connections, regions) and we stored the first
    // three raw, so the sizes must be in exactly that ratio; anything else is damage.
    if (compressedSize < 0 || maxBufferSize < 0 ||
        static_cast<long long>(compressedSize) * 4 != static_cast<long long>(maxBufferSize) * 3)
        return DT_FAILURE | DT_INVALID_PARAM;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void LinkMeshProcess::SetLinks(std::span<const OffMeshLinkDesc> links) {
    verts_.clear();
    radii_.clear();
    flags_.clear();
    areas_.clear();
    dirs_.clear();
    ids_.clear();
    for (const OffMeshLinkDesc& link : links) {
        for (float v : {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z})
            verts_.push_back(v);
        radii_.push_back(link.radius);
        flags_.push_back(kPolyFlagWalk);
        areas_.push_back(link.area);
        dirs_.push_back(link.bidirectional ? static_cast<unsigned char>(DT_OFFMESH_CON_BIDIR) : 0);
        ids_.push_back(link.userId);
    }
}

void LinkMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                              unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = kAreaGround;
        polyFlags[i] = kPolyFlagWalk;
    }
    if (radii_.empty()) return;
    params->offMeshConVerts = verts_.data();
    params->offMeshConRad = radii_.data();
    params->offMeshConFlags = flags_.data();
    params->offMeshConAreas = areas_.data();
    params->offMeshConDir = dirs_.data();
    params->offMeshConUserID = ids_.data();
    params->offMeshConCount = static_cast<int>(radii_.size());
}

// [SECTION] Build

namespace {

// Routes Recast's own complaints into the engine log.
class RecastLog final : public rcContext {
  public:
    RecastLog() : rcContext(true) {}

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS) return;
        Log::Warning("Navigation build: " + std::string(msg, static_cast<std::size_t>(len)));
    }
};

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

std::string ValidateSettings(const NavMeshBuildSettings& s) {
    auto bad = [](const char* name, float value) {
        return std::string(name) + " = " + std::to_string(value);
    };
    if (!(s.agentRadius > 0.f)) return bad("agentRadius", s.agentRadius) + " (must be > 0)";
    if (!(s.agentHeight > 0.f)) return bad("agentHeight", s.agentHeight) + " (must be > 0)";
    if (!(s.maxClimb >= 0.f)) return bad("maxClimb", s.maxClimb) + " (must be >= 0)";
    if (!(s.maxSlope >= 0.f && s.maxSlope < 90.f))
        return bad("maxSlope", s.maxSlope) + " (must be in [0, 90))";
    if (!(s.cellSize > 0.f)) return bad("cellSize", s.cellSize) + " (must be > 0)";
    if (!(s.cellHeight > 0.f)) return bad("cellHeight", s.cellHeight) + " (must be > 0)";
    if (s.tileSize < 16 || s.tileSize > 128)
        return "tileSize = " + std::to_string(s.tileSize) + " (must be in [16, 128])";
    if (s.maxObstacles < 1 || s.maxObstacles > 65535)
        return "maxObstacles = " + std::to_string(s.maxObstacles) + " (must be in [1, 65535])";
    if (s.agentHeight / s.cellHeight < 3.f) return "agentHeight is below three cellHeights";
    return {};
}

std::string ValidateInput(const NavMeshBuildInput& input) {
    const auto& g = input.geometry;
    if (g.indices.empty()) return "no triangles";
    if (g.indices.size() % 3 != 0)
        return "index count " + std::to_string(g.indices.size()) + " is not a multiple of 3";
    if (g.vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        g.indices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return "too many vertices or indices";
    for (std::size_t i = 0; i < g.indices.size(); ++i) {
        if (g.indices[i] < 0 || static_cast<std::size_t>(g.indices[i]) >= g.vertices.size())
            return "index " + std::to_string(i) + " = " + std::to_string(g.indices[i]) +
                   " is out of range (" + std::to_string(g.vertices.size()) + " vertices)";
    }
    for (std::size_t i = 0; i < g.vertices.size(); ++i)
        if (!IsFinite(g.vertices[i])) return "vertex " + std::to_string(i) + " is not finite";
    for (std::size_t i = 0; i < input.links.size(); ++i) {
        const OffMeshLinkDesc& link = input.links[i];
        if (link.area >= DT_MAX_AREAS)
            return "link " + std::to_string(i) + " area " + std::to_string(link.area) + " > 63";
        if (!IsFinite(link.start) || !IsFinite(link.end) || !(link.radius > 0.f))
            return "link " + std::to_string(i) + " has a non-finite point or a radius <= 0";
    }
    return {};
}

TileLayout MakeLayout(const NavMeshBuildInput& input, const NavMeshBuildSettings& s) {
    TileLayout layout;
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int index : input.geometry.indices) {
        lo = glm::min(lo, input.geometry.vertices[static_cast<std::size_t>(index)]);
        hi = glm::max(hi, input.geometry.vertices[static_cast<std::size_t>(index)]);
    }
    layout.boundsMin = lo;
    layout.boundsMax = hi;
    int gw = 0, gh = 0;
    rcCalcGridSize(Ptr(lo), Ptr(hi), s.cellSize, &gw, &gh);
    layout.tilesX = std::max(1, (gw + s.tileSize - 1) / s.tileSize);
    layout.tilesZ = std::max(1, (gh + s.tileSize - 1) / s.tileSize);
    // The slack keeps 0.4 / 0.1 at four cells, not three, whatever the float rounding.
    constexpr float kSlack = 1e-3f;
    layout.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight - kSlack));
    layout.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight + kSlack));
    layout.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - kSlack));
    layout.borderCells = layout.walkableRadius + 3;
    return layout;
}

// The triangles touching each tile (with its border), so that a tile rasterizes only its own share.
std::vector<std::vector<int>> BinTriangles(const NavMeshBuildInput& input, const NavMeshBuildSettings& s,
                                           const TileLayout& layout) {
    std::vector<std::vector<int>> bins(static_cast<std::size_t>(layout.tilesX * layout.tilesZ));
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const float border = static_cast<float>(layout.borderCells) * s.cellSize;
    const auto& verts = input.geometry.vertices;
    const auto& idx = input.geometry.indices;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vec3& a = verts[static_cast<std::size_t>(idx[t])];
        const Vec3& b = verts[static_cast<std::size_t>(idx[t + 1])];
        const Vec3& c = verts[static_cast<std::size_t>(idx[t + 2])];
        const Vec3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        auto tileOf = [&](float v, float origin, int count) {
            return std::clamp(static_cast<int>(std::floor((v - origin) / tileWorld)), 0, count - 1);
        };
        const int x0 = tileOf(lo.x - border, layout.boundsMin.x, layout.tilesX);
        const int x1 = tileOf(hi.x + border, layout.boundsMin.x, layout.tilesX);
        const int z0 = tileOf(lo.z - border, layout.boundsMin.z, layout.tilesZ);
        const int z1 = tileOf(hi.z + border, layout.boundsMin.z, layout.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                auto& bin = bins[static_cast<std::size_t>(z * layout.tilesX + x)];
                bin.insert(bin.end(), {idx[t], idx[t + 1], idx[t + 2]});
            }
    }
    return bins;
}

// Rasterizes one tile into its compressed layers (one per floor level).
bool RasterizeTile(rcContext& ctx, const NavMeshBuildInput& input, const NavMeshBuildSettings& s,
                   const TileLayout& layout, int tx, int tz, const std::vector<int>& tris,
                   RawTileCompressor& comp, std::vector<TileBlob>& out) {
    if (tris.empty()) return true;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = layout.walkableHeight;
    cfg.walkableClimb = layout.walkableClimb;
    cfg.walkableRadius = layout.walkableRadius;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = layout.borderCells;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const float border = static_cast<float>(cfg.borderSize) * s.cellSize;
    cfg.bmin[0] = layout.boundsMin.x + static_cast<float>(tx) * tileWorld - border;
    // Recast rounds a surface up to the next cell. Starting half a cell low and reporting half a cell low
    // (below) centres that error, and puts a floor lying on the cell grid exactly where it is.
    cfg.bmin[1] = layout.boundsMin.y - s.cellHeight * 0.5f;
    cfg.bmin[2] = layout.boundsMin.z + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = layout.boundsMin.x + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[1] = layout.boundsMax.y + s.agentHeight;
    cfg.bmax[2] = layout.boundsMin.z + static_cast<float>(tz + 1) * tileWorld + border;

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    const float* verts = Ptr(input.geometry.vertices.front());
    const int nv = static_cast<int>(input.geometry.vertices.size());
    const int nt = static_cast<int>(tris.size() / 3);
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return false;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return false;
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers))
        return false;

    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        header.bmin[1] -= s.cellHeight * 0.5f;
        header.bmax[1] -= s.cellHeight * 0.5f;
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        out.emplace_back(data, data + size);
        dtFree(data);
    }
    return true;
}

std::string RasterizeAll(const NavMeshBuildInput& input, const NavMeshBuildSettings& s,
                         const TileLayout& layout, std::vector<TileBlob>& tiles) {
    RecastLog ctx;
    RawTileCompressor comp;
    const auto bins = BinTriangles(input, s, layout);
    for (int z = 0; z < layout.tilesZ; ++z)
        for (int x = 0; x < layout.tilesX; ++x)
            if (!RasterizeTile(ctx, input, s, layout, x, z,
                               bins[static_cast<std::size_t>(z * layout.tilesX + x)], comp, tiles))
                return "rasterizing tile (" + std::to_string(x) + ", " + std::to_string(z) + ") failed";
    return {};
}

// Creates the tile cache, the Detour mesh and the query for `tiles`, then builds every tile's polygons.
std::string InitDetour(NavMeshCore& core, const std::vector<TileBlob>& tiles) {
    const NavMeshBuildSettings& s = core.settings;
    TileLayout& layout = core.layout;
    layout.maxLayers =
        static_cast<int>(dtNextPow2(static_cast<unsigned int>(std::max<std::size_t>(tiles.size(), 1))));
    const int tileBits = static_cast<int>(dtIlog2(static_cast<unsigned int>(layout.maxLayers)));
    if (tileBits > 14)
        return "too many tile layers (" + std::to_string(tiles.size()) + "); use a larger tileSize";

    core.tileCache.reset();
    core.query.reset();
    core.navMesh.reset();

    dtTileCacheParams tc{};
    std::copy(Ptr(layout.boundsMin), Ptr(layout.boundsMin) + 3, tc.orig);
    tc.cs = s.cellSize;
    tc.ch = s.cellHeight;
    tc.width = s.tileSize;
    tc.height = s.tileSize;
    tc.walkableHeight = s.agentHeight;
    tc.walkableRadius = s.agentRadius;
    tc.walkableClimb = s.maxClimb;
    tc.maxSimplificationError = kMaxSimplificationError;
    tc.maxTiles = layout.maxLayers;
    tc.maxObstacles = s.maxObstacles;
    core.tileCache.reset(dtAllocTileCache());
    if (!core.tileCache ||
        dtStatusFailed(core.tileCache->init(&tc, &core.alloc, &core.compressor, &core.meshProcess)))
        return "tile cache set-up failed";

    dtNavMeshParams np{};
    std::copy(Ptr(layout.boundsMin), Ptr(layout.boundsMin) + 3, np.orig);
    np.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    np.tileHeight = np.tileWidth;
    np.maxTiles = layout.maxLayers;
    np.maxPolys = 1 << (22 - tileBits);
    core.navMesh.reset(dtAllocNavMesh());
    if (!core.navMesh || dtStatusFailed(core.navMesh->init(&np))) return "navigation mesh set-up failed";
    core.query.reset(dtAllocNavMeshQuery());
    if (!core.query || dtStatusFailed(core.query->init(core.navMesh.get(), kQueryNodes)))
        return "query set-up failed";

    for (const TileBlob& tile : tiles) {
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (!data) return "out of memory";
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(core.tileCache->addTile(data, static_cast<int>(tile.size()),
                                                   DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return "a tile layer was refused";
        }
    }
    for (int z = 0; z < layout.tilesZ; ++z)
        for (int x = 0; x < layout.tilesX; ++x)
            if (dtStatusFailed(core.tileCache->buildNavMeshTilesAt(x, z, core.navMesh.get())))
                return "building polygons of tile (" + std::to_string(x) + ", " + std::to_string(z) +
                       ") failed";
    return {};
}

}  // namespace

// [SECTION] Queries (core)

Vec3 NavMeshCore::QueryExtents() const {
    return {NavMesh::kQueryHorizontal, settings.agentHeight, NavMesh::kQueryHorizontal};
}

Vec3 NavMeshCore::AgentExtents(const NavAgentParams& params) const {
    // An agent stands where it is: a radius across (the mesh is eroded by about that), half its height.
    const float across = std::max(params.radius, settings.agentRadius) + settings.cellSize;
    return {across, std::max(params.height * 0.5f, settings.maxClimb + settings.cellHeight), across};
}

bool NavMeshCore::FindNearest(const Vec3& point, const Vec3& halfExtents, dtPolyRef& ref,
                              Vec3& nearest) const {
    ref = 0;
    if (!query || !IsFinite(point)) return false;
    const dtStatus status = query->findNearestPoly(Ptr(point), Ptr(halfExtents), &filter, &ref, Ptr(nearest));
    return dtStatusSucceed(status) && ref != 0;
}

NavMeshCore::PolyPathStatus NavMeshCore::FindPolyPath(dtPolyRef startRef, const Vec3& start,
                                                      const Vec3& target) const {
    PolyPathStatus path;
    dtPolyRef endRef = 0;
    Vec3 endPos{};
    if (!startRef || !FindNearest(target, QueryExtents(), endRef, endPos)) return path;
    scratchPolys.resize(kMaxPathPolys);
    int count = 0;
    const dtStatus status = query->findPath(startRef, endRef, Ptr(start), Ptr(endPos), &filter,
                                            scratchPolys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return path;
    path.count = count;
    if (scratchPolys[static_cast<std::size_t>(count - 1)] == endRef) {
        path.status = NavPathStatus::PathComplete;
        path.end = endPos;
        return path;
    }
    // Unreachable. Detour ends a partial path at the polygon whose entry point came nearest, which is not
    // always the polygon nearest to the target; the search has visited every polygon it could reach, so
    // pick the nearest of those and walk there instead.
    path.status = NavPathStatus::PathPartial;
    const dtNodePool* pool = query->getNodePool();
    dtPolyRef bestRef = scratchPolys[static_cast<std::size_t>(count - 1)];
    query->closestPointOnPoly(bestRef, Ptr(target), Ptr(path.end), nullptr);
    float bestDistance = glm::distance(path.end, target);
    const dtPolyRef lastRef = bestRef;
    for (int i = 1; pool != nullptr && i <= pool->getNodeCount(); ++i) {
        const dtNode* node = pool->getNodeAtIdx(static_cast<unsigned int>(i));
        if (node == nullptr || node->id == 0) continue;
        Vec3 point{};
        if (dtStatusFailed(query->closestPointOnPoly(node->id, Ptr(target), Ptr(point), nullptr))) continue;
        const float distance = glm::distance(point, target);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestRef = node->id;
            path.end = point;
        }
    }
    if (bestRef != lastRef) {
        int again = 0;
        const dtStatus status2 = query->findPath(startRef, bestRef, Ptr(start), Ptr(path.end), &filter,
                                                 scratchPolys.data(), &again, kMaxPathPolys);
        if (dtStatusSucceed(status2) && again > 0) path.count = again;
        if (scratchPolys[static_cast<std::size_t>(path.count - 1)] != bestRef)
            query->closestPointOnPoly(scratchPolys[static_cast<std::size_t>(path.count - 1)], Ptr(target),
                                      Ptr(path.end), nullptr);
    }
    return path;
}

// [SECTION] Obstacles (core)

ObstacleSlot* NavMeshCore::FindObstacle(NavObstacleId id) {
    return const_cast<ObstacleSlot*>(std::as_const(*this).FindObstacle(id));
}

const ObstacleSlot* NavMeshCore::FindObstacle(NavObstacleId id) const {
    if (!id.IsValid() || id.index >= obstacles.size()) return nullptr;
    const ObstacleSlot& slot = obstacles[id.index];
    return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

bool NavMeshCore::HasPendingCarve() const {
    return std::any_of(obstacles.begin(), obstacles.end(), [](const ObstacleSlot& s) { return s.dirty; });
}

namespace {

dtStatus AddCarve(NavMeshCore& core, const NavObstacleDesc& d, dtObstacleRef& ref) {
    // Grown by the agent radius (the mesh is eroded by it too) and reaching a step below its bottom, so an
    // obstacle standing on the floor cuts the floor.
    const NavMeshBuildSettings& s = core.settings;
    const float below = s.maxClimb + s.cellHeight;
    if (d.shape == NavObstacleShape::Cylinder) {
        const Vec3 base(d.center.x, d.center.y - d.height * 0.5f - below, d.center.z);
        return core.tileCache->addObstacle(Ptr(base), d.radius + s.agentRadius, d.height + below, &ref);
    }
    const float bottom = d.center.y - d.size.y * 0.5f - below;
    const float top = d.center.y + d.size.y * 0.5f;
    const Vec3 center(d.center.x, (bottom + top) * 0.5f, d.center.z);
    const Vec3 half(d.size.x * 0.5f + s.agentRadius, (top - bottom) * 0.5f, d.size.z * 0.5f + s.agentRadius);
    return core.tileCache->addBoxObstacle(Ptr(center), Ptr(half), glm::radians(d.yawDegrees), &ref);
}

}  // namespace

bool NavMeshCore::ApplyCarves() {
    bool changed = false;
    // The tile cache takes a bounded number of requests per update: feed it, let it rebuild, repeat.
    for (int round = 0; round < 1 + static_cast<int>(obstacles.size()); ++round) {
        bool queued = false, blocked = false;
        for (ObstacleSlot& slot : obstacles) {
            if (!slot.dirty) continue;
            if (slot.carveRef) {
                if (dtStatusFailed(tileCache->removeObstacle(slot.carveRef))) {
                    blocked = true;
                    break;
                }
                slot.carveRef = 0;
                queued = true;
            }
            if (slot.alive && slot.desc.enabled && slot.desc.carve) {
                const dtStatus status = AddCarve(*this, slot.desc, slot.carveRef);
                if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
                    blocked = true;
                    break;
                }
                if (dtStatusFailed(status)) {
                    slot.carveRef = 0;
                    Log::Warning("Navigation: no room for another carving obstacle (maxObstacles = " +
                                 std::to_string(settings.maxObstacles) + "); it does not carve");
                } else {
                    queued = true;
                }
            }
            slot.dirty = false;
        }
        if (queued) {
            changed = true;
            bool upToDate = false;
            for (int guard = 0; !upToDate && guard < 100000; ++guard) {
                if (dtStatusFailed(tileCache->update(0.f, navMesh.get(), &upToDate))) break;
            }
        }
        if (!blocked) break;
    }
    if (changed) ++stats.carveUpdates;
    return changed;
}

}  // namespace internal

// [SECTION] NavMesh: build

using internal::NavMeshCore;
using internal::Ptr;
using internal::TileBlob;

NavMesh::NavMesh() : core_(std::make_unique<NavMeshCore>()) {}
NavMesh::~NavMesh() = default;

std::uint64_t NavMesh::InputHash(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    return internal::HashBuildInput(input, settings);
}

NavMesh::BuildResult NavMesh::Build(std::span<const Vec3> vertices, std::span<const int> indices,
                                    const NavMeshBuildSettings& settings, const NavMeshCacheOptions& cache) {
    NavMeshBuildInput input;
    input.geometry.vertices = vertices;
    input.geometry.indices = indices;
    return Build(input, settings, cache);
}

NavMesh::BuildResult NavMesh::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                                    const NavMeshCacheOptions& cache) {
    BuildResult result;
    result.error = internal::ValidateSettings(settings);
    if (result.error.empty()) result.error = internal::ValidateInput(input);
    if (!result.error.empty()) return result;

    std::unique_ptr<NavMesh> mesh(new NavMesh());
    NavMeshCore& core = *mesh->core_;
    core.settings = settings;
    core.layout = internal::MakeLayout(input, settings);
    core.meshProcess.SetLinks(input.links);
    NavMeshBuildReport& report = result.report;
    report.inputHash = internal::HashBuildInput(input, settings);

    std::vector<TileBlob> tiles;
    if (!cache.directory.empty()) {
        report.cacheFile = internal::CacheFilePath(cache.directory, report.inputHash);
        internal::CacheLoad load =
            internal::LoadCacheFile(report.cacheFile, report.inputHash, core.layout, settings);
        if (load.found && load.error.empty()) {
            std::string error = internal::InitDetour(core, load.tiles);
            if (error.empty()) {
                report.loadedFromCache = true;
                tiles = std::move(load.tiles);
            } else {
                load.error = error;
            }
        }
        if (!load.error.empty()) {
            report.cacheRejected = true;
            Log::Warning("Navigation cache '" + report.cacheFile.string() + "' rejected (" + load.error +
                         "); rebuilding");
        }
    }
    if (!report.loadedFromCache) {
        result.error = internal::RasterizeAll(input, settings, core.layout, tiles);
        if (result.error.empty()) result.error = internal::InitDetour(core, tiles);
        if (!result.error.empty()) return result;
        if (!cache.directory.empty()) {
            const std::string error = internal::SaveCacheFile(report.cacheFile, report.inputHash, tiles);
            if (error.empty())
                report.cacheWritten = true;
            else
                Log::Warning("Navigation cache not stored: " + error);
        }
    }
    report.tileLayers = static_cast<int>(tiles.size());

    core.avoidance.reset(dtAllocObstacleAvoidanceQuery());
    if (!core.avoidance || !core.avoidance->init(internal::kMaxAvoidCircles, internal::kMaxAvoidSegments)) {
        result.error = "obstacle avoidance set-up failed";
        return result;
    }
    core.filter.setIncludeFlags(internal::kPolyFlagWalk);
    core.filter.setExcludeFlags(0);
    result.mesh = std::move(mesh);
    return result;
}

const NavMeshBuildSettings& NavMesh::Settings() const {
    return core_->settings;
}
Vec3 NavMesh::QueryExtents() const {
    return core_->QueryExtents();
}
NavMesh::Stats NavMesh::GetStats() const {
    return core_->stats;
}
const dtNavMeshQuery& NavMesh::DetourQuery() const {
    return *core_->query;
}
const dtQueryFilter& NavMesh::DetourFilter() const {
    return core_->filter;
}

// [SECTION] NavMesh: queries

NavPath NavMesh::CalculatePath(const Vec3& from, const Vec3& to) const {
    NavPath path;
    const NavMeshCore& core = *core_;
    dtPolyRef startRef = 0;
    Vec3 start{};
    if (!core.FindNearest(from, core.QueryExtents(), startRef, start)) return path;
    const NavMeshCore::PolyPathStatus polys = core.FindPolyPath(startRef, start, to);
    if (polys.status == NavPathStatus::PathInvalid) return path;

    core.scratchVerts.resize(static_cast<std::size_t>(internal::kMaxPathPolys) * 3);
    int count = 0;
    core.query->findStraightPath(Ptr(start), Ptr(polys.end), core.scratchPolys.data(), polys.count,
                                 core.scratchVerts.data(), nullptr, nullptr, &count, internal::kMaxPathPolys,
                                 0);
    if (count == 0) return path;
    path.status = polys.status;
    path.corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        path.corners.push_back(internal::ToVec3(&core.scratchVerts[static_cast<std::size_t>(i) * 3]));
    return path;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vec3& point, float maxDistance) const {
    if (!(maxDistance > 0.f)) return std::nullopt;
    const float extent = std::min(maxDistance, 1e4f);
    dtPolyRef ref = 0;
    Vec3 nearest{};
    if (!core_->FindNearest(point, Vec3(extent), ref, nearest)) return std::nullopt;
    const float distance = glm::distance(point, nearest);
    if (distance > maxDistance) return std::nullopt;
    return NavMeshHit{nearest, Vec3(0.f), distance};
}

std::optional<NavMeshHit> NavMesh::FindClosestEdge(const Vec3& point) const {
    const NavMeshCore& core = *core_;
    dtPolyRef ref = 0;
    Vec3 start{};
    if (!core.FindNearest(point, core.QueryExtents(), ref, start)) return std::nullopt;
    NavMeshHit hit;
    Vec3 normal{};
    const dtStatus status = core.query->findDistanceToWall(ref, Ptr(start), 1e4f, &core.filter, &hit.distance,
                                                           Ptr(hit.position), Ptr(normal));
    if (dtStatusFailed(status)) return std::nullopt;
    hit.normal = internal::IsFinite(normal) ? normal : Vec3(0.f);
    return hit;
}

std::optional<NavMeshHit> NavMesh::Raycast(const Vec3& from, const Vec3& to) const {
    const NavMeshCore& core = *core_;
    dtPolyRef ref = 0;
    Vec3 start{};
    if (!core.FindNearest(from, core.QueryExtents(), ref, start)) return NavMeshHit{from, Vec3(0.f), 0.f};
    float t = 0.f;
    Vec3 normal{};
    dtPolyRef visited[internal::kMaxPathPolys];
    int count = 0;
    const dtStatus status = core.query->raycast(ref, Ptr(start), Ptr(to), &core.filter, &t, Ptr(normal),
                                                visited, &count, internal::kMaxPathPolys);
    if (dtStatusFailed(status) || t == FLT_MAX) return std::nullopt;
    NavMeshHit hit;
    hit.position = start + (to - start) * t;
    float height = hit.position.y;
    if (count > 0 &&
        dtStatusSucceed(core.query->getPolyHeight(visited[count - 1], Ptr(hit.position), &height)))
        hit.position.y = height;
    hit.normal = normal;
    hit.distance = glm::distance(start, hit.position);
    return hit;
}

// [SECTION] NavMesh: obstacles

NavObstacleId NavMesh::AddObstacle(const NavObstacleDesc& desc) {
    auto& slots = core_->obstacles;
    std::size_t index = 0;
    // A removed slot is reused only once the tile cache has let go of it.
    while (index < slots.size() && (slots[index].alive || slots[index].dirty || slots[index].carveRef))
        ++index;
    if (index == slots.size()) slots.emplace_back();
    internal::ObstacleSlot& slot = slots[index];
    slot.desc = desc;
    slot.alive = true;
    slot.dirty = desc.carve && desc.enabled;
    return {static_cast<std::uint32_t>(index), slot.generation};
}

bool NavMesh::SetObstacle(NavObstacleId id, const NavObstacleDesc& desc) {
    internal::ObstacleSlot* slot = core_->FindObstacle(id);
    if (!slot) return false;
    const NavObstacleDesc& old = slot->desc;
    const bool wasCarving = old.carve && old.enabled;
    const bool carves = desc.carve && desc.enabled;
    const bool moved = old.shape != desc.shape || old.center != desc.center || old.size != desc.size ||
                       old.yawDegrees != desc.yawDegrees || old.radius != desc.radius ||
                       old.height != desc.height;
    if (wasCarving != carves || (carves && moved)) slot->dirty = true;
    slot->desc = desc;
    return true;
}

bool NavMesh::SetObstacleEnabled(NavObstacleId id, bool enabled) {
    const NavObstacleDesc* desc = Obstacle(id);
    if (!desc) return false;
    NavObstacleDesc changed = *desc;
    changed.enabled = enabled;
    return SetObstacle(id, changed);
}

void NavMesh::RemoveObstacle(NavObstacleId id) {
    internal::ObstacleSlot* slot = core_->FindObstacle(id);
    if (!slot) return;
    slot->alive = false;
    ++slot->generation;
    if (slot->carveRef) slot->dirty = true;
}

const NavObstacleDesc* NavMesh::Obstacle(NavObstacleId id) const {
    const internal::ObstacleSlot* slot = core_->FindObstacle(id);
    return slot ? &slot->desc : nullptr;
}

bool NavMesh::HasPendingCarve() const {
    return core_->HasPendingCarve();
}

// [SECTION] NavMesh: frame

void NavMesh::Update(float dt) {
    const bool meshChanged = core_->ApplyCarves();
    core_->UpdateAgents(std::max(dt, 0.f), meshChanged);
}

}  // namespace engine
