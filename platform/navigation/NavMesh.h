#pragma once
// The navigation mesh of one agent type: built from a scene's static triangles, carved at run time by
// obstacles, asked for paths, and home of the agents that walk it.
//
// - Who calls it: the navigation system builds the mesh of agent type 0 when a scene loads, hands it the
//   scene's obstacles and calls Update(dt) once a frame in the navigation phase. Game code reaches it
//   through the system's path queries and through agents (NavAgent.h).
// - Build: NavMesh::Build rasterizes the triangles into a tiled Recast/Detour tile cache. With a cache
//   directory, the rasterized tiles are stored under a hash of what they are made from (triangles,
//   settings, format versions) and loaded instead of rebuilt next time; a corrupt or mismatching file is
//   rebuilt with a warning, never trusted. Links are joined to the tiles either way.
// - Carving: obstacle changes take effect in the next Update(dt), also at dt 0; a query made before it
//   still sees the old mesh. Agents replan in that same Update, so their paths reflect the carve.
// - A point is "on the mesh" when the mesh lies within QueryExtents() of it (a destination at waist
//   height still finds the floor below it).
// - Main thread only. Nothing here throws; caller errors are logged and answered with empty results.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavTypes.h"

namespace engine {

namespace internal {
struct NavMeshCore;
struct NavMeshAccess;
}  // namespace internal

// How the mesh is built for one agent type. The agent values come from project data (agent type 0).
struct NavMeshBuildSettings {
    int agentTypeId = 0;       // the agents that walk this mesh
    float agentRadius = 0.5f;  // m; walls are kept this far from an agent's centre
    float agentHeight = 2.0f;  // m; lower ceilings are not walkable
    float maxClimb = 0.4f;     // m; the highest step an agent walks up
    float maxSlope = 45.f;     // degrees; steeper triangles are not walkable, [0, 90)
    float cellSize = 0.125f;   // m; horizontal voxel size (a quarter of the radius keeps walls tight)
    float cellHeight = 0.1f;   // m; vertical voxel size
    int tileSize = 64;         // cells along a tile's side, [16, 128]; a carve rebuilds whole tiles
    int maxObstacles = 256;    // carving obstacles that can be active at once
};

// Static geometry as a triangle soup in world space, Y up. A face (a, b, c) is walkable when its normal
// (b - a) x (c - a) points up and it is no steeper than maxSlope; colliders' triangles wind that way.
struct NavMeshGeometry {
    std::span<const Vec3> vertices;
    std::span<const int> indices;  // three per triangle, each in [0, vertices.size())
};

// A link between two places the mesh does not join (a jump down, a ladder, a gap).
struct OffMeshLinkDesc {
    Vec3 start{};               // world space, on the floor (within maxClimb of the mesh)
    Vec3 end{};                 // world space, on the floor (within maxClimb of the mesh)
    float radius = 0.5f;        // m; how far from each end point the link reaches for the mesh
    bool bidirectional = true;  // false: only from start to end
    std::uint8_t area = 0;      // area id, [0, 63]; reported back to the agent that crosses
    std::uint32_t userId = 0;   // reported back to the agent that crosses (an object id, an index)
};

struct NavMeshBuildInput {
    NavMeshGeometry geometry;
    std::span<const OffMeshLinkDesc> links;
};

// With a name, the cache keeps one file per name: storing a mesh removes the older meshes of that name
// (and files of the old unnamed form), so a folder holds the newest mesh of each scene set, not every mesh
// ever built. Without a name, files are named by the input hash alone and never removed.
struct NavMeshCacheOptions {
    NavMeshCacheOptions() = default;
    NavMeshCacheOptions(std::filesystem::path cacheDirectory, std::string meshName = {})
        : directory(std::move(cacheDirectory)), name(std::move(meshName)) {}

    std::filesystem::path directory;  // empty: always build, store nothing
    std::string name;                 // what the mesh is of (the scenes it comes from); empty: no pruning
};

// What a build did. Tests and tools read it; play does not depend on it.
struct NavMeshBuildReport {
    bool loadedFromCache = false;     // the tiles came from the cache file; no rasterization ran
    bool cacheWritten = false;        // a new cache file was stored
    bool cacheRejected = false;       // a cache file existed but was corrupt or did not match
    std::filesystem::path cacheFile;  // empty without a cache directory
    int cacheFilesRemoved = 0;        // older files of the same name (or unnamed) removed after storing
    std::uint64_t inputHash = 0;      // the key of the cache file
    int tileLayers = 0;               // compressed tile layers in the tile cache
};

class NavMesh {
  public:
    // Half extents of the box searched around a point to find the mesh, m: 2 m across, the agent height
    // up and down. Used by every query and by agents' destinations.
    static constexpr float kQueryHorizontal = 2.f;

    // What a build can hold; settings and geometry beyond these are refused by name, never handed to Recast.
    static constexpr float kMaxCoordinate = 1e5f;     // m; |x|, |y| and |z| of every vertex and link end
    static constexpr float kMinCell = 1e-3f;          // m; the smallest cellSize and cellHeight
    static constexpr float kMaxCell = 10.f;           // m; the largest cellSize and cellHeight
    static constexpr double kMaxHeightCells = 255.0;  // agentHeight and maxClimb, in cellHeights
    static constexpr double kMaxRadiusCells = 127.0;  // agentRadius, in cellSizes
    static constexpr double kMaxTiles = 16384.0;      // tiles across the geometry's extent (tilesX * tilesZ)
    // Finite and within kMaxCoordinate on every axis: a point (or a size) a mesh can hold.
    [[nodiscard]] static bool WithinReach(const Vec3& point);

    struct BuildResult {
        std::unique_ptr<NavMesh> mesh;  // null when the build failed; then `error` says why
        NavMeshBuildReport report;
        std::string error;
        explicit operator bool() const { return mesh != nullptr; }
    };

    // Builds (or loads from the cache) the mesh of `input` for one agent type.
    // - Invalid settings or input fail with an error naming the value; nothing is logged, the caller
    //   decides. Refused: a setting that is not finite or beyond the limits above (heights and radius
    //   counted in cells), an index out of range, no triangles, a vertex or link beyond kMaxCoordinate, a
    //   link area above 63, an extent of more than kMaxTiles tiles.
    // - A cache file that cannot be read or written costs a rebuild and a warning, never a failure.
    [[nodiscard]] static BuildResult Build(const NavMeshBuildInput& input,
                                           const NavMeshBuildSettings& settings,
                                           const NavMeshCacheOptions& cache = {});
    // The key a build of `input` is cached under: its triangles and settings (links are not part of it).
    [[nodiscard]] static std::uint64_t InputHash(const NavMeshBuildInput& input,
                                                 const NavMeshBuildSettings& settings);
    // The same for a bare triangle soup without links.
    [[nodiscard]] static BuildResult Build(std::span<const Vec3> vertices, std::span<const int> indices,
                                           const NavMeshBuildSettings& settings,
                                           const NavMeshCacheOptions& cache = {});

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;  // on purpose: agents and obstacles point into it
    NavMesh& operator=(const NavMesh&) = delete;

    [[nodiscard]] const NavMeshBuildSettings& Settings() const;
    [[nodiscard]] Vec3 QueryExtents() const;  // (kQueryHorizontal, agent height, kQueryHorizontal)

    // [SECTION] Queries
    // - Each snaps its points to the mesh within QueryExtents() first.
    // - CalculatePath: corners from `from` to `to` (both included). Complete when `to` is reached; Partial
    //   when it cannot be, the corners then ending at the reachable point nearest to it; Invalid (no
    //   corners) when either point is off the mesh.
    [[nodiscard]] NavPath CalculatePath(const Vec3& from, const Vec3& to) const;
    // The nearest mesh point within `maxDistance` (m, straight line) of `point`; none farther.
    [[nodiscard]] std::optional<NavMeshHit> SamplePosition(const Vec3& point, float maxDistance) const;
    // The nearest boundary edge of the mesh region under `point`: its distance, the point on it, and the
    // normal pointing from the edge back toward `point`. None when `point` is off the mesh.
    [[nodiscard]] std::optional<NavMeshHit> FindClosestEdge(const Vec3& point) const;
    // Walks the mesh surface from `from` toward `to`. None when the line stays on the mesh; else the
    // point where it leaves the mesh, with the edge normal. A hit at distance 0 when `from` is off it.
    [[nodiscard]] std::optional<NavMeshHit> Raycast(const Vec3& from, const Vec3& to) const;

    // [SECTION] Obstacles
    // - A carving obstacle cuts its footprint, grown by the agent radius, out of the mesh at the next
    //   Update. A non-carving one leaves the mesh alone; agents steer around it and are pushed out of it.
    // - Disabling an obstacle (enabled = false) frees the mesh again at the next Update.
    // - A stale id is ignored (false / nullptr).
    // - An obstacle with a value that is not finite or beyond kMaxCoordinate is kept switched off
    //   (enabled = false), with a warning.
    NavObstacleId AddObstacle(const NavObstacleDesc& desc);
    bool SetObstacle(NavObstacleId id, const NavObstacleDesc& desc);
    bool SetObstacleEnabled(NavObstacleId id, bool enabled);
    void RemoveObstacle(NavObstacleId id);
    [[nodiscard]] const NavObstacleDesc* Obstacle(NavObstacleId id) const;
    [[nodiscard]] bool HasPendingCarve() const;  // a change waits for the next Update

    // [SECTION] Agents
    // - AddAgent places the agent on the mesh at `position` (snapped within its radius and half its
    //   height); an agent that starts off the mesh exists, reads IsOnNavMesh() false and waits for a Warp.
    // - The NavAgent* stays valid until RemoveAgent or the mesh is destroyed; keep the id, not the pointer.
    NavAgentId AddAgent(const NavAgentParams& params, const Vec3& position);
    void RemoveAgent(NavAgentId id);
    [[nodiscard]] NavAgent* Agent(NavAgentId id);
    [[nodiscard]] const NavAgent* Agent(NavAgentId id) const;
    [[nodiscard]] int AgentCount() const;

    // [SECTION] Frame
    // Applies pending carves (rebuilding the touched tiles at once), replans the agents whose paths the
    // carve touched, then moves every enabled agent by `dt` seconds of scaled time. dt 0 carves and
    // replans but moves nothing.
    void Update(float dt);

    // Counters for tests and the debug overlay.
    struct Stats {
        int carveUpdates = 0;  // Updates that rebuilt tiles for obstacle changes
        int agentReplans = 0;  // paths Update recomputed because the mesh changed under them
    };
    [[nodiscard]] Stats GetStats() const;
    // Every polygon edge of the walkable surface (off-mesh links left out), for the debug overlay.
    [[nodiscard]] std::vector<std::pair<Vec3, Vec3>> PolygonEdges() const;

  private:
    friend struct internal::NavMeshAccess;  // benchmarks reach the Detour objects through it

    NavMesh();
    std::unique_ptr<internal::NavMeshCore> core_;
};

}  // namespace engine
