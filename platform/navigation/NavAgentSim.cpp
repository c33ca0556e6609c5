// [SECTION] Index
// - Agent slots (NavMesh's agent calls)
// - Placing and planning
// - Off-mesh links
// - One update: neighbours, steering, collisions, moving

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/navigation/internal/NavMeshCore.h"

namespace engine {

namespace internal {

namespace {

constexpr float kCornerEpsilon = 0.01f;       // m; a corner this close is already reached
constexpr float kArrivalEpsilon = 1e-3f;      // m of slack on the stopping distance
constexpr float kCollisionRangeScale = 12.f;  // neighbours are looked for within this many radii
// Two agents that push each other close 70% of their overlap per pass, so four passes leave 0.3^4,
// under 1% of it, if nothing else interferes.
constexpr int kCollisionIterations = 4;
constexpr float kCollisionResolveFactor = 0.7f;  // of an overlap removed per iteration
constexpr int kCornerRefreshUpdates = 10;        // corners are found again at least this often
constexpr float kCornerRefreshDistance = 1.f;    // m; closer to the next corner, every update
constexpr float kLinkTriggerRadii = 2.25f;       // an agent this many radii from a link's start is on it

Vec3 Horizontal(const Vec3& v) {
    return {v.x, 0.f, v.z};
}
// Height is ignored, so a corner slightly above or below the agent can still count as reached.
float Distance2D(const Vec3& a, const Vec3& b) {
    return glm::length(Horizontal(a - b));
}

// The sampling patterns of the four avoidance qualities (the values Detour's own crowd uses).
dtObstacleAvoidanceParams AvoidanceParams(NavAvoidance quality) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    // Quality sets how fine the search is: High uses 7 divisions, 3 rings and 3 levels, Medium 5,
    // 2 and 2, Low 5, 2 and 1. SteerAgent does not ask for None.
    p.adaptiveDivs = quality == NavAvoidance::High ? 7 : 5;
    p.adaptiveRings = quality == NavAvoidance::High ? 3 : 2;
    p.adaptiveDepth = quality == NavAvoidance::Low ? 1 : (quality == NavAvoidance::Medium ? 2 : 3);
    return p;
}

// The turn per update is limited to angularSpeed * dt: 120 deg/s over 0.02 s gives 2.4 degrees. A
// direction shorter than 1e-4 in plan has no usable heading, so an agent at rest keeps its
// rotation.
void Turn(NavAgentCore& a, const Vec3& direction, float dt) {
    if (!a.params.updateRotation) return;
    const Vec3 flat = Horizontal(direction);
    if (glm::dot(flat, flat) < 1e-8f) return;
    a.rotation = math::RotateTowards(a.rotation, math::LookRotation(flat), a.params.angularSpeed * dt);
}

// Obstacle footprint in plan: the centre and, for a box, its half extents along its own axes.
struct Footprint {
    Vec3 center{};
    Vec3 right{1.f, 0.f, 0.f};  // the box's own x axis in plan
    Vec3 forward{0.f, 0.f, 1.f};
    float halfX = 0.f;
    float halfZ = 0.f;
    // Serves the range test and the avoidance circle; PushOutOfObstacles uses a box's real sides.
    float radius = 0.f;  // cylinder radius, or the box's bounding circle
    bool box = true;
    // World heights. An agent whose span from feet to head misses this range passes over or under
    // the obstacle.
    float bottom = 0.f;
    float top = 0.f;
};

// The description's centre is the middle of the obstacle, so heights extend half each way.
// Negative sizes count by their magnitude. A 4 x 3 m box gets half extents 2 and 1.5 and a
// bounding radius of 2.5; at a yaw of 90 degrees its right axis points to -z and its forward axis
// to +x.
Footprint FootprintOf(const NavObstacleDesc& d) {
    Footprint f;
    f.center = d.center;
    f.box = d.shape == NavObstacleShape::Box;
    const float yaw = glm::radians(d.yawDegrees);
    f.right = {std::cos(yaw), 0.f, -std::sin(yaw)};
    f.forward = {std::sin(yaw), 0.f, std::cos(yaw)};
    if (f.box) {
        f.halfX = std::abs(d.size.x) * 0.5f;
        f.halfZ = std::abs(d.size.z) * 0.5f;
        f.radius = std::sqrt(f.halfX * f.halfX + f.halfZ * f.halfZ);
        f.bottom = d.center.y - std::abs(d.size.y) * 0.5f;
        f.top = d.center.y + std::abs(d.size.y) * 0.5f;
    } else {
        f.radius = std::abs(d.radius);
        f.bottom = d.center.y - std::abs(d.height) * 0.5f;
        f.top = d.center.y + std::abs(d.height) * 0.5f;
    }
    return f;
}

}  // namespace

// [SECTION] Agent slots

NavAgentCore* NavMeshCore::FindAgent(NavAgentId id) const {
    if (!id.IsValid() || id.index >= agents.size()) return nullptr;
    const AgentSlot& slot = agents[id.index];
    // The generation tells a reused slot from the one the id was given for, so the id of a removed
    // agent does not find its successor.
    if (!slot.agent || slot.generation != id.generation) return nullptr;
    return slot.agent->core_.get();
}

// std::make_unique cannot reach the private constructor; this struct can, being a friend of
// NavAgent.
std::unique_ptr<NavAgent> NavMeshCore::MakeAgent(std::unique_ptr<NavAgentCore> core) {
    return std::unique_ptr<NavAgent>(new NavAgent(std::move(core)));
}

// Keeps a grid that is large enough and otherwise builds one with room to spare: 100 agents get a
// capacity of 200 and a pool of 800, because an agent takes one pool entry for each cell its box
// touches. With an agent radius of 0.5 m in the settings, cells are 3 m wide.
void NavMeshCore::EnsureGrid(int agentCount) {
    if (grid && gridCapacity >= agentCount) return;
    const int capacity = std::max(32, agentCount * 2);
    grid.reset(dtAllocProximityGrid());
    // Cells of half the neighbour range: a query scans 5 x 5 of them, and an agent's box spans at most 4.
    const float cell = std::max(settings.agentRadius, 0.1f) * kCollisionRangeScale * 0.5f;
    if (!grid || !grid->init(capacity * 4, cell)) {
        // Without a grid FindNeighbours finds nobody, so agents walk without avoiding each other,
        // and the next update tries to build it again.
        grid.reset();
        gridCapacity = 0;
        return;
    }
    gridCapacity = capacity;
}

}  // namespace internal

using internal::NavAgentCore;
using internal::Ptr;

// The first empty slot is reused before the list grows. The id is returned even when no ground is
// near; the agent then exists off the mesh until it is placed.
NavAgentId NavMesh::AddAgent(const NavAgentParams& params, const Vec3& position) {
    auto& slots = core_->agents;
    std::size_t index = 0;
    while (index < slots.size() && slots[index].agent)
        ++index;
    if (index == slots.size()) slots.emplace_back();
    // Taken after emplace_back, which may move the slots and leave an earlier reference dangling.
    internal::AgentSlot& slot = slots[index];

    auto core = std::make_unique<NavAgentCore>();
    core->id = {static_cast<std::uint32_t>(index), slot.generation};
    core->mesh = core_.get();
    core->params = params;
    core->position = position;
    // The corridor needs its buffer before PlaceAgent resets it.
    core->corridor.init(internal::kMaxPathPolys);
    // Stays valid after the move below, since moving the unique_ptr does not move the core itself.
    NavAgentCore& agent = *core;
    slot.agent = internal::NavMeshCore::MakeAgent(std::move(core));
    core_->PlaceAgent(agent, position, core_->AgentExtents(agent.params));
    return agent.id;
}

void NavMesh::RemoveAgent(NavAgentId id) {
    if (core_->FindAgent(id) == nullptr) return;
    internal::AgentSlot& slot = core_->agents[id.index];
    slot.agent.reset();
    // The new generation makes ids still held for this slot stale, and 0 is skipped when the
    // counter wraps. The slot stays in the list, so the indices of other agents do not shift.
    if (++slot.generation == 0) slot.generation = 1;
}

// The agent lives on the heap, so the pointer survives growth of the slot list but not
// RemoveAgent.
NavAgent* NavMesh::Agent(NavAgentId id) {
    return core_->FindAgent(id) ? core_->agents[id.index].agent.get() : nullptr;
}

const NavAgent* NavMesh::Agent(NavAgentId id) const {
    return core_->FindAgent(id) ? core_->agents[id.index].agent.get() : nullptr;
}

// Counted, because removed agents leave empty slots behind and the list's size would be too high.
int NavMesh::AgentCount() const {
    return static_cast<int>(std::count_if(core_->agents.begin(), core_->agents.end(),
                                          [](const internal::AgentSlot& s) { return s.agent != nullptr; }));
}

namespace internal {

// [SECTION] Placing and planning

bool NavMeshCore::PlaceAgent(NavAgentCore& a, const Vec3& position, const Vec3& halfExtents) {
    dtPolyRef ref = 0;
    Vec3 nearest{};
    if (!FindNearest(position, halfExtents, ref, nearest)) {
        // Path data goes with the ground, and the corridor is reset to polygon 0 so that no stale
        // reference remains. Position, velocity and status are kept; the status is for the caller
        // to set.
        a.onMesh = false;
        a.hasPath = false;
        a.corners.clear();
        a.remaining = 0.f;
        a.steeringIndex = 0;
        a.linkRef = 0;
        a.arrived = false;
        a.corridor.reset(0, Ptr(a.position));
        return false;
    }
    // The agent snaps to the ground and its corridor shrinks to one polygon, while hasPath stays
    // as it was. A caller with a path must therefore plan or drop it next.
    a.position = nearest;
    a.corridor.reset(ref, Ptr(nearest));
    // The wall segments were collected around the old place; resetting makes SteerAgent collect
    // them again when it needs them.
    a.boundary.reset();
    a.onMesh = true;
    return true;
}

void NavMeshCore::DropPath(NavAgentCore& a, NavPathStatus status) {
    a.hasPath = false;
    a.arrived = false;
    a.status = status;
    a.corners.clear();
    a.remaining = 0.f;
    a.steeringIndex = 0;
    a.linkRef = 0;
    // The first polygon is kept so the agent can still slide along the mesh while it brakes. On a
    // link that polygon lies at the link's end, so the point must be the end too.
    if (a.onMesh) a.corridor.reset(a.corridor.getFirstPoly(), Ptr(a.onLink ? a.link.endPos : a.position));
}

bool NavMeshCore::PlanPath(NavAgentCore& a) {
    if (!a.onMesh) return false;
    // On a link the path goes on from the link's end, where the corridor already stands.
    const Vec3 origin = a.onLink ? a.link.endPos : a.position;
    dtPolyRef startRef = a.corridor.getFirstPoly();
    // The corridor's polygon saves a search, but its reference goes bad when its tile is rebuilt;
    // the nearest polygon to the origin then takes its place.
    if (!startRef || !navMesh->isValidPolyRef(startRef)) {
        Vec3 nearest{};
        if (!FindNearest(origin, AgentExtents(a.params), startRef, nearest)) {
            DropPath(a, NavPathStatus::PathInvalid);
            return false;
        }
    }
    const PolyPathStatus path = FindPolyPath(startRef, origin, a.destination);
    if (path.status == NavPathStatus::PathInvalid) {
        // DropPath keeps the corridor's first polygon, so the corridor must first stand on
        // startRef, which may have just been found.
        a.corridor.reset(startRef, Ptr(origin));
        DropPath(a, NavPathStatus::PathInvalid);
        return false;
    }
    a.corridor.reset(startRef, Ptr(origin));
    // reset() sets the corridor's position and setCorridor() its polygons and target, so this
    // order is needed. The target is path.end rather than the destination, so a partial path ends
    // where its polygons do.
    a.corridor.setCorridor(Ptr(path.end), scratchPolys.data(), path.count);
    a.hasPath = true;
    a.status = path.status;
    RefreshCorners(a);
    return true;
}

void NavMeshCore::RefreshCorners(NavAgentCore& a, bool reuse) {
    // Finding corners walks the whole corridor; while the agent stays in one polygon and clear of the
    // next corner, the corners ahead stay a valid way on, so only the distance to them is measured.
    if (reuse && a.hasPath && !a.onLink && a.steeringIndex > 0 &&
        a.cornersFrom == a.corridor.getFirstPoly() && a.cornersAge < kCornerRefreshUpdates &&
        Distance2D(a.position, a.corners[static_cast<std::size_t>(a.steeringIndex)]) >
            kCornerRefreshDistance) {
        // The age limits the shortcut to ten updates in a row, after which the corners are found
        // afresh.
        ++a.cornersAge;
        a.corners.front() = a.position;
        // Corner 0 follows the agent and the way beyond the steering corner is unchanged: 3 m to
        // that corner with a tail of 7 m gives 10 m remaining.
        a.remaining =
            glm::distance(a.position, a.corners[static_cast<std::size_t>(a.steeringIndex)]) + a.tailLength;
        a.arrived = a.remaining <= a.params.stoppingDistance + kArrivalEpsilon;
        return;
    }
    a.cornersFrom = a.corridor.getFirstPoly();
    a.cornersAge = 0;
    a.corners.clear();
    a.steeringIndex = 0;
    a.linkRef = 0;
    if (!a.hasPath) {
        a.remaining = 0.f;
        a.arrived = false;
        return;
    }
    // The list starts with the agent's position. On a link, the link's start (until crossing
    // begins) and its end come next, followed by the straight path's points.
    a.corners.push_back(a.position);
    if (a.onLink) {
        if (!a.linkCrossing) a.corners.push_back(a.link.startPos);
        a.corners.push_back(a.link.endPos);
    }
    // On a link the corridor begins at the link's end, so the straight path has to start there
    // too.
    const Vec3 origin = a.onLink ? a.link.endPos : a.position;
    scratchVerts.resize(static_cast<std::size_t>(kMaxCorners) * 3);
    scratchFlags.resize(kMaxCorners);
    scratchRefs.resize(kMaxCorners);
    int count = 0;
    query->findStraightPath(Ptr(origin), a.corridor.getTarget(), a.corridor.getPath(),
                            a.corridor.getPathCount(), scratchVerts.data(), scratchFlags.data(),
                            scratchRefs.data(), &count, kMaxCorners, 0);
    int linkIndex = -1;
    for (int i = 1; i < count; ++i) {  // point 0 is the origin itself
        a.corners.push_back(ToVec3(&scratchVerts[static_cast<std::size_t>(i) * 3]));
        // The first link on the way is the one remembered; a later one is picked up once this one
        // has been crossed. The index counts in corners, which is ahead of i while on a link.
        if (linkIndex < 0 &&
            (scratchFlags[static_cast<std::size_t>(i)] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
            linkIndex = static_cast<int>(a.corners.size()) - 1;
            a.linkRef = scratchRefs[static_cast<std::size_t>(i)];
        }
    }
    a.remaining = 0.f;
    for (std::size_t i = 1; i < a.corners.size(); ++i)
        a.remaining += glm::distance(a.corners[i - 1], a.corners[i]);
    // More corners than we keep: the rest of the way counts as a straight line.
    if (count > 0 && !(scratchFlags[static_cast<std::size_t>(count) - 1] & DT_STRAIGHTPATH_END))
        a.remaining += glm::distance(a.corners.back(), ToVec3(a.corridor.getTarget()));

    const int last = static_cast<int>(a.corners.size()) - 1;
    if (a.onLink) {
        // Corner 1 is the link's start, or its end once crossing. linkRef is cleared so that a
        // second link further on is not entered from here.
        a.steeringIndex = std::min(1, last);
        a.linkRef = 0;
    } else {
        // Corners already reached are skipped, but not the last one, nor a link's start, where the
        // agent has to enter the link. With a single corner the result is 0, which means no
        // target.
        int i = 1;
        while (i < last && i != linkIndex &&
               Distance2D(a.corners[static_cast<std::size_t>(i)], a.position) < kCornerEpsilon)
            ++i;
        a.steeringIndex = std::min(i, last);
        // FinishMove takes a non-zero linkRef to mean that the corner steered for is a link's
        // start.
        if (a.steeringIndex != linkIndex) a.linkRef = 0;
    }
    // Takes off the legs up to the steering corner: with legs of 3, 4 and 5 m and index 2, the
    // tail is 12 - 7 = 5 m. Rounding could leave it slightly negative, hence the clamp.
    a.tailLength = a.remaining;
    for (int i = 1; i <= a.steeringIndex && i <= last; ++i)
        a.tailLength -=
            glm::distance(a.corners[static_cast<std::size_t>(i - 1)], a.corners[static_cast<std::size_t>(i)]);
    a.tailLength = std::max(a.tailLength, 0.f);
    // With a stopping distance of 0.5 m the agent has arrived at 0.501 m remaining. The slack
    // keeps rounding from holding it just short of arrival.
    a.arrived = !a.onLink && a.remaining <= a.params.stoppingDistance + kArrivalEpsilon;
}

void NavMeshCore::ValidateAgent(NavAgentCore& a) {
    if (a.onLink) {
        // A crossing does not need the mesh, so it goes on, and FinishLink plans again from the
        // far side.
        a.replanAfterLink = true;
        return;
    }
    // The carve rebuilt tiles: polygon refs there changed, and the ground under the agent may be gone.
    // Near ground first; farther when the agent now stands in a carved hole.
    const bool hadPath = a.hasPath;
    // hadPath is read beforehand because a failed first try clears hasPath even if the wider
    // search then succeeds.
    if (!PlaceAgent(a, a.position, AgentExtents(a.params)) && !PlaceAgent(a, a.position, QueryExtents()))
        return;
    // A path needs planning again even on unchanged ground, as placing cut the corridor down to
    // one polygon.
    if (!hadPath) return;
    ++stats.agentReplans;
    PlanPath(a);
}

// [SECTION] Off-mesh links

void NavMeshCore::StartLink(NavAgentCore& a) {
    dtPolyRef refs[2] = {0, 0};
    Vec3 start{}, end{};
    // This moves the corridor past the link, so its first polygon is the one at the far end;
    // PlanPath, DropPath and FinishLink rely on that. refs[1] is the connection itself. When the
    // corridor cannot make the move, a new path is planned instead.
    if (!a.corridor.moveOverOffmeshConnection(a.linkRef, refs, Ptr(start), Ptr(end), query.get())) {
        PlanPath(a);
        return;
    }
    a.onLink = true;
    a.linkCrossing = false;
    a.link = {};
    a.link.valid = true;
    a.link.startPos = start;
    a.link.endPos = end;
    navMesh->getPolyArea(refs[1], &a.link.area);
    if (const dtOffMeshConnection* con = navMesh->getOffMeshConnectionByRef(refs[1]))
        a.link.userId = con->userId;
    // Comes after the link is filled in, since the corners are now built from its start and end.
    RefreshCorners(a);
}

void NavMeshCore::UpdateLink(NavAgentCore& a, float dt) {
    // Kept to measure the velocity from the distance really covered, as the agent moves here in
    // straight lines without the corridor or collisions.
    const Vec3 old = a.position;
    if (!a.stopped) {
        const Vec3 target = a.linkCrossing ? a.link.endPos : a.link.startPos;
        const Vec3 offset = target - a.position;
        const float length = glm::length(offset);
        const float step = a.params.speed * dt;
        // Landing exactly on the target also covers a length of 0, which would divide by zero
        // below. What is left of the step is not carried into the next leg.
        if (length <= step) {
            a.position = target;
            // Auto traversal is read at the start point alone. When off, the agent waits there,
            // and switching it on lets it cross at a later update; switching it off during a
            // crossing does not halt it.
            if (!a.linkCrossing && a.params.autoTraverseOffMeshLink) {
                a.linkCrossing = true;
            } else if (a.linkCrossing) {
                // Set before FinishLink, and the method returns after it, because the link data is
                // gone by then and the corners are already settled.
                a.velocity = (a.position - old) / dt;
                a.planarVelocity = Horizontal(a.velocity);
                FinishLink(a);
                return;
            }
        } else {
            // With 5 m to go at 3.5 m/s and dt 0.02 s, the step is 0.07 m, or 1.4% of the offset.
            a.position += offset * (step / length);
        }
    }
    a.velocity = (a.position - old) / dt;
    a.planarVelocity = Horizontal(a.velocity);
    a.desiredVelocity = a.velocity;
    Turn(a, a.velocity, dt);
    RefreshCorners(a);
}

void NavMeshCore::FinishLink(NavAgentCore& a) {
    // Needed for CompleteOffMeshLink, which can end the link from any point of it.
    a.position = a.link.endPos;
    // Must be cleared before planning or refreshing corners, as both start from the link's end
    // while it is set.
    a.onLink = false;
    a.linkCrossing = false;
    a.link = {};
    a.boundary.reset();
    const bool replan = a.replanAfterLink;
    a.replanAfterLink = false;
    const dtPolyRef first = a.corridor.getFirstPoly();
    // The landing polygon may have been rebuilt during the crossing. The agent is then placed by a
    // search, and hadPath is read first because a failed placing clears it.
    if (!first || !navMesh->isValidPolyRef(first)) {
        const bool hadPath = a.hasPath;
        if (!PlaceAgent(a, a.position, QueryExtents())) return;
        if (hadPath) PlanPath(a);
        return;
    }
    // Polygons further along may have changed as well, so a mesh change during the crossing calls
    // for a new path; otherwise the corridor is still good.
    if (replan && a.hasPath)
        PlanPath(a);
    else
        RefreshCorners(a);
}

// [SECTION] One update

void NavMeshCore::FindNeighbours(NavAgentCore& a) {
    // Neighbours are stored as indices into active, not agent slots, so they hold for the current
    // update and active must not change before ResolveCollisions is done.
    a.neighbourCount = 0;
    if (!grid) return;
    const float range = a.params.radius * kCollisionRangeScale;
    unsigned short ids[32];
    // The query covers a square, 6 m each way for a radius of 0.5, and returns at most 32 ids,
    // this agent's own among them. The distance test below trims the square to a circle.
    const int n = grid->queryItems(a.position.x - range, a.position.z - range, a.position.x + range,
                                   a.position.z + range, ids, 32);
    std::array<float, kMaxNeighbours> distances{};
    for (int k = 0; k < n; ++k) {
        const int index = ids[k];
        const NavAgentCore& b = *active[static_cast<std::size_t>(index)];
        if (&b == &a) continue;
        // Less important agents are not avoided; they make way instead.
        if (b.params.avoidancePriority > a.params.avoidancePriority) continue;
        // Agents on different floors ignore each other: two agents 2 m high stop mattering at a
        // height difference of 2 m.
        if (std::abs(b.position.y - a.position.y) >= (a.params.height + b.params.height) * 0.5f) continue;
        const float d = Distance2D(a.position, b.position);
        if (d > range) continue;
        // Keep the nearest few, sorted.
        int at = a.neighbourCount;
        // Finds the place by distance: with 1, 3 and 4 m stored, a neighbour at 2 m goes in at
        // index 1 and the other two move up.
        while (at > 0 && distances[static_cast<std::size_t>(at - 1)] > d)
            --at;
        // The list is full and this neighbour is no nearer than those in it.
        if (at >= kMaxNeighbours) continue;
        // In a full list the shift starts at the last entry, so the farthest neighbour drops out.
        const int end = std::min(a.neighbourCount, kMaxNeighbours - 1);
        for (int j = end; j > at; --j) {
            a.neighbours[static_cast<std::size_t>(j)] = a.neighbours[static_cast<std::size_t>(j - 1)];
            distances[static_cast<std::size_t>(j)] = distances[static_cast<std::size_t>(j - 1)];
        }
        a.neighbours[static_cast<std::size_t>(at)] = index;
        distances[static_cast<std::size_t>(at)] = d;
        a.neighbourCount = std::min(a.neighbourCount + 1, kMaxNeighbours);
    }
}

void NavMeshCore::SteerAgent(NavAgentCore& a, float dt) {
    const float range = a.params.radius * kCollisionRangeScale;
    Vec3 desired(0.f);
    const int last = static_cast<int>(a.corners.size()) - 1;
    // In every other case the desired velocity stays zero, and the acceleration limit below turns
    // that into braking.
    if (a.hasPath && !a.stopped && !a.arrived && a.steeringIndex > 0) {
        const Vec3 offset = Horizontal(a.corners[static_cast<std::size_t>(a.steeringIndex)] - a.position);
        const float length = glm::length(offset);
        if (length > 1e-6f) {
            // With an acceleration of 8 and 1 m left the limit is 4 m/s, so a speed of 3.5 is
            // kept; at 0.25 m it drops to 2 m/s.
            float speed = a.params.speed;
            // Brake so as to stand still at the stopping distance: v = sqrt(2 a d).
            if (a.params.autoBraking)
                speed = std::min(speed, std::sqrt(2.f * a.params.acceleration *
                                                  std::max(0.f, a.remaining - a.params.stoppingDistance)));
            desired = offset * (speed / length);
        }
    }
    a.desiredVelocity = desired;

    // Avoidance only when something is near to avoid: walls alone are kept off by the eroded mesh, and
    // sampling against them would stop the agent a radius short of a goal at the mesh's edge.
    Vec3 chosen = desired;
    // An agent that wants to stand does not sidestep; it yields through the pushes of
    // ResolveCollisions.
    if (a.params.avoidance != NavAvoidance::None && glm::dot(desired, desired) > 1e-8f) {
        avoidance->reset();
        for (int k = 0; k < a.neighbourCount; ++k) {
            const NavAgentCore& b =
                *active[static_cast<std::size_t>(a.neighbours[static_cast<std::size_t>(k)])];
            avoidance->addCircle(Ptr(b.position), b.params.radius, Ptr(b.planarVelocity),
                                 Ptr(b.desiredVelocity));
        }
        const Vec3 still(0.f);
        for (const ObstacleSlot& slot : obstacles) {
            // Carved obstacles are holes in the mesh and the path already leads around them. The
            // others are still circles to the sampler, a box by its bounding circle.
            if (!slot.alive || !slot.desc.enabled || slot.desc.carve) continue;
            const Footprint f = FootprintOf(slot.desc);
            if (Distance2D(f.center, a.position) > range + f.radius) continue;
            // The agent's position is at its feet, so its body reaches from there up by its
            // height.
            if (a.position.y > f.top || a.position.y + a.params.height < f.bottom) continue;
            Vec3 center = f.center;
            center.y = a.position.y;
            avoidance->addCircle(Ptr(center), f.radius, Ptr(still), Ptr(still));
        }
        if (avoidance->getObstacleCircleCount() > 0) {
            // Collecting walls is costly, so they are kept until the agent is more than a quarter
            // of the range away, 1.5 m for a radius of 0.5, or their polygons are no longer valid.
            if (Distance2D(a.position, ToVec3(a.boundary.getCenter())) > range * 0.25f ||
                !a.boundary.isValid(query.get(), &filter))
                a.boundary.update(a.corridor.getFirstPoly(), Ptr(a.position), range, query.get(), &filter);
            for (int j = 0; j < a.boundary.getSegmentCount(); ++j) {
                const float* s = a.boundary.getSegment(j);
                if (dtTriArea2D(Ptr(a.position), s, s + 3) < 0.f) continue;  // behind the agent
                avoidance->addSegment(s, s + 3);
            }
            const dtObstacleAvoidanceParams params = AvoidanceParams(a.params.avoidance);
            // Writes the sampled velocity into chosen, which otherwise stays equal to desired.
            avoidance->sampleVelocityAdaptive(Ptr(a.position), a.params.radius, a.params.speed,
                                              Ptr(a.planarVelocity), Ptr(desired), Ptr(chosen), &params,
                                              nullptr);
            chosen.y = 0.f;
        }
    }

    Vec3 change = chosen - a.planarVelocity;
    // Limits the change per update: 8 m/s² over 0.02 s allows 0.16 m/s. The comparison below also
    // keeps a zero change from being divided by.
    const float maxChange = a.params.acceleration * dt;
    const float changeLength = glm::length(change);
    if (changeLength > maxChange) change *= maxChange / changeLength;
    a.planarVelocity += change;

    Vec3 step = a.planarVelocity * dt;
    // Never run past the end of the path: land on it and stand.
    if (a.hasPath && a.steeringIndex == last && last > 0) {
        // Applies when the last corner is the one steered for. Lengths alone are compared, so any
        // step at least as long as the way left is replaced by a landing on the end.
        const Vec3 toEnd = Horizontal(a.corners.back() - a.position);
        const float endDistance = glm::length(toEnd);
        if (glm::length(step) >= endDistance) {
            step = toEnd;
            a.planarVelocity = Vec3(0.f);
        }
    }
    // The position itself waits for FinishMove, so all walking agents steer by the same set of
    // positions, though agents handled earlier already show their new velocities.
    a.nextPosition = a.position + step;
}

void NavMeshCore::ResolveCollisions() {
    // Pushes are worked out for all agents first and applied together afterwards, so within a pass
    // the order of agents does not favour anyone.
    for (int iteration = 0; iteration < kCollisionIterations; ++iteration) {
        for (std::size_t i = 0; i < active.size(); ++i) {
            NavAgentCore& a = *active[i];
            a.push = Vec3(0.f);
            // Agents that began the update on a link are not in the grid either, so they neither
            // take pushes nor cause them.
            if (!a.walks) continue;
            int touching = 0;
            for (int k = 0; k < a.neighbourCount; ++k) {
                const std::size_t j = static_cast<std::size_t>(a.neighbours[static_cast<std::size_t>(k)]);
                const NavAgentCore& b = *active[j];
                const Vec3 diff = Horizontal(a.nextPosition - b.nextPosition);
                const float reach = a.params.radius + b.params.radius;
                const float dist2 = glm::dot(diff, diff);
                if (dist2 > reach * reach) continue;
                const float dist = std::sqrt(dist2);
                Vec3 away;
                float amount;
                if (dist < 1e-4f) {
                    // Exactly on top of each other: part sideways, each to its own side.
                    away = i > j ? Vec3(-a.desiredVelocity.z, 0.f, a.desiredVelocity.x)
                                 : Vec3(a.desiredVelocity.z, 0.f, -a.desiredVelocity.x);
                    // Without a desired velocity there is no sideways direction, so the world's x
                    // axis parts the pair.
                    if (glm::dot(away, away) < 1e-8f) away = Vec3(i > j ? 1.f : -1.f, 0.f, 0.f);
                    away = glm::normalize(away);
                    amount = 0.01f;
                } else {
                    away = diff / dist;
                    // With radii of 0.5 and centres 0.8 m apart, the overlap is 0.2 and this agent
                    // moves 0.07 m; the other does the same when it has this one as a neighbour.
                    amount = (reach - dist) * 0.5f * kCollisionResolveFactor;
                }
                if (b.params.avoidancePriority < a.params.avoidancePriority) {
                    // A more important neighbour does not give way: this agent takes the whole push, and
                    // steps aside from the neighbour's way instead of being pushed along ahead of it.
                    amount *= 2.f;
                    const float speed = glm::length(b.planarVelocity);
                    if (speed > 1e-3f) {
                        const Vec3 ahead = b.planarVelocity / speed;
                        Vec3 side(ahead.z, 0.f, -ahead.x);
                        // Picks the side the agent is already on, so it does not cross the
                        // neighbour's way. For a neighbour heading +z with the agent straight
                        // ahead, the direction becomes (2, 0, 1) normalised: mostly aside, a
                        // little forward.
                        if (glm::dot(away, side) < 0.f) side = -side;
                        away = glm::normalize(side * 2.f + away);
                    }
                }
                a.push += away * amount;
                ++touching;
            }
            // The average keeps an agent touching several others from being thrown by the sum of
            // their pushes.
            if (touching > 0) a.push *= 1.f / static_cast<float>(touching);
        }
        for (NavAgentCore* a : active)
            if (a->walks) a->nextPosition += a->push;
    }
}

void NavMeshCore::PushOutOfObstacles(NavAgentCore& a) {
    for (const ObstacleSlot& slot : obstacles) {
        // The same choice as in SteerAgent. Avoidance merely prefers clear directions; this step
        // moves an agent that still ends up inside.
        if (!slot.alive || !slot.desc.enabled || slot.desc.carve) continue;
        const Footprint f = FootprintOf(slot.desc);
        if (a.nextPosition.y > f.top || a.nextPosition.y + a.params.height < f.bottom) continue;
        const Vec3 offset = Horizontal(a.nextPosition - f.center);
        if (!f.box) {
            const float reach = f.radius + a.params.radius;
            const float d = glm::length(offset);
            if (d >= reach) continue;
            // Near the axis the offset gives no direction, so the agent backs out against the way
            // it wants to go. If that gives none either, it is left where it is.
            const Vec3 away = d > 1e-4f ? offset / d : math::SafeNormalize(-Horizontal(a.desiredVelocity));
            if (glm::dot(away, away) < 0.5f) continue;
            // Sets the agent on the rim in plan and gives it back its own height, which f.center
            // would otherwise replace.
            a.nextPosition = f.center + away * reach + Vec3(0.f, a.nextPosition.y - f.center.y, 0.f);
            continue;
        }
        const float x = glm::dot(offset, f.right), z = glm::dot(offset, f.forward);
        // The box is grown by the agent's radius and tested along its own axes. With hx and hz
        // 1.5, x 1.2 and z 0.3, the gaps are 0.3 and 1.2, so the agent moves 0.3 m along right.
        const float hx = f.halfX + a.params.radius, hz = f.halfZ + a.params.radius;
        if (std::abs(x) >= hx || std::abs(z) >= hz) continue;
        // Out along the side it is nearest to.
        if (hx - std::abs(x) < hz - std::abs(z))
            a.nextPosition += f.right * ((x >= 0.f ? hx : -hx) - x);
        else
            a.nextPosition += f.forward * ((z >= 0.f ? hz : -hz) - z);
    }
}

void NavMeshCore::FinishMove(NavAgentCore& a, float dt) {
    const Vec3 old = a.position;
    // The corridor slides the move along the walkable surface, so a push into a wall cannot carry
    // the agent off the mesh. The result is read back from it, and a failed move leaves the agent
    // in place.
    if (a.corridor.movePosition(Ptr(a.nextPosition), query.get(), &filter))
        a.position = ToVec3(a.corridor.getPos());
    // Measured from the real displacement, so an agent held by a wall reports less than
    // planarVelocity, from which the next steering goes on.
    a.velocity = (a.position - old) / dt;
    Turn(a, a.velocity, dt);
    if (!a.hasPath) return;
    RefreshCorners(a, true);
    if (a.linkRef != 0 && !a.stopped) {
        // Taken a little ahead of its start, as a link usually begins at an edge the agent would slow for.
        const float trigger =
            std::max(a.params.radius * kLinkTriggerRadii, glm::length(a.planarVelocity) * dt * 1.5f);
        // A radius of 0.5 triggers at 1.125 m. The speed term reaches one and a half updates
        // ahead, 1.5 m at 20 m/s and dt 0.05, so that a fast agent does not step over the start.
        if (Distance2D(a.position, a.corners[static_cast<std::size_t>(a.steeringIndex)]) <= trigger)
            StartLink(a);
    }
}

// Runs one update in passes: repair agents after a mesh change, move those on links, fill the
// grid, find neighbours, steer, part overlaps, then move. Neighbours, steering and parting each
// finish for all walking agents before the next pass, because it reads what the previous one
// stored for others.
void NavMeshCore::UpdateAgents(float dt, bool meshChanged) {
    if (meshChanged)
        for (AgentSlot& slot : agents)
            if (slot.agent) {
                NavAgentCore& a = *slot.agent->core_;
                if (a.enabled && a.onMesh) ValidateAgent(a);
            }
    // Agents are repaired even when no time passes. The test is written this way round to catch
    // NaN as well, and the velocities below divide by dt.
    if (!(dt > 0.f)) return;

    active.clear();
    for (AgentSlot& slot : agents)
        if (slot.agent && slot.agent->core_->enabled && slot.agent->core_->onMesh)
            active.push_back(slot.agent->core_.get());
    if (active.size() > 65535) active.resize(65535);  // the proximity grid's ids are 16-bit

    for (NavAgentCore* a : active) {
        // Fixed before links are updated, so an agent that leaves its link in this update does not
        // also walk and move twice.
        a->walks = !a->onLink;
        a->neighbourCount = 0;
        if (a->onLink) UpdateLink(*a, dt);
    }
    // Must follow the filling of active, whose size decides whether the grid has to grow.
    EnsureGrid(static_cast<int>(active.size()));
    if (grid) {
        grid->clear();
        for (std::size_t i = 0; i < active.size(); ++i) {
            const NavAgentCore& a = *active[i];
            if (!a.walks) continue;
            const float r = a.params.radius;
            // The item id is the index into active, which is how FindNeighbours gets back from a
            // grid hit to its agent.
            grid->addItem(static_cast<unsigned short>(i), a.position.x - r, a.position.z - r,
                          a.position.x + r, a.position.z + r);
        }
    }
    for (NavAgentCore* a : active)
        if (a->walks) FindNeighbours(*a);
    for (NavAgentCore* a : active)
        if (a->walks) SteerAgent(*a, dt);
    ResolveCollisions();
    for (NavAgentCore* a : active)
        if (a->walks) {
            // Obstacles come after the agents' pushes, which may have shoved someone into one, and
            // the corridor has the last word in FinishMove.
            PushOutOfObstacles(*a);
            FinishMove(*a, dt);
        }
}

}  // namespace internal
}  // namespace engine
