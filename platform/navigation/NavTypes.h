#pragma once
// Plain values shared by the navigation mesh, its agents and the scene components: path results, hits,
// obstacle shapes and the generational ids of agents and obstacles.
//
// - Results follow one rule: a partial path is not a failure. Complete, partial and invalid are three
//   answers, and only an invalid one comes without corners.
// - Ids are generational: a removed agent's or obstacle's id never finds its successor in the same slot.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class NavPathStatus {
    PathComplete,  // the path reaches the destination
    PathPartial,   // the destination cannot be reached; the path ends at the nearest reachable point
    PathInvalid,   // no path: a point is off the mesh (no corners)
};

// "PathComplete", "PathPartial", "PathInvalid".
[[nodiscard]] const char* NavPathStatusName(NavPathStatus status);

struct NavPath {
    NavPathStatus status = NavPathStatus::PathInvalid;
    std::vector<Vec3> corners;  // first is the start, last the end of the path; empty when Invalid

    [[nodiscard]] float Length() const;  // m, along the corners
};

struct NavMeshHit {
    Vec3 position{};       // the point on the mesh (or on its edge)
    Vec3 normal{};         // edge normal pointing into the mesh; zero for SamplePosition
    float distance = 0.f;  // m, from the query point
};

enum class NavObstacleShape { Box, Cylinder };

// An obstacle in world space. Boxes turn about Y only (the mesh is carved in plan).
struct NavObstacleDesc {
    NavObstacleShape shape = NavObstacleShape::Box;
    Vec3 center{};             // world space; the middle of the box or of the cylinder's axis
    Vec3 size{1.f, 1.f, 1.f};  // m; box: full extents along its own axes
    float yawDegrees = 0.f;    // box: turn about Y
    float radius = 0.5f;       // m; cylinder
    float height = 2.f;        // m; cylinder
    bool carve = true;         // cut the mesh; false: agents only steer around it
    bool enabled = true;
};

struct NavObstacleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no obstacle
    [[nodiscard]] bool IsValid() const { return generation != 0; }
    friend bool operator==(const NavObstacleId&, const NavObstacleId&) = default;
};

struct NavAgentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no agent
    [[nodiscard]] bool IsValid() const { return generation != 0; }
    friend bool operator==(const NavAgentId&, const NavAgentId&) = default;
};

// The off-mesh link an agent stands on or crosses.
struct NavOffMeshLinkData {
    bool valid = false;        // false when the agent is not on a link
    Vec3 startPos{};           // where the agent entered the link, on the mesh
    Vec3 endPos{};             // where it leaves the link, on the mesh
    std::uint8_t area = 0;     // the link's area id
    std::uint32_t userId = 0;  // the link's user id (OffMeshLinkDesc::userId)
};

}  // namespace engine
