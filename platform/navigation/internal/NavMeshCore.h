#pragma once
// Internal to the navigation module: the Detour objects behind NavMesh and NavAgent and the steps the mesh
// runs on them. Only platform/navigation/*.cpp include this header.
//
// - NavMeshCore owns, in destruction order: the query, the tile cache, the Detour mesh, then the
//   compressor and mesh process the tile cache points to.
// - Agents are simulated here (NavAgentSim.cpp) with Detour's building blocks (path corridor, local
//   boundary, obstacle avoidance, proximity grid) rather than dtCrowd: dtCrowd plans paths over several
//   updates and always crosses off-mesh links by itself, while our agents must have their path at once and
//   may be held at a link.

#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>
#include <DetourProximityGrid.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"

namespace engine::internal {

struct DetourDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
    void operator()(dtObstacleAvoidanceQuery* p) const { dtFreeObstacleAvoidanceQuery(p); }
    void operator()(dtProximityGrid* p) const { dtFreeProximityGrid(p); }
};
template <class T>
using DetourPtr = std::unique_ptr<T, DetourDeleter>;

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Detour reads Vec3 as three packed floats");
inline const float* Ptr(const Vec3& v) {
    return &v.x;
}
inline float* Ptr(Vec3& v) {
    return &v.x;
}
inline Vec3 ToVec3(const float* p) {
    return {p[0], p[1], p[2]};
}
[[nodiscard]] bool IsFinite(const Vec3& v);

inline constexpr unsigned short kPolyFlagWalk = 0x01;
inline constexpr unsigned char kAreaGround = 0;
inline constexpr int kMaxPathPolys = 512;                // polygons in one path (a partial result beyond)
inline constexpr int kMaxCorners = 64;                   // corners kept for an agent's path
inline constexpr int kQueryNodes = 8192;                 // search nodes of the shared query
inline constexpr int kMaxNeighbours = 6;                 // agents one agent steers around
inline constexpr int kMaxAvoidCircles = 16;              // neighbours and round obstacles fed to avoidance
inline constexpr int kMaxAvoidSegments = 32;             // wall segments fed to avoidance
inline constexpr float kMaxSimplificationError = 1.3f;   // cells; contour tolerance
inline constexpr std::uint32_t kCacheFormatVersion = 3;  // bump when the cached bytes change meaning

// Tiles are stored raw: layers are small and this keeps load time at a copy. Sizes are checked, so a
// short or long buffer is rejected instead of read past.
class RawTileCompressor final : public dtTileCacheCompressor {
  public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

// Sets polygon flags and hands the off-mesh links to every tile the tile cache builds; Detour keeps the
// links whose start lies in that tile.
class LinkMeshProcess final : public dtTileCacheMeshProcess {
  public:
    void SetLinks(std::span<const OffMeshLinkDesc> links);
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;

  private:
    std::vector<float> verts_;  // six per link: start, end
    std::vector<float> radii_;
    std::vector<unsigned short> flags_;
    std::vector<unsigned char> areas_;
    std::vector<unsigned char> dirs_;
    std::vector<unsigned int> ids_;
};

// Where the tiles of a mesh lie, derived from the input alone so that a cached mesh needs no extra data.
struct TileLayout {
    Vec3 boundsMin{};
    Vec3 boundsMax{};
    int tilesX = 0;
    int tilesZ = 0;
    int borderCells = 0;     // cells rasterized around each tile so erosion sees its neighbours
    int walkableHeight = 0;  // cells
    int walkableClimb = 0;   // cells
    int walkableRadius = 0;  // cells
    int maxLayers = 0;       // tile cache capacity in layers
};

// [SECTION] Disk cache (NavMeshCache.cpp)
using TileBlob = std::vector<unsigned char>;
std::uint64_t HashBuildInput(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings);
// navmesh-<hash>.bin without a name; navmesh-<name, made file-safe>-<hash of the name>-<hash>.bin with one.
std::filesystem::path CacheFilePath(const std::filesystem::path& directory, std::uint64_t hash,
                                    const std::string& name = {});
// Removes the cache files of `name` other than `keep`, and every unnamed one; how many went. Files that
// cannot be removed stay, silently: the cache is a convenience.
int PruneCacheFiles(const std::filesystem::path& keep, const std::string& name);
// The tiles of a cache file. Nothing when the file is missing; an error text when it is unreadable,
// corrupt or holds another input. Each tile's layer header is checked against `layout`.
struct CacheLoad {
    bool found = false;
    std::string error;  // non-empty: found but rejected
    std::vector<TileBlob> tiles;
};
CacheLoad LoadCacheFile(const std::filesystem::path& file, std::uint64_t hash, const TileLayout& layout,
                        const NavMeshBuildSettings& settings);
// Writes atomically (temporary file, then rename). An error text on failure.
std::string SaveCacheFile(const std::filesystem::path& file, std::uint64_t hash,
                          const std::vector<TileBlob>& tiles);
// Checks one compressed layer against the layout: magic, version, tile coordinates, size.
bool IsPlausibleTile(const TileBlob& tile, const TileLayout& layout, const NavMeshBuildSettings& settings);

// [SECTION] Agent state
struct NavAgentCore {
    NavAgentId id;
    NavMeshCore* mesh = nullptr;
    NavAgentParams params;

    bool enabled = true;
    bool onMesh = false;  // placed: the corridor's first polygon holds the agent
    bool stopped = false;
    bool hasPath = false;
    bool arrived = false;  // within stopping distance of the path's end
    NavPathStatus status = NavPathStatus::PathComplete;

    Vec3 position{};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 destination{};      // as requested
    Vec3 velocity{};         // as moved in the last update
    Vec3 planarVelocity{};   // the integrated steering velocity (Y = 0)
    Vec3 desiredVelocity{};  // what steering asked for in the last update

    std::vector<Vec3> corners;  // [position, next corner, ..., end] while there is a path
    float remaining = 0.f;      // m along the corners
    int steeringIndex = 0;      // index in corners of the steering target
    dtPolyRef linkRef = 0;      // the off-mesh link whose start is the steering target, else 0
    dtPolyRef cornersFrom = 0;  // the corridor's first polygon when the corners were found
    int cornersAge = 0;         // updates since then
    float tailLength = 0.f;     // m along the corners from the steering target to the end

    bool onLink = false;
    bool linkCrossing = false;  // past the link's start, moving to its end
    NavOffMeshLinkData link;
    bool replanAfterLink = false;  // the mesh changed while the agent was on a link

    dtPathCorridor corridor;
    dtLocalBoundary boundary;

    // Scratch of one update.
    Vec3 nextPosition{};
    Vec3 push{};
    bool walks = false;  // steered this update (on the mesh, not on a link)
    std::array<int, kMaxNeighbours> neighbours{};
    int neighbourCount = 0;
};

struct ObstacleSlot {
    NavObstacleDesc desc;
    std::uint32_t generation = 1;
    bool alive = false;
    dtObstacleRef carveRef = 0;  // non-zero while the tile cache holds the obstacle
    bool dirty = false;          // the tile cache must drop and/or add it
};

struct AgentSlot {
    std::unique_ptr<NavAgent> agent;
    std::uint32_t generation = 1;
};

// [SECTION] The mesh
struct NavMeshCore {
    NavMeshBuildSettings settings;
    TileLayout layout;
    RawTileCompressor compressor;
    LinkMeshProcess meshProcess;
    dtTileCacheAlloc alloc;
    DetourPtr<dtNavMesh> navMesh;
    DetourPtr<dtTileCache> tileCache;
    DetourPtr<dtNavMeshQuery> query;
    dtQueryFilter filter;

    std::vector<ObstacleSlot> obstacles;
    std::vector<AgentSlot> agents;
    DetourPtr<dtObstacleAvoidanceQuery> avoidance;
    DetourPtr<dtProximityGrid> grid;
    int gridCapacity = 0;
    NavMesh::Stats stats;

    // Scratch of the queries, so that a path costs no allocation.
    mutable std::vector<dtPolyRef> scratchPolys;
    mutable std::vector<float> scratchVerts;
    mutable std::vector<unsigned char> scratchFlags;
    mutable std::vector<dtPolyRef> scratchRefs;
    std::vector<NavAgentCore*> active;

    // Queries (NavMesh.cpp).
    [[nodiscard]] Vec3 QueryExtents() const;
    [[nodiscard]] Vec3 AgentExtents(const NavAgentParams& params) const;
    bool FindNearest(const Vec3& point, const Vec3& halfExtents, dtPolyRef& ref, Vec3& nearest) const;
    struct PolyPathStatus {
        NavPathStatus status = NavPathStatus::PathInvalid;
        int count = 0;  // polygons written to scratchPolys
        Vec3 end{};     // the destination on the mesh, or the reachable point nearest to it
    };
    // Into scratchPolys.
    [[nodiscard]] PolyPathStatus FindPolyPath(dtPolyRef startRef, const Vec3& start,
                                              const Vec3& target) const;

    // Obstacles (NavMesh.cpp).
    [[nodiscard]] ObstacleSlot* FindObstacle(NavObstacleId id);
    [[nodiscard]] const ObstacleSlot* FindObstacle(NavObstacleId id) const;
    [[nodiscard]] bool HasPendingCarve() const;
    bool ApplyCarves();  // true when tiles were rebuilt

    // Agents (NavAgentSim.cpp).
    [[nodiscard]] NavAgentCore* FindAgent(NavAgentId id) const;
    static NavAgentCore& CoreOf(NavAgent& agent) { return *agent.core_; }
    static std::unique_ptr<NavAgent> MakeAgent(std::unique_ptr<NavAgentCore> core);
    bool PlaceAgent(NavAgentCore& agent, const Vec3& position, const Vec3& halfExtents);
    bool PlanPath(NavAgentCore& agent);  // from the agent to its destination; false when Invalid
    void DropPath(NavAgentCore& agent, NavPathStatus status);
    // The path's corners from where the agent stands. `reuse`: keep the corners ahead while the agent is
    // still in the polygon they were found from (a full refresh comes every few frames regardless).
    void RefreshCorners(NavAgentCore& agent, bool reuse = false);
    void FinishLink(NavAgentCore& agent);
    void UpdateAgents(float dt, bool meshChanged);

  private:
    void ValidateAgent(NavAgentCore& agent);
    void StartLink(NavAgentCore& agent);
    void UpdateLink(NavAgentCore& agent, float dt);
    void FindNeighbours(NavAgentCore& agent);
    void SteerAgent(NavAgentCore& agent, float dt);
    void ResolveCollisions();
    void PushOutOfObstacles(NavAgentCore& agent);
    void FinishMove(NavAgentCore& agent, float dt);
    void EnsureGrid(int agentCount);
};

// Benchmarks and internal tests that compare against plain Detour reach the objects underneath through this.
struct NavMeshAccess {
    static const dtNavMeshQuery& Query(const NavMesh& mesh) { return *mesh.core_->query; }
    static const dtQueryFilter& Filter(const NavMesh& mesh) { return mesh.core_->filter; }
};

}  // namespace engine::internal
