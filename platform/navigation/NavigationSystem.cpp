#include "platform/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/Collider.h"

namespace engine {

namespace {

// Agents and obstacles stand for things that move: their own colliders are not ground.
bool BelongsToMover(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent())
        if (o->GetComponent<NavMeshAgent>() != nullptr || o->GetComponent<NavMeshObstacle>() != nullptr)
            return true;
    return false;
}

// One number of the project's agent type and the range a mesh can be built for at the cell sizes
// BuildSettings derives from it.
struct AgentField {
    const char* key;  // in the project's agent type
    float value;
    float min;
    float max;
    bool minOpen;  // the minimum itself is refused
    bool maxOpen;
};

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

std::string Where(const World& world, const Object& object) {
    const Scene* scene = object.scene();
    std::string file = "an object made at run time";
    if (scene != nullptr)
        file = world.HasData() ? world.data().ScenePath(scene->name()).string()
                               : "scene '" + scene->name() + "'";
    return file + ": object '" + object.Path() + "'";
}

bool SameLinks(const std::vector<OffMeshLinkDesc>& a, const std::vector<OffMeshLinkDesc>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const OffMeshLinkDesc& x, const OffMeshLinkDesc& y) {
            return x.start == y.start && x.end == y.end && x.radius == y.radius &&
                   x.bidirectional == y.bidirectional && x.area == y.area && x.userId == y.userId;
        });
}

}  // namespace

NavigationSystem::NavigationSystem(World& world) : world_(world), cacheDirectory_(DefaultCacheDirectory()) {
    hooks_.push_back(world_.AddHook(Phase::FrameStart, [this] {
        if (rebuildPending_) Rebuild();
    }));
    hooks_.push_back(world_.AddHook(Phase::Navigation, [this] { Step(); }));
    listeners_.push_back(world_.OnSceneAdded([this](Scene&) { Rebuild(); }));
    listeners_.push_back(world_.OnSceneRemoving([this](Scene&) { rebuildPending_ = true; }));
}

NavigationSystem::~NavigationSystem() {
    for (int id : hooks_)
        world_.RemoveHook(id);
    for (int id : listeners_)
        world_.RemoveListener(id);
    for (NavMeshAgent* agent : agents_) {
        agent->Detach();
        agent->system_ = nullptr;
    }
    for (NavMeshObstacle* obstacle : obstacles_) {
        obstacle->Detach();
        obstacle->system_ = nullptr;
    }
}

std::filesystem::path NavigationSystem::DefaultCacheDirectory() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "umbravox" / "navmesh";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".cache" / "umbravox" / "navmesh";
    return {};
}

// [SECTION] Queries

NavPath NavigationSystem::CalculatePath(const Vec3& from, const Vec3& to) const {
    return mesh_ ? mesh_->CalculatePath(from, to) : NavPath{};
}

std::optional<NavMeshHit> NavigationSystem::FindClosestEdge(const Vec3& point) const {
    return mesh_ ? mesh_->FindClosestEdge(point) : std::nullopt;
}

std::optional<Vec3> NavigationSystem::SamplePosition(const Vec3& point, float maxDistance) const {
    if (!mesh_) return std::nullopt;
    const auto hit = mesh_->SamplePosition(point, maxDistance);
    return hit ? std::optional<Vec3>(hit->position) : std::nullopt;
}

std::optional<NavMeshHit> NavigationSystem::Raycast(const Vec3& from, const Vec3& to) const {
    // No mesh: the walk is blocked where it starts, as from a point off the mesh.
    return mesh_ ? mesh_->Raycast(from, to) : std::optional<NavMeshHit>(NavMeshHit{from, Vec3(0.f), 0.f});
}

// [SECTION] The mesh

NavMeshBuildSettings NavigationSystem::BuildSettings() const {
    NavMeshBuildSettings s;
    NavAgentType type;
    if (world_.HasData() && !world_.data().Project().agentTypes.empty())
        type = world_.data().Project().agentTypes.front();
    s.agentTypeId = 0;
    s.agentRadius = type.radius;
    s.agentHeight = type.height;
    s.maxClimb = type.stepHeight;
    s.maxSlope = type.maxSlope;
    // A quarter of the radius keeps narrow corridors open; a tenth of a metre keeps steps exact.
    s.cellSize = std::clamp(type.radius / 4.f, 0.05f, 0.5f);
    s.cellHeight = std::min(0.1f, type.height / 4.f);
    if (!(s.cellHeight > 0.f)) s.cellHeight = 0.1f;  // the bad height itself is reported by the build
    return s;
}

std::string NavigationSystem::AgentTypeProblem() const {
    NavAgentType type;
    if (world_.HasData() && !world_.data().Project().agentTypes.empty())
        type = world_.data().Project().agentTypes.front();
    // Heights and steps of up to 25 m stay within 255 cells of the 0.1 m cell height; 50 m of radius within
    // 127 cells of the largest cell size.
    const AgentField fields[] = {
        {"radius", type.radius, 0.f, 50.f, true, false},
        {"height", type.height, 0.01f, 25.f, false, false},
        {"stepHeight", type.stepHeight, 0.f, 25.f, false, false},
        {"maxSlope", type.maxSlope, 0.f, 90.f, false, true},
    };
    for (const AgentField& f : fields) {
        const bool aboveMin = f.minOpen ? f.value > f.min : f.value >= f.min;
        const bool belowMax = f.maxOpen ? f.value < f.max : f.value <= f.max;
        if (std::isfinite(f.value) && aboveMin && belowMax) continue;
        const std::string file =
            world_.HasData() ? (world_.data().Root() / "project.json").string() : std::string("the defaults");
        return file + ": at /navigation/0/" + f.key + ": " + Num(f.value) + " is not a finite number in " +
               (f.minOpen ? "(" : "[") + Num(f.min) + ", " + Num(f.max) + (f.maxOpen ? ")" : "]");
    }
    return {};
}

std::string NavigationSystem::Gather(std::vector<Vec3>& vertices, std::vector<int>& indices,
                                     std::vector<OffMeshLinkDesc>& links, std::vector<const Scene*>& sources,
                                     const NavMeshBuildSettings& settings) const {
    const auto note = [&](const Object& object) {
        if (object.scene() != nullptr &&
            std::find(sources.begin(), sources.end(), object.scene()) == sources.end())
            sources.push_back(object.scene());
    };
    const auto beyond = [&](const Object& object, const std::string& what, const Vec3& at) {
        return Where(world_, object) + ": " + what + " reaches (" + Num(at.x) + ", " + Num(at.y) + ", " +
               Num(at.z) + "), beyond the " + Num(NavMesh::kMaxCoordinate) + " m a navigation mesh can hold";
    };
    for (const Collider* collider : world_.FindAll<Collider>()) {
        if (!collider->IsStaticGeometry() || BelongsToMover(collider->object())) continue;
        const std::size_t first = vertices.size();
        collider->AppendTriangles(vertices, indices);
        note(collider->object());
        for (std::size_t i = first; i < vertices.size(); ++i)
            if (!NavMesh::WithinReach(vertices[i]))
                return beyond(collider->object(), collider->type().name, vertices[i]);
    }
    for (const OffMeshLink* link : world_.FindAll<OffMeshLink>()) {
        if (!link->enabled()) continue;
        if (link->area < 0 || link->area > 63) {
            Log::Warning("OffMeshLink '" + link->object().Path() + "': area " + std::to_string(link->area) +
                         " is outside [0, 63]; the link is left out");
            continue;
        }
        OffMeshLinkDesc desc;
        desc.start = link->StartPosition();
        desc.end = link->EndPosition();
        if (!NavMesh::WithinReach(desc.start)) return beyond(link->object(), "OffMeshLink start", desc.start);
        if (!NavMesh::WithinReach(desc.end)) return beyond(link->object(), "OffMeshLink end", desc.end);
        // Ends are placed at a ledge, and the mesh stops about a radius short of it.
        desc.radius = settings.agentRadius + 2.f * settings.cellSize;
        desc.bidirectional = link->bidirectional;
        desc.area = static_cast<std::uint8_t>(link->area);
        desc.userId = static_cast<std::uint32_t>(link->object().instanceId());
        links.push_back(desc);
        note(link->object());
    }
    return {};
}

void NavigationSystem::DropMesh() {
    // Off the old mesh first: agents remember their destinations for the next one.
    for (NavMeshAgent* agent : agents_)
        agent->Detach();
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->Detach();
    mesh_.reset();
    lastBuild_ = {};
}

void NavigationSystem::Rebuild() {
    if (building_) return;
    building_ = true;
    rebuildPending_ = false;

    const NavMeshBuildSettings settings = BuildSettings();
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::vector<OffMeshLinkDesc> links;
    std::vector<const Scene*> sources;
    std::string problem = AgentTypeProblem();
    if (problem.empty()) problem = Gather(vertices, indices, links, sources, settings);
    if (!problem.empty()) {
        // Numbers Recast cannot hold never reach it: no mesh, agents off it, play goes on.
        DropMesh();
        links_.clear();
        Log::Error("Navigation: cannot build the navigation mesh: " + problem);
        building_ = false;
        return;
    }

    NavMeshBuildInput input;
    input.geometry.vertices = vertices;
    input.geometry.indices = indices;
    input.links = links;
    // A scene without ground or links of its own (a menu, a HUD) changes nothing: agents walk on.
    if (mesh_ && NavMesh::InputHash(input, settings) == lastBuild_.inputHash && SameLinks(links, links_)) {
        building_ = false;
        return;
    }
    ++buildCount_;
    links_ = links;

    DropMesh();
    if (indices.empty()) {  // no static geometry (a menu scene): no mesh, and nothing is wrong
        building_ = false;
        return;
    }

    // One cache file per set of scenes: a level edited a hundred times leaves one mesh behind, not a hundred.
    NavMesh::BuildResult result =
        NavMesh::Build(input, settings, NavMeshCacheOptions{cacheDirectory_, CacheName(sources)});
    lastBuild_ = result.report;
    if (!result) {
        const std::string settingsFile =
            world_.HasData() ? (world_.data().Root() / "project.json").string() : std::string("the defaults");
        Log::Error("Navigation: cannot build the navigation mesh (agent type 0 from " + settingsFile +
                   "): " + result.error);
        building_ = false;
        return;
    }
    mesh_ = std::move(result.mesh);
    if (lastBuild_.tileLayers == 0) Log::Warning("Navigation: the static geometry has no walkable surface");
    // Whether the tiles came from the cache is left out (LastBuild() tells): a run's transcript depends on
    // its data, script and seed, not on what an earlier run left in the cache.
    Log::Info("Navigation: mesh of " + std::to_string(indices.size() / 3) + " triangles and " +
              std::to_string(links.size()) + " links ready");

    // Obstacles carve before agents are placed, so no agent starts inside a closed door.
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->Attach(*mesh_);
    mesh_->Update(0.f);
    for (NavMeshAgent* agent : agents_)
        agent->Attach(*mesh_);
    building_ = false;
}

std::string NavigationSystem::CacheName(const std::vector<const Scene*>& sources) const {
    // In load order; scenes without ground (a HUD, a menu) do not change what the mesh is of.
    std::string name;
    for (const auto& scene : world_.scenes()) {
        if (std::find(sources.begin(), sources.end(), scene.get()) == sources.end()) continue;
        if (!name.empty()) name += '+';
        name += scene->name();
    }
    return name.empty() ? std::string("unnamed") : name;
}

// [SECTION] Components

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
    if (mesh_) agent.Attach(*mesh_);
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    agent.Detach();
    std::erase(agents_, &agent);
}

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.push_back(&obstacle);
    if (mesh_) obstacle.Attach(*mesh_);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    obstacle.Detach();
    std::erase(obstacles_, &obstacle);
}

void NavigationSystem::LinksChanged() {
    rebuildPending_ = true;
}

// [SECTION] Frame

void NavigationSystem::Step() {
    if (!mesh_) return;
    for (std::size_t i = 0; i < obstacles_.size(); ++i)
        obstacles_[i]->Sync();
    for (std::size_t i = 0; i < agents_.size(); ++i)
        agents_[i]->BeforeStep();
    mesh_->Update(world_.time().deltaTime);
    for (std::size_t i = 0; i < agents_.size(); ++i)
        agents_[i]->AfterStep();
}

}  // namespace engine
