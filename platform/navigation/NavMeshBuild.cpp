// NavMesh build: validating the input, laying out and rasterizing tiles, setting up Detour, the cache.
//
// [SECTION] Tile cache helpers   — the raw compressor, off-mesh links handed to every tile
// [SECTION] Build                — validation, layout, rasterization, Detour set-up
// [SECTION] NavMesh: build       — the entry points: hash, build from the cache or from triangles
//
// Queries, obstacles and the frame live in NavMesh.cpp, agents in NavAgentSim.cpp, the file format in
// NavMeshCache.cpp.

#include <DetourCommon.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/internal/NavMeshCore.h"

namespace engine {
namespace internal {

// [SECTION] Tile cache helpers

dtStatus RawTileCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                     unsigned char* compressed, const int maxCompressedSize,
                                     int* compressedSize) {
    // The data is stored as it is, so the output needs as much room as the input; a smaller buffer
    // is refused before anything is written.
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

// Example: a 48 by 48 layer has 2304 cells, so Detour offers 9216 bytes and 6912 were stored; 6912
// * 4 and 9216 * 3 are both 27648. The products are taken in long long so that they cannot
// overflow an int. Passing the test also means the copy fits, as it fills three quarters of the
// buffer.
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

// Spreads the links over the parallel arrays Detour expects: two links give 12 floats in verts_
// and two entries in each other array. The arrays must stay in step, so a new property needs its
// clear and its push here. process hands out pointers into them, so they must not change while
// tiles are being built.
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

// Detour calls this for each tile layer it turns into polygons, just before it creates the tile's
// mesh data. Every tile gets the whole link list, and Detour keeps the links that start inside
// that tile.
void LinkMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                              unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // Only the tile cache's default walkable area becomes ground; any other area id on a
        // polygon stays. The flag set next is the one Build's query filter includes.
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
    // The true turns logging on in the base class; without it doLog would not be reached.
    RecastLog() : rcContext(true) {}

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        // Progress messages are dropped. Warnings and errors both go out as warnings, since a
        // failed step is also reported through its return value.
        if (category == RC_LOG_PROGRESS) return;
        Log::Warning("Navigation build: " + std::string(msg, static_cast<std::size_t>(len)));
    }
};

// Memory from the rcAlloc functions has to go back through the matching rcFree function, not
// delete. One overload per type lets a single deleter serve them all.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Six significant digits hide float noise: 0.3f widened to double prints as 0.3, not 0.300000012.
std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

std::string Point(const Vec3& v) {
    return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
}

// How many cells of `cell` m a length of `metres` takes, in double so that no huge value is converted to int.
double Cells(float metres, float cell) {
    return static_cast<double>(metres) / static_cast<double>(cell);
}

// Returns the first problem as text, or an empty string when the settings can be used. Later code
// relies on these bounds when it divides by the cell sizes and converts cell counts to int or to a
// byte.
std::string ValidateSettings(const NavMeshBuildSettings& s) {
    // Every float first: an infinity passes a "> 0" test, and a NaN fails every test but says nothing.
    const struct {
        const char* name;
        float value;
    } floats[] = {{"agentRadius", s.agentRadius}, {"agentHeight", s.agentHeight},
                  {"maxClimb", s.maxClimb},       {"maxSlope", s.maxSlope},
                  {"cellSize", s.cellSize},       {"cellHeight", s.cellHeight}};
    for (const auto& f : floats)
        if (!std::isfinite(f.value)) return std::string(f.name) + " = " + Num(f.value) + " (must be finite)";
    // Written as a negated comparison, so that a NaN would be refused here too.
    if (!(s.agentRadius > 0.f)) return "agentRadius = " + Num(s.agentRadius) + " (must be > 0)";
    if (!(s.agentHeight > 0.f)) return "agentHeight = " + Num(s.agentHeight) + " (must be > 0)";
    if (!(s.maxClimb >= 0.f)) return "maxClimb = " + Num(s.maxClimb) + " (must be >= 0)";
    if (!(s.maxSlope >= 0.f && s.maxSlope < 90.f))
        return "maxSlope = " + Num(s.maxSlope) + " (must be in [0, 90))";
    for (const auto& [name, value] :
         {std::pair{"cellSize", s.cellSize}, std::pair{"cellHeight", s.cellHeight}}) {
        if (!(value >= NavMesh::kMinCell && value <= NavMesh::kMaxCell))
            return std::string(name) + " = " + Num(value) + " (must be in [" + Num(NavMesh::kMinCell) + ", " +
                   Num(NavMesh::kMaxCell) + "] m)";
    }
    // A layer is as wide as its tile without the border, and RasterizeTile stores that width in
    // one byte of the header; 128 fits.
    if (s.tileSize < 16 || s.tileSize > 128)
        return "tileSize = " + std::to_string(s.tileSize) + " (must be in [16, 128])";
    // Detour keeps an obstacle's index in 16 bits of its reference.
    if (s.maxObstacles < 1 || s.maxObstacles > 65535)
        return "maxObstacles = " + std::to_string(s.maxObstacles) + " (must be in [1, 65535])";
    // Example: an agent 0.5 m high with cells of 0.2 m spans 2.5 cells and is refused.
    if (s.agentHeight / s.cellHeight < 3.f) return "agentHeight is below three cellHeights";
    // Recast keeps heights and climbs in a byte per cell and erodes with twice the radius in a byte.
    const struct {
        const char* name;
        float value;
        float cell;
        const char* cellName;
        double maxCells;
    } sizes[] = {{"agentHeight", s.agentHeight, s.cellHeight, "cellHeight", NavMesh::kMaxHeightCells},
                 {"maxClimb", s.maxClimb, s.cellHeight, "cellHeight", NavMesh::kMaxHeightCells},
                 {"agentRadius", s.agentRadius, s.cellSize, "cellSize", NavMesh::kMaxRadiusCells}};
    // The limits count cells, not metres: a height of 2 m is 20 cells at 0.1 but 40 at 0.05, so
    // refining the cells can push an unchanged setting past its limit.
    for (const auto& z : sizes) {
        if (Cells(z.value, z.cell) > z.maxCells)
            return std::string(z.name) + " = " + Num(z.value) + " is " + Num(Cells(z.value, z.cell)) + " " +
                   z.cellName + "s; at most " + Num(z.maxCells) + " fit";
    }
    return {};
}

// Returns the first problem as text, or an empty string. It has to pass before ValidateExtent and
// MakeLayout run, because they index the vertices without a range check and assume at least one
// triangle.
std::string ValidateInput(const NavMeshBuildInput& input) {
    const auto& g = input.geometry;
    if (g.indices.empty()) return "no triangles";
    if (g.indices.size() % 3 != 0)
        return "index count " + std::to_string(g.indices.size()) + " is not a multiple of 3";
    // Recast takes vertex and triangle counts as int, and RasterizeTile casts them without a
    // further test.
    if (g.vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        g.indices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return "too many vertices or indices";
    for (std::size_t i = 0; i < g.indices.size(); ++i) {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned number.
        if (g.indices[i] < 0 || static_cast<std::size_t>(g.indices[i]) >= g.vertices.size())
            return "index " + std::to_string(i) + " = " + std::to_string(g.indices[i]) +
                   " is out of range (" + std::to_string(g.vertices.size()) + " vertices)";
    }
    // Every vertex is checked, even one that no triangle uses.
    for (std::size_t i = 0; i < g.vertices.size(); ++i) {
        if (!IsFinite(g.vertices[i])) return "vertex " + std::to_string(i) + " is not finite";
        if (!NavMesh::WithinReach(g.vertices[i]))
            return "vertex " + std::to_string(i) + " = " + Point(g.vertices[i]) + " lies beyond " +
                   Num(NavMesh::kMaxCoordinate) + " m";
    }
    for (std::size_t i = 0; i < input.links.size(); ++i) {
        const OffMeshLinkDesc& link = input.links[i];
        // Detour packs a polygon's area into six bits, which leaves 0 to 63.
        if (link.area >= DT_MAX_AREAS)
            return "link " + std::to_string(i) + " area " + std::to_string(link.area) + " > 63";
        if (!IsFinite(link.start) || !IsFinite(link.end) || !std::isfinite(link.radius) ||
            !(link.radius > 0.f))
            return "link " + std::to_string(i) + " has a non-finite point or a radius <= 0";
        if (!NavMesh::WithinReach(link.start) || !NavMesh::WithinReach(link.end) ||
            link.radius > NavMesh::kMaxCoordinate)
            return "link " + std::to_string(i) + " from " + Point(link.start) + " to " + Point(link.end) +
                   " lies beyond " + Num(NavMesh::kMaxCoordinate) + " m";
    }
    return {};
}

// The extent of the geometry in tiles; an error when the grid would not fit the tile cache. Checked in double
// before any conversion to int.
std::string ValidateExtent(const NavMeshBuildInput& input, const NavMeshBuildSettings& s) {
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // Walks the indices, not the vertices, so a stray vertex that no triangle uses does not
    // stretch the extent. MakeLayout takes its bounds the same way.
    for (int index : input.geometry.indices) {
        lo = glm::min(lo, input.geometry.vertices[static_cast<std::size_t>(index)]);
        hi = glm::max(hi, input.geometry.vertices[static_cast<std::size_t>(index)]);
    }
    const double tileWorld = static_cast<double>(s.tileSize) * s.cellSize;
    // The small addition makes the count err high: 32 m over tiles of 16 m gives 3 here, while
    // MakeLayout lays out 2. What passes this limit therefore also fits as a layout.
    const double across = std::ceil((static_cast<double>(hi.x) - lo.x) / tileWorld + 1e-9);
    const double along = std::ceil((static_cast<double>(hi.z) - lo.z) / tileWorld + 1e-9);
    const double tiles = std::max(across, 1.0) * std::max(along, 1.0);
    if (tiles > NavMesh::kMaxTiles)
        return "the geometry spans " + Num(static_cast<double>(hi.x) - lo.x) + " m by " +
               Num(static_cast<double>(hi.z) - lo.z) + " m from " + Point(lo) + " to " + Point(hi) + ": " +
               Num(tiles) + " tiles of " + Num(tileWorld) + " m, more than " + Num(NavMesh::kMaxTiles);
    return {};
}

// Derives the tile grid and the agent's size in cells. maxLayers is not set here, because it
// depends on the number of layers and is filled in by InitDetour.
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
    // Integer division rounded up: 100 cells in tiles of 48 give (100 + 47) / 48 = 3. Geometry
    // without width, such as a wall along the other axis, still gets one tile.
    layout.tilesX = std::max(1, (gw + s.tileSize - 1) / s.tileSize);
    layout.tilesZ = std::max(1, (gh + s.tileSize - 1) / s.tileSize);
    // The slack keeps 0.4 / 0.1 at four cells, not three, whatever the float rounding.
    constexpr float kSlack = 1e-3f;
    // Each rounding goes against the agent: clearance and radius up, climb down. At 0.2 m per cell
    // a climb of 0.5 m is 2.5 cells and becomes 2; at 0.3 m per cell a radius of 0.5 m is 1.67
    // cells and becomes 2.
    layout.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight - kSlack));
    layout.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight + kSlack));
    layout.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - kSlack));
    // Erosion at a tile's edge has to see the walls and drops beyond it, up to the radius away,
    // with three cells to spare. Without the border, neighbouring tiles would not agree at their
    // seam.
    layout.borderCells = layout.walkableRadius + 3;
    return layout;
}

// The triangles touching each tile (with its border), so that a tile rasterizes only its own share.
std::vector<std::vector<int>> BinTriangles(const NavMeshBuildInput& input, const NavMeshBuildSettings& s,
                                           const TileLayout& layout) {
    // Row by row, z * tilesX + x; RasterizeAll reads the bins with the same formula.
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
            // Floor, not truncation, as the border can reach below the origin: with tiles of 16 m,
            // -1.5 gives tile -1. The clamp brings that to 0 and does the same past the last tile.
            return std::clamp(static_cast<int>(std::floor((v - origin) / tileWorld)), 0, count - 1);
        };
        // Widening the triangle's box has the same effect as widening the tile. With tiles of 16 m
        // and a border of 2.5 m, a triangle from x = 14 to 15 becomes 11.5 to 17.5 and lands in
        // tiles 0 and 1.
        const int x0 = tileOf(lo.x - border, layout.boundsMin.x, layout.tilesX);
        const int x1 = tileOf(hi.x + border, layout.boundsMin.x, layout.tilesX);
        const int z0 = tileOf(lo.z - border, layout.boundsMin.z, layout.tilesZ);
        const int z1 = tileOf(hi.z + border, layout.boundsMin.z, layout.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                // Chosen by bounding box, so a long diagonal triangle also lands in tiles it does
                // not cross; that costs time but does not change the result. The indices still
                // refer to the shared vertex array.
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
    // A tile without triangles is a success that adds no layers.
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
    // The border lies on both sides: a tile of 48 cells with a border of 5 is rasterized as 58 by
    // 58.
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
    // Room for the agent above the highest surface.
    cfg.bmax[1] = layout.boundsMax.y + s.agentHeight;
    cfg.bmax[2] = layout.boundsMin.z + static_cast<float>(tz + 1) * tileWorld + border;

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    const float* verts = Ptr(input.geometry.vertices.front());
    const int nv = static_cast<int>(input.geometry.vertices.size());
    const int nt = static_cast<int>(tris.size() / 3);
    // Zero means not walkable. The next call marks only triangles within the slope limit; steeper
    // ones are rasterized as well and stand as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return false;
    // This filter has to come first, as it is the one that makes spans walkable, for steps low
    // enough to climb. Run after the ledge filter, it could bring back spans that filter had
    // removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return false;
    // The compact form holds its own copy of the spans, so the larger heightfield is freed before
    // the next steps allocate.
    solid.reset();
    // Pulls the walkable area back from walls and drops by the agent's radius, so that the agent
    // can be treated as a point on the finished mesh.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    // Splits floors that lie above one another into separate layers and cuts the border off.
    RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers))
        return false;

    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The tile cache's y counts tiles along world z.
        header.ty = tz;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        // The other half of the shift in bmin[1]. With the lowest floor at y = 0 and cells of 0.2,
        // the grid starts at -0.1, the floor rounds up to one cell at 0.1, and taking off 0.1 puts
        // it back at 0.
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
        // Copied into a blob of our own, because Detour allocated the data and it has to go back
        // through dtFree. The blob is what InitDetour loads and the cache file stores.
        out.emplace_back(data, data + size);
        dtFree(data);
    }
    return true;
}

// Appends the layers tile by tile, with x running fastest, so their order follows from the input.
// On an error the tiles rasterized so far stay in the list, and Build returns without using them.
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
    // Rounded up to a power of two because tile indices take whole bits: 5 layers give 8 and 3
    // bits, and none at all gives 1 and 0 bits.
    layout.maxLayers =
        static_cast<int>(dtNextPow2(static_cast<unsigned int>(std::max<std::size_t>(tiles.size(), 1))));
    const int tileBits = static_cast<int>(dtIlog2(static_cast<unsigned int>(layout.maxLayers)));
    // Tile and polygon indices share 22 bits of Detour's 32-bit reference, leaving the 10 it
    // demands for the salt. At 14 tile bits there are 8 left, or 256 polygons per tile.
    if (tileBits > 14)
        return "too many tile layers (" + std::to_string(tiles.size()) + "); use a larger tileSize";

    // Build can come here a second time when cached tiles failed halfway, so everything is started
    // afresh. The query goes before the mesh it points into.
    core.tileCache.reset();
    core.query.reset();
    core.navMesh.reset();

    dtTileCacheParams tc{};
    std::copy(Ptr(layout.boundsMin), Ptr(layout.boundsMin) + 3, tc.orig);
    tc.cs = s.cellSize;
    tc.ch = s.cellHeight;
    tc.width = s.tileSize;
    tc.height = s.tileSize;
    // In metres, unlike the cell counts given to Recast in RasterizeTile.
    tc.walkableHeight = s.agentHeight;
    tc.walkableRadius = s.agentRadius;
    tc.walkableClimb = s.maxClimb;
    tc.maxSimplificationError = kMaxSimplificationError;
    tc.maxTiles = layout.maxLayers;
    tc.maxObstacles = s.maxObstacles;
    core.tileCache.reset(dtAllocTileCache());
    // The tile cache keeps pointers to the allocator, compressor and mesh process, so these live
    // in the core beside it. The links must already be set, because process runs during the loop
    // at the end.
    if (!core.tileCache ||
        dtStatusFailed(core.tileCache->init(&tc, &core.alloc, &core.compressor, &core.meshProcess)))
        return "tile cache set-up failed";

    dtNavMeshParams np{};
    std::copy(Ptr(layout.boundsMin), Ptr(layout.boundsMin) + 3, np.orig);
    np.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    np.tileHeight = np.tileWidth;
    np.maxTiles = layout.maxLayers;
    // Whatever the tile index does not use: 3 tile bits leave 19, which is 524288 polygons per
    // tile.
    np.maxPolys = 1 << (22 - tileBits);
    core.navMesh.reset(dtAllocNavMesh());
    if (!core.navMesh || dtStatusFailed(core.navMesh->init(&np))) return "navigation mesh set-up failed";
    core.query.reset(dtAllocNavMeshQuery());
    if (!core.query || dtStatusFailed(core.query->init(core.navMesh.get(), kQueryNodes)))
        return "query set-up failed";

    for (const TileBlob& tile : tiles) {
        // The flag below makes the tile cache free this memory with dtFree, so it needs a copy
        // from dtAlloc and cannot take the blob's own storage.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (!data) return "out of memory";
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(core.tileCache->addTile(data, static_cast<int>(tile.size()),
                                                   DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            // A refused tile is not taken over, so it still has to be freed here.
            dtFree(data);
            return "a tile layer was refused";
        }
    }
    // Goes over the whole grid; a place without layers builds nothing and still counts as success.
    for (int z = 0; z < layout.tilesZ; ++z)
        for (int x = 0; x < layout.tilesX; ++x)
            if (dtStatusFailed(core.tileCache->buildNavMeshTilesAt(x, z, core.navMesh.get())))
                return "building polygons of tile (" + std::to_string(x) + ", " + std::to_string(z) +
                       ") failed";
    return {};
}

}  // namespace

}  // namespace internal

// [SECTION] NavMesh: build

using internal::NavMeshCore;
using internal::TileBlob;

// The same hash Build uses to name and check its cache file, available without building.
std::uint64_t NavMesh::InputHash(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    return internal::HashBuildInput(input, settings);
}

// Convenience form for plain geometry; the links stay as a fresh input has them.
NavMesh::BuildResult NavMesh::Build(std::span<const Vec3> vertices, std::span<const int> indices,
                                    const NavMeshBuildSettings& settings, const NavMeshCacheOptions& cache) {
    NavMeshBuildInput input;
    input.geometry.vertices = vertices;
    input.geometry.indices = indices;
    return Build(input, settings, cache);
}

// Validates, then takes the tiles from the cache or rasterizes them, and sets up Detour either
// way. On failure the result has an error and no mesh; trouble with the cache alone is logged and
// does not fail the build.
NavMesh::BuildResult NavMesh::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                                    const NavMeshCacheOptions& cache) {
    BuildResult result;
    result.error = internal::ValidateSettings(settings);
    // Each check runs only if the one before found nothing, since it relies on what that one
    // established.
    if (result.error.empty()) result.error = internal::ValidateInput(input);
    if (result.error.empty()) result.error = internal::ValidateExtent(input, settings);
    if (!result.error.empty()) return result;

    std::unique_ptr<NavMesh> mesh(new NavMesh());
    NavMeshCore& core = *mesh->core_;
    // Settings, layout and links must be in place before InitDetour, which reads the first two and
    // whose tile builds use the links.
    core.settings = settings;
    core.layout = internal::MakeLayout(input, settings);
    core.meshProcess.SetLinks(input.links);
    NavMeshBuildReport& report = result.report;
    report.inputHash = internal::HashBuildInput(input, settings);

    std::vector<TileBlob> tiles;
    // An empty directory turns the cache off, for loading and for storing.
    if (!cache.directory.empty()) {
        report.cacheFile = internal::CacheFilePath(cache.directory, report.inputHash, cache.name);
        internal::CacheLoad load =
            internal::LoadCacheFile(report.cacheFile, report.inputHash, core.layout, settings);
        // A file that is simply absent gives no error and leads to a quiet build. One that cannot
        // be read, or whose tiles Detour refuses, is reported as rejected and then replaced.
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
        // Clears whatever a failed attempt with cached tiles left in the core.
        if (result.error.empty()) result.error = internal::InitDetour(core, tiles);
        if (!result.error.empty()) return result;
        if (!cache.directory.empty()) {
            // Written only after InitDetour accepted the tiles, so tiles that cannot be loaded are
            // not stored. Other files are pruned only once the new one is written.
            const std::string error = internal::SaveCacheFile(report.cacheFile, report.inputHash, tiles);
            if (error.empty()) {
                report.cacheWritten = true;
                report.cacheFilesRemoved = internal::PruneCacheFiles(report.cacheFile, cache.name);
            } else {
                Log::Warning("Navigation cache not stored: " + error);
            }
        }
    }
    // The list holds the layers from either route, as the cached ones were moved into it.
    report.tileLayers = static_cast<int>(tiles.size());

    core.avoidance.reset(dtAllocObstacleAvoidanceQuery());
    if (!core.avoidance || !core.avoidance->init(internal::kMaxAvoidCircles, internal::kMaxAvoidSegments)) {
        result.error = "obstacle avoidance set-up failed";
        return result;
    }
    // process and SetLinks give this flag to polygons and links alike, so queries may cross both;
    // nothing is excluded.
    core.filter.setIncludeFlags(internal::kPolyFlagWalk);
    core.filter.setExcludeFlags(0);
    // Handed over last, so that each earlier return leaves the result without a mesh.
    result.mesh = std::move(mesh);
    return result;
}

}  // namespace engine
