// NavMesh at run time: path queries, obstacles and carving, the frame.
//
// [SECTION] Small values          — path length, status names
// [SECTION] Queries (core)        — nearest polygon, polygon paths with the partial-path rule
// [SECTION] Obstacles (core)      — obstacle slots, carving through the tile cache
// [SECTION] NavMesh: the object   — construction, settings, counters
// [SECTION] NavMesh: queries
// [SECTION] NavMesh: obstacles
// [SECTION] NavMesh: frame
//
// The build lives in NavMeshBuild.cpp, agents in NavAgentSim.cpp, the disk cache in NavMeshCache.cpp.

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
    // No default case above, so a value outside the enumerators, such as one made by a cast, lands
    // here and the caller still gets a string instead of null.
    return "PathInvalid";
}

// Sums the straight segments between neighbouring corners. Starting at 1 makes an empty path or a
// single corner give 0. Corners (0,0,0), (3,0,4), (3,0,6) give 5 + 2 = 7.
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

// [SECTION] Queries (core)

Vec3 NavMeshCore::QueryExtents() const {
    return {NavMesh::kQueryHorizontal, settings.agentHeight, NavMesh::kQueryHorizontal};
}

// The floor on each value keeps a small agent from getting a box too thin to find the mesh. With
// radius 0.5, height 2 and the default settings the half extents are 0.5 + 0.125 = 0.625 across
// and max(1.0, 0.4 + 0.1) = 1.0 up and down.
Vec3 NavMeshCore::AgentExtents(const NavAgentParams& params) const {
    // An agent stands where it is: a radius across (the mesh is eroded by about that), half its height.
    const float across = std::max(params.radius, settings.agentRadius) + settings.cellSize;
    return {across, std::max(params.height * 0.5f, settings.maxClimb + settings.cellHeight), across};
}

bool NavMeshCore::FindNearest(const Vec3& point, const Vec3& halfExtents, dtPolyRef& ref,
                              Vec3& nearest) const {
    // Cleared before the early return, so ref is 0 after a refused point. On that return nearest
    // keeps whatever the caller had in it.
    ref = 0;
    // Detour turns the box's corners into tile coordinates as ints: nothing beyond the mesh's reach.
    if (!query || !NavMesh::WithinReach(point) || !NavMesh::WithinReach(halfExtents)) return false;
    const dtStatus status = query->findNearestPoly(Ptr(point), Ptr(halfExtents), &filter, &ref, Ptr(nearest));
    // Detour also reports success when the box holds no polygon and then leaves ref at 0, so both
    // have to be tested.
    return dtStatusSucceed(status) && ref != 0;
}

// Leaves the polygon corridor in scratchPolys and returns its length, end point and status. The
// caller must use the corridor before the next call, which overwrites it. startRef and start have
// to come from a FindNearest that succeeded; the target is snapped here.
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
    // A successful status does not mean the target was reached, because findPath also succeeds
    // with a partial or truncated corridor. Only a corridor whose last polygon is endRef counts as
    // complete.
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
    // The end of Detour's own partial path is the candidate to beat, so the scan below replaces it
    // only with a polygon strictly closer to the target.
    query->closestPointOnPoly(bestRef, Ptr(target), Ptr(path.end), nullptr);
    float bestDistance = glm::distance(path.end, target);
    const dtPolyRef lastRef = bestRef;
    // The pool still holds the nodes of the findPath above, and its indices start at 1 because 0
    // stands for no node. The scan must finish before the second findPath, which clears the pool
    // and fills it anew.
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
    // scratchPolys still leads to the old last polygon, so a better one needs its own search to
    // get a corridor that matches path.end.
    if (bestRef != lastRef) {
        int again = 0;
        const dtStatus status2 = query->findPath(startRef, bestRef, Ptr(start), Ptr(path.end), &filter,
                                                 scratchPolys.data(), &again, kMaxPathPolys);
        if (dtStatusSucceed(status2) && again > 0) path.count = again;
        // The second corridor can still stop short of bestRef, for example when it is truncated at
        // kMaxPathPolys. The end point is then taken on the polygon where the corridor really
        // stops, so that corridor and end agree.
        if (scratchPolys[static_cast<std::size_t>(path.count - 1)] != bestRef)
            query->closestPointOnPoly(scratchPolys[static_cast<std::size_t>(path.count - 1)], Ptr(target),
                                      Ptr(path.end), nullptr);
    }
    return path;
}

// [SECTION] Obstacles (core)

ObstacleSlot* NavMeshCore::FindObstacle(NavObstacleId id) {
    // Shares the lookup of the const overload. The cast only takes off the const that as_const put
    // on, since this object is not const here.
    return const_cast<ObstacleSlot*>(std::as_const(*this).FindObstacle(id));
}

const ObstacleSlot* NavMeshCore::FindObstacle(NavObstacleId id) const {
    if (!id.IsValid() || id.index >= obstacles.size()) return nullptr;
    const ObstacleSlot& slot = obstacles[id.index];
    // Slots are reused, so the index alone is not enough. RemoveObstacle raises the generation,
    // and an id handed out before that no longer matches even when a new obstacle lives in the
    // same slot.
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
        // The tile cache places a cylinder by its base, not its centre. With centre y 1, height 2
        // and the default settings, below is 0.5, the base lies at 1 - 1 - 0.5 = -0.5 and the
        // height is 2.5, so the top stays at 2.
        const Vec3 base(d.center.x, d.center.y - d.height * 0.5f - below, d.center.z);
        return core.tileCache->addObstacle(Ptr(base), d.radius + s.agentRadius, d.height + below, &ref);
    }
    // A box is placed by its centre, so lowering the bottom moves the centre too. For centre y 1
    // and size y 2, bottom is -0.5 and top 2, which gives centre 0.75 and half height 1.25.
    const float bottom = d.center.y - d.size.y * 0.5f - below;
    const float top = d.center.y + d.size.y * 0.5f;
    const Vec3 center(d.center.x, (bottom + top) * 0.5f, d.center.z);
    const Vec3 half(d.size.x * 0.5f + s.agentRadius, (top - bottom) * 0.5f, d.size.z * 0.5f + s.agentRadius);
    return core.tileCache->addBoxObstacle(Ptr(center), Ptr(half), glm::radians(d.yawDegrees), &ref);
}

}  // namespace

// Brings the tile cache in line with the dirty slots. A moved obstacle is removed and added again,
// a disabled or removed one is just removed. Returns true when a request was queued, which tells
// Update that agents may have to replan.
bool NavMeshCore::ApplyCarves() {
    bool changed = false;
    // The tile cache takes a bounded number of requests per update: feed it, let it rebuild, repeat.
    for (int round = 0; round < 1 + static_cast<int>(obstacles.size()); ++round) {
        bool queued = false, blocked = false;
        for (ObstacleSlot& slot : obstacles) {
            if (!slot.dirty) continue;
            if (slot.carveRef) {
                // The slot keeps its reference and stays dirty, so the removal is tried again in
                // the next round, after the update below has worked off the queue.
                if (dtStatusFailed(tileCache->removeObstacle(slot.carveRef))) {
                    blocked = true;
                    break;
                }
                // Cleared before the add is tried. If the add then finds the queue full, the next
                // round skips the removal and only adds.
                slot.carveRef = 0;
                queued = true;
            }
            if (slot.alive && slot.desc.enabled && slot.desc.carve) {
                const dtStatus status = AddCarve(*this, slot.desc, slot.carveRef);
                // A full request queue is temporary and worth another round. Other failures are
                // handled below and not retried.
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
            // Also reached after a failed add, so that obstacle is not tried again, or warned
            // about again, until a change marks it dirty once more.
            slot.dirty = false;
        }
        if (queued) {
            changed = true;
            bool upToDate = false;
            // One update call rebuilds at most one tile, so it is repeated until the cache reports
            // that nothing is left. The guard stops the loop should that never happen.
            for (int guard = 0; !upToDate && guard < 100000; ++guard) {
                if (dtStatusFailed(tileCache->update(0.f, navMesh.get(), &upToDate))) break;
            }
        }
        if (!blocked) break;
    }
    // Counts once per call, however many rounds or obstacles it took.
    if (changed) ++stats.carveUpdates;
    return changed;
}

}  // namespace internal

// [SECTION] NavMesh: the object

using internal::NavMeshCore;
using internal::Ptr;

NavMesh::NavMesh() : core_(std::make_unique<NavMeshCore>()) {}
// Defined here because the header only forward-declares NavMeshCore, and unique_ptr needs the
// complete type to destroy it.
NavMesh::~NavMesh() = default;

bool NavMesh::WithinReach(const Vec3& point) {
    return internal::IsFinite(point) && std::abs(point.x) <= kMaxCoordinate &&
           std::abs(point.y) <= kMaxCoordinate && std::abs(point.z) <= kMaxCoordinate;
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

// Each polygon adds its own outline, so an edge shared by two neighbours appears twice in the
// result.
std::vector<std::pair<Vec3, Vec3>> NavMesh::PolygonEdges() const {
    std::vector<std::pair<Vec3, Vec3>> edges;
    const dtNavMesh& mesh = *core_->navMesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // getMaxTiles counts slots, not loaded tiles; a slot without a header holds no tile.
        if (tile == nullptr || tile->header == nullptr) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            for (int v = 0; v < poly.vertCount; ++v) {
                // Vertices are stored as runs of three floats, hence the factor 3. The modulo
                // closes the outline: a triangle gives 0-1, 1-2 and 2-0.
                const float* a = &tile->verts[poly.verts[v] * 3];
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                edges.emplace_back(internal::ToVec3(a), internal::ToVec3(b));
            }
        }
    }
    return edges;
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
    // Reads the corridor FindPolyPath just left in scratchPolys. It aims at polys.end and not at
    // `to`, so a partial path finishes at the reachable point.
    core.query->findStraightPath(Ptr(start), Ptr(polys.end), core.scratchPolys.data(), polys.count,
                                 core.scratchVerts.data(), nullptr, nullptr, &count, internal::kMaxPathPolys,
                                 0);
    if (count == 0) return path;
    // Set only once there are corners, so a path that carries the corridor's status has corners
    // too.
    path.status = polys.status;
    path.corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        path.corners.push_back(internal::ToVec3(&core.scratchVerts[static_cast<std::size_t>(i) * 3]));
    return path;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vec3& point, float maxDistance) const {
    // Written as a negation so that NaN is refused together with zero and negative distances.
    if (!(maxDistance > 0.f)) return std::nullopt;
    // Caps the search box, so even an infinite maxDistance gives extents that pass FindNearest's
    // reach check.
    const float extent = std::min(maxDistance, 1e4f);
    dtPolyRef ref = 0;
    Vec3 nearest{};
    if (!core_->FindNearest(point, Vec3(extent), ref, nearest)) return std::nullopt;
    const float distance = glm::distance(point, nearest);
    // The search box reaches farther in its corners than maxDistance. With maxDistance 1, a mesh
    // point offset by (0.9, 0, 0.9) is inside the box but about 1.27 away, so it is dropped here.
    if (distance > maxDistance) return std::nullopt;
    return NavMeshHit{nearest, Vec3(0.f), distance};
}

// Distance and normal are measured from the snapped point, not from `point` itself.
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
    // A point lying exactly on the edge has no direction away from it, and normalizing that zero
    // vector can yield values that are not finite. Such a normal is reported as zero.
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
    // Detour sets t to FLT_MAX when the ray gets to its end without meeting a wall, which is the
    // no-hit answer here.
    if (dtStatusFailed(status) || t == FLT_MAX) return std::nullopt;
    NavMeshHit hit;
    // t is the fraction of the way from the snapped start to `to`: from x = 0 to x = 10 with t =
    // 0.4 the hit is at x = 4.
    hit.position = start + (to - start) * t;
    float height = hit.position.y;
    // The ray ignores height, so the interpolated y can lie above or below the floor. The height
    // is read from the last polygon visited, where the ray stopped; if that fails, the
    // interpolated y stays.
    if (count > 0 &&
        dtStatusSucceed(core.query->getPolyHeight(visited[count - 1], Ptr(hit.position), &height)))
        hit.position.y = height;
    hit.normal = normal;
    hit.distance = glm::distance(start, hit.position);
    return hit;
}

// [SECTION] NavMesh: obstacles

namespace {

// The tile cache walks every tile an obstacle's bounds touch and converts them to ints: an obstacle that is
// not finite or reaches beyond the mesh's limit is kept switched off instead.
NavObstacleDesc Plausible(const NavObstacleDesc& desc) {
    const float limit = NavMesh::kMaxCoordinate;
    const bool ok = NavMesh::WithinReach(desc.center) && NavMesh::WithinReach(desc.size) &&
                    NavMesh::WithinReach(Vec3(desc.radius, desc.height, 0.f)) &&
                    std::isfinite(desc.yawDegrees);
    // A disabled obstacle passes unchanged and without a warning, since it is not carved. Enabling
    // it later goes through SetObstacle and so through this check again.
    if (ok || !desc.enabled) return desc;
    Log::Warning("Navigation: an obstacle at (" + std::to_string(desc.center.x) + ", " +
                 std::to_string(desc.center.y) + ", " + std::to_string(desc.center.z) +
                 ") has a size or place that is not finite or beyond " + std::to_string(limit) +
                 " m; it is switched off");
    NavObstacleDesc off = desc;
    off.enabled = false;
    return off;
}

}  // namespace

// Only records the obstacle; the mesh is cut when Update runs ApplyCarves. The slot keeps the
// generation left by its last removal, which sets the new id apart from older ones.
NavObstacleId NavMesh::AddObstacle(const NavObstacleDesc& given) {
    const NavObstacleDesc desc = Plausible(given);
    auto& slots = core_->obstacles;
    std::size_t index = 0;
    // A removed slot is reused only once the tile cache has let go of it.
    while (index < slots.size() && (slots[index].alive || slots[index].dirty || slots[index].carveRef))
        ++index;
    if (index == slots.size()) slots.emplace_back();
    internal::ObstacleSlot& slot = slots[index];
    slot.desc = desc;
    slot.alive = true;
    // An obstacle that does not carve has nothing for the tile cache to do, so it does not count
    // as pending.
    slot.dirty = desc.carve && desc.enabled;
    return {static_cast<std::uint32_t>(index), slot.generation};
}

bool NavMesh::SetObstacle(NavObstacleId id, const NavObstacleDesc& given) {
    internal::ObstacleSlot* slot = core_->FindObstacle(id);
    if (!slot) return false;
    const NavObstacleDesc desc = Plausible(given);
    const NavObstacleDesc& old = slot->desc;
    const bool wasCarving = old.carve && old.enabled;
    const bool carves = desc.carve && desc.enabled;
    const bool moved = old.shape != desc.shape || old.center != desc.center || old.size != desc.size ||
                       old.yawDegrees != desc.yawDegrees || old.radius != desc.radius ||
                       old.height != desc.height;
    // Rebuilding tiles is costly, so the slot is marked only when carving starts or stops, or when
    // a carving obstacle changes shape, place or size. The flag is set but not cleared here, which
    // keeps an earlier change pending.
    if (wasCarving != carves || (carves && moved)) slot->dirty = true;
    // Must follow the comparison, because `old` refers to this same field.
    slot->desc = desc;
    return true;
}

bool NavMesh::SetObstacleEnabled(NavObstacleId id, bool enabled) {
    const NavObstacleDesc* desc = Obstacle(id);
    if (!desc) return false;
    // Works on a copy, so SetObstacle can still compare the new enabled value with the stored one.
    NavObstacleDesc changed = *desc;
    changed.enabled = enabled;
    return SetObstacle(id, changed);
}

// The id goes stale at once, while the hole in the mesh stays until the next Update.
void NavMesh::RemoveObstacle(NavObstacleId id) {
    internal::ObstacleSlot* slot = core_->FindObstacle(id);
    if (!slot) return;
    slot->alive = false;
    ++slot->generation;
    // The dirty mark makes ApplyCarves take the carve out, and AddObstacle passes over the slot
    // until then. An obstacle that was never carved or pending frees its slot immediately.
    if (slot->carveRef) slot->dirty = true;
}

const NavObstacleDesc* NavMesh::Obstacle(NavObstacleId id) const {
    const internal::ObstacleSlot* slot = core_->FindObstacle(id);
    // Points at the slot's own description, so later changes through SetObstacle show through it.
    return slot ? &slot->desc : nullptr;
}

bool NavMesh::HasPendingCarve() const {
    return core_->HasPendingCarve();
}

// [SECTION] NavMesh: frame

void NavMesh::Update(float dt) {
    // Carving comes first so that agents replan and move on the mesh as it is after this frame's
    // obstacle changes.
    const bool meshChanged = core_->ApplyCarves();
    // A negative dt is treated as 0, so time does not run backwards for the agents.
    core_->UpdateAgents(std::max(dt, 0.f), meshChanged);
}

}  // namespace engine
