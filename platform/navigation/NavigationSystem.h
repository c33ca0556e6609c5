#pragma once
// The navigation of a world: its mesh, built from the static geometry of the loaded scenes, the agents and
// obstacles on it, and the path queries game code asks.
//
// - Who calls it: InstallNavigation adds it; game code reaches it with world.GetSystem<NavigationSystem>();
//   NavMeshAgent, NavMeshObstacle and OffMeshLink components register themselves while enabled.
// - The mesh is built when a scene is added, from every enabled static collider and every enabled off-mesh
//   link of the loaded scenes, with agent type 0 of the project settings (radius, height, step height,
//   maximum slope). It is built again at the start of the next frame after a scene is removed or an
//   off-mesh link is switched on or off. Colliders switched on or off later do not change it: use
//   obstacles for what moves.
// - Agent type 0 must hold sizes a mesh can be built for (radius in (0, 50] m, height in [0.01, 25] m, step
//   height in [0, 25] m, slope in [0, 90) degrees), and every collider and link must lie within
//   NavMesh::kMaxCoordinate of the origin; otherwise there is no mesh and an error names the file and the
//   field or object.
// - A build is cached on disk under a hash of its whole input, so loading the same scenes again does not
//   rebuild; a corrupt cache file is ignored with a warning and rebuilt. The folder keeps the newest mesh
//   of each set of scenes (those the geometry comes from): storing one removes the older ones.
// - Each frame, in the navigation phase: obstacles hand their pose to the mesh, carving takes effect, then
//   agents move by the frame's scaled time and write their objects' position and rotation.
// - Without a mesh (no static geometry yet) every query answers Invalid or nothing, and agents are off it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavTypes.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class Scene;
class World;

class NavigationSystem : public System {
  public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;  // on purpose: hooks point at it
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // [SECTION] Queries
    // - Points are snapped to the mesh within NavMesh::QueryExtents() (2 m across, the agent height up
    //   and down).
    // - CalculatePath: Complete when `to` is reached; Partial when it cannot be, the corners then ending
    //   at the reachable point nearest to it; Invalid, without corners, when a point is off the mesh.
    [[nodiscard]] NavPath CalculatePath(const Vec3& from, const Vec3& to) const;
    // The nearest boundary edge of the mesh around `point`; nothing when `point` is off the mesh.
    [[nodiscard]] std::optional<NavMeshHit> FindClosestEdge(const Vec3& point) const;
    // The nearest mesh point within `maxDistance` m (straight line) of `point`.
    [[nodiscard]] std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance) const;
    // Where the straight walk from `from` toward `to` leaves the mesh, with the edge's normal; nothing
    // when it stays on it. From a point off the mesh (or without a mesh) it is blocked at once.
    [[nodiscard]] std::optional<NavMeshHit> Raycast(const Vec3& from, const Vec3& to) const;

    // [SECTION] The mesh
    // Gathers the geometry and links of the loaded scenes and builds (or loads) the mesh now. Agents and
    // obstacles move over to the new mesh; agents keep their destinations.
    void Rebuild();
    [[nodiscard]] bool HasMesh() const { return mesh_ != nullptr; }
    [[nodiscard]] NavMesh* Mesh() const { return mesh_.get(); }
    [[nodiscard]] const NavMeshBuildReport& LastBuild() const { return lastBuild_; }
    // Builds made, from the cache or not; a scene that adds no ground or links leaves the mesh as it is.
    [[nodiscard]] int BuildCount() const { return buildCount_; }
    // The settings of the next build: agent type 0 of the project (defaults without project data).
    [[nodiscard]] NavMeshBuildSettings BuildSettings() const;

    // Where built meshes are cached. Empty turns the cache off. Default: DefaultCacheDirectory().
    void SetCacheDirectory(std::filesystem::path directory) { cacheDirectory_ = std::move(directory); }
    [[nodiscard]] const std::filesystem::path& CacheDirectory() const { return cacheDirectory_; }
    // $XDG_CACHE_HOME/umbravox/navmesh, else ~/.cache/umbravox/navmesh; empty when neither is known.
    [[nodiscard]] static std::filesystem::path DefaultCacheDirectory();

    // [SECTION] Components (called by NavMeshAgent, NavMeshObstacle and OffMeshLink)
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void LinksChanged();  // rebuild at the next frame start

  private:
    void Step();      // the navigation phase
    void DropMesh();  // agents and obstacles off the mesh, then the mesh gone
    // What the cache calls the mesh: the names of `sources`, the scenes its geometry and links come from.
    [[nodiscard]] std::string CacheName(const std::vector<const Scene*>& sources) const;
    // What is wrong with agent type 0 of the project, naming the file and the field; empty when nothing.
    [[nodiscard]] std::string AgentTypeProblem() const;
    // The build's input from the loaded scenes, and the scenes it came from; a collider or link beyond
    // NavMesh::kMaxCoordinate is a problem naming its scene file and object (returned; nothing gathered is
    // used then).
    [[nodiscard]] std::string Gather(std::vector<Vec3>& vertices, std::vector<int>& indices,
                                     std::vector<OffMeshLinkDesc>& links, std::vector<const Scene*>& sources,
                                     const NavMeshBuildSettings& settings) const;

    World& world_;
    std::unique_ptr<NavMesh> mesh_;
    std::vector<NavMeshAgent*> agents_;        // enabled agents, in the order they were enabled
    std::vector<NavMeshObstacle*> obstacles_;  // enabled obstacles
    std::filesystem::path cacheDirectory_;
    std::vector<OffMeshLinkDesc> links_;  // of the current mesh
    NavMeshBuildReport lastBuild_;
    int buildCount_ = 0;
    bool rebuildPending_ = false;
    bool building_ = false;
    std::vector<int> hooks_;
    std::vector<int> listeners_;
};

}  // namespace engine
