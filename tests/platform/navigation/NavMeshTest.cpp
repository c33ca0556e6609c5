// The mesh on its own: building from triangles, path queries, carving and the disk cache.

#include "platform/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/core/Log.h"
#include "tests/platform/navigation/NavTestSupport.h"

namespace engine::testing {
namespace {

// Builds small meshes and checks path, sample, edge and ray queries, carving by obstacles, and the
// files of the disk cache. This helper records a failed build but returns the pointer regardless,
// so its callers assert that it is not null before using it. Queries answer for the mesh as the
// latest Update left it: adding, changing or removing an obstacle has no effect on paths until
// then. The cache tests build repeatedly into one folder and read from the build report whether a
// mesh was made, loaded or rejected.
std::unique_ptr<NavMesh> BuildOrFail(const NavMeshBuildInput& input,
                                     const NavMeshBuildSettings& settings = TestSettings(),
                                     const NavMeshCacheOptions& cache = {}) {
    NavMesh::BuildResult result = NavMesh::Build(input, settings, cache);
    EXPECT_TRUE(result) << result.error;
    return std::move(result.mesh);
}

// The wall stands at x in [-0.2, 0.2], z in [-6, 6]. An agent's centre keeps about its radius (0.5) from
// it; the mesh outline is simplified, so corners may cut in by a cell or so.
bool PassesTooClose(const Vec3& a, const Vec3& b) {
    // Tests 101 points with both ends included; on an 8 m segment they lie 8 cm apart.
    for (int i = 0; i <= 100; ++i) {
        const Vec3 p = glm::mix(a, b, static_cast<float>(i) / 100.f);
        // Distance to a rectangle, axis by axis: an offset is zero while the point is within the
        // wall's extent on that axis. At (0.7, 0) the offsets are 0.5 and 0, so the distance is
        // 0.5 and passes; at (0.5, 0) it is 0.3, which is too close.
        const float dx = std::max(std::abs(p.x) - 0.2f, 0.f), dz = std::max(std::abs(p.z) - 6.f, 0.f);
        if (std::sqrt(dx * dx + dz * dz) < 0.35f) return true;
    }
    return false;
}

TEST(NavMeshPath, GoesAroundAWall) {
    const TriangleSoup soup = FloorWithWall();
    auto mesh = BuildOrFail(soup.Input());
    ASSERT_NE(mesh, nullptr);

    const NavPath path = mesh->CalculatePath({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f});
    ASSERT_EQ(path.status, NavPathStatus::PathComplete);
    // A start, an end and at least one turn between them.
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_NEAR(path.corners.front().x, -4.f, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 4.f, 0.05f);
    // Starts at 1 because each corner is paired with the one before it.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(PassesTooClose(path.corners[i - 1], path.corners[i])) << "segment " << i;
    // Around the end of the wall (6 m out) and back: clearly longer than the straight 8 m.
    EXPECT_GT(path.Length(), 2.f * std::sqrt(16.f + 36.f) - 0.5f);
}

TEST(NavMeshPath, StatusSaysCompletePartialOrInvalid) {
    const TriangleSoup soup = TwoIslands();
    auto mesh = BuildOrFail(soup.Input());
    ASSERT_NE(mesh, nullptr);

    struct Case {
        const char* name;
        Vec3 from, to;
        NavPathStatus status;
    };
    // The last row differs from its neighbours in height only: 10 m straight above walkable floor
    // is still too far for the start to be tied to the mesh.
    const Case cases[] = {
        {"within one island", {-8.f, 0.f, 0.f}, {-2.f, 0.f, 3.f}, NavPathStatus::PathComplete},
        {"to the other island", {-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f}, NavPathStatus::PathPartial},
        {"to a point far off the mesh", {-8.f, 0.f, 0.f}, {50.f, 0.f, 50.f}, NavPathStatus::PathInvalid},
        {"from a point far off the mesh", {50.f, 0.f, 50.f}, {-8.f, 0.f, 0.f}, NavPathStatus::PathInvalid},
        {"from a point high above the mesh", {-8.f, 10.f, 0.f}, {-2.f, 0.f, 0.f}, NavPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavPath path = mesh->CalculatePath(c.from, c.to);
        // Names are compared instead of the enum values so that a failure prints words.
        EXPECT_STREQ(NavPathStatusName(path.status), NavPathStatusName(c.status));
        // Corners are missing exactly when the path is invalid; a partial path has them too.
        EXPECT_EQ(path.corners.empty(), c.status == NavPathStatus::PathInvalid);
    }

    // A partial path ends at the reachable point nearest to the target: the near edge of island A.
    const NavPath partial = mesh->CalculatePath({-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f});
    ASSERT_FALSE(partial.corners.empty());
    EXPECT_NEAR(partial.corners.back().x, -0.5f, 0.2f);
    EXPECT_NEAR(partial.corners.back().z, 0.f, 0.2f);
}

TEST(NavMeshPath, LinkJoinsTheIslands) {
    const TriangleSoup soup = TwoIslands();
    NavMeshBuildInput input = soup.Input();
    const OffMeshLinkDesc links[] = {GapLink()};
    // The input only refers to the array, which therefore has to live until the build is done.
    input.links = links;
    auto mesh = BuildOrFail(input);
    ASSERT_NE(mesh, nullptr);

    // GapLink works both ways, so the path must be complete from either island.
    for (const auto& [from, to] : {std::pair{Vec3(-8.f, 0.f, 0.f), Vec3(8.f, 0.f, 0.f)},
                                   std::pair{Vec3(8.f, 0.f, 0.f), Vec3(-8.f, 0.f, 0.f)}}) {
        const NavPath path = mesh->CalculatePath(from, to);
        EXPECT_EQ(path.status, NavPathStatus::PathComplete) << "from x = " << from.x;
    }

    OffMeshLinkDesc oneWay = GapLink();
    oneWay.bidirectional = false;
    const OffMeshLinkDesc oneWayLinks[] = {oneWay};
    // Only the links are swapped and the triangles stay, so a different answer can come only from
    // the direction of the link.
    input.links = oneWayLinks;
    auto oneWayMesh = BuildOrFail(input);
    ASSERT_NE(oneWayMesh, nullptr);
    EXPECT_EQ(oneWayMesh->CalculatePath({-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f}).status,
              NavPathStatus::PathComplete);
    // Against the link's direction the islands are apart again, and the path ends on the side
    // where it began.
    EXPECT_EQ(oneWayMesh->CalculatePath({8.f, 0.f, 0.f}, {-8.f, 0.f, 0.f}).status,
              NavPathStatus::PathPartial);
}

TEST(NavMeshQueries, SamplePositionFindsTheNearestPointWithinTheDistance) {
    const TriangleSoup soup = TwoIslands();
    auto mesh = BuildOrFail(soup.Input());
    ASSERT_NE(mesh, nullptr);

    struct Case {
        const char* name;
        Vec3 point;
        float maxDistance;
        bool found;
        Vec3 expected;
    };
    // The distance limits are chosen around the true ones. A point 1 m above the floor is found
    // with 1.5 m but not with 0.5 m, and x = 0.5 in the gap is about 1 m from the edge at -0.5. A
    // distance of zero finds nothing even on the floor itself. Where nothing is found, `expected`
    // stays empty and is not read.
    const Case cases[] = {
        {"on the floor", {-5.f, 0.f, 0.f}, 0.5f, true, {-5.f, 0.f, 0.f}},
        {"above the floor", {-5.f, 1.f, 0.f}, 1.5f, true, {-5.f, 0.f, 0.f}},
        {"above the floor, out of reach", {-5.f, 1.f, 0.f}, 0.5f, false, {}},
        {"in the gap, reaching the near edge", {0.5f, 0.f, 0.f}, 1.5f, true, {-0.5f, 0.f, 0.f}},
        {"far away", {40.f, 0.f, 0.f}, 5.f, false, {}},
        {"with no distance at all", {-5.f, 0.f, 0.f}, 0.f, false, {}},
        {"at a point that is not a number",
         {std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f},
         5.f,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = mesh->SamplePosition(c.point, c.maxDistance);
        // ASSERT, because a hit that is wrongly missing or present makes the rest of the loop
        // pointless.
        ASSERT_EQ(hit.has_value(), c.found);
        if (!hit) continue;
        EXPECT_NEAR(hit->position.x, c.expected.x, 0.2f);
        EXPECT_NEAR(hit->position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit->position.z, c.expected.z, 0.2f);
        EXPECT_LE(hit->distance, c.maxDistance);
    }
}

TEST(NavMeshQueries, ClosestEdgeIsTheNearestBoundaryWithItsNormal) {
    const TriangleSoup soup = TwoIslands();
    auto mesh = BuildOrFail(soup.Input());
    ASSERT_NE(mesh, nullptr);

    // Island A spans z in [-5, 5]; eroded by the radius its boundary is at z = 4.5.
    const auto hit = mesh->FindClosestEdge({-5.f, 0.f, 3.f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->position.z, 4.5f, 0.2f);
    EXPECT_NEAR(hit->position.x, -5.f, 0.2f);
    // 4.5 - 3 = 1.5. The other boundary nearby, at about x = -0.5, is some 4.5 m away and so does
    // not win.
    EXPECT_NEAR(hit->distance, 1.5f, 0.2f);
    EXPECT_LT(hit->normal.z, -0.9f) << "the normal points from the edge back to the point";

    // From a place off the mesh there is no edge to report, not even the nearest one far away.
    EXPECT_FALSE(mesh->FindClosestEdge({40.f, 0.f, 0.f}).has_value());
}

// A result means that the walk was stopped; an empty result means that it reaches its end on the
// mesh.
TEST(NavMeshQueries, RaycastStopsWhereTheWalkLeavesTheMesh) {
    const TriangleSoup soup = FloorWithWall();
    auto mesh = BuildOrFail(soup.Input());
    ASSERT_NE(mesh, nullptr);

    EXPECT_FALSE(mesh->Raycast({-4.f, 0.f, 8.f}, {4.f, 0.f, 8.f}).has_value()) << "past the wall's end";

    const auto wall = mesh->Raycast({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f});
    ASSERT_TRUE(wall.has_value());
    EXPECT_NEAR(wall->position.x, -0.7f, 0.15f) << "the wall, less the agent radius";
    // The wall's face is at x = -0.2 and the radius is 0.5, so the mesh ends at -0.7; from -4 that
    // is 3.3 m.
    EXPECT_NEAR(wall->distance, 3.3f, 0.15f);
    // The normal faces back along -x, toward where the ray came from.
    EXPECT_LT(wall->normal.x, -0.9f);

    // A start off the mesh counts as stopped at distance zero. An empty result would be wrong
    // here, since callers take it to mean that the way is clear.
    const auto offMesh = mesh->Raycast({40.f, 0.f, 0.f}, {4.f, 0.f, 0.f});
    ASSERT_TRUE(offMesh.has_value());
    EXPECT_EQ(offMesh->distance, 0.f);
}

TEST(NavMeshBuild, RejectsBadInputNamingWhatIsWrong) {
    const TriangleSoup floor = OpenFloor();
    // The table below stores spans into these vectors and soups, so they are named locals that
    // outlive it; a temporary would leave its span dangling.
    const std::vector<Vec3> nanVertex = {{0.f, 0.f, 0.f}, {std::nanf(""), 0.f, 0.f}, {0.f, 0.f, 1.f}};
    const std::vector<Vec3> farVertex = {{0.f, 0.f, 0.f}, {1e30f, 0.f, 0.f}, {0.f, 0.f, 1.f}};
    const std::vector<int> oneTriangle = {0, 1, 2};
    const std::vector<int> outOfRange = {0, 1, 99};
    const std::vector<int> negative = {0, -1, 2};
    const std::vector<int> notTriangles = {0, 1};
    // Floors a million metres apart lie beyond what a float cell grid holds; fifty kilometres apart they are
    // representable but need more tiles than the tile cache takes.
    TriangleSoup millionApart = OpenFloor();
    // Box takes a centre and a size: 0.2 m thick and centred at y = -0.1, the slab has its top at
    // y = 0.
    millionApart.Box({1e6f, -0.1f, 0.f}, {20.f, 0.2f, 20.f});
    TriangleSoup fiftyKmApart = OpenFloor();
    fiftyKmApart.Box({5e4f, -0.1f, 0.f}, {20.f, 0.2f, 20.f});
    OffMeshLinkDesc farLink = GapLink();
    farLink.end = {1e30f, 0.f, 0.f};
    const std::vector<OffMeshLinkDesc> farLinks = {farLink};
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::span<const Vec3> vertices;
        std::span<const int> indices;
        // Applied to a new copy of the test settings, so a row states only what it breaks.
        std::function<void(NavMeshBuildSettings&)> tweak;
        const char* message;
        // Defaults to no links, which lets rows about geometry or settings leave it out.
        std::span<const OffMeshLinkDesc> links = {};
    };
    const auto none = [](NavMeshBuildSettings&) {};
    // The messages are fragments that must name the culprit, with its value where that helps. For
    // the height, 30 m at cells of 0.1 m makes the 300 cellHeights in the text.
    const Case cases[] = {
        {"no triangles", floor.vertices, {}, none, "no triangles"},
        {"an index out of range", floor.vertices, outOfRange, none, "out of range"},
        {"a negative index", floor.vertices, negative, none, "out of range"},
        {"an index count that is not triangles", floor.vertices, notTriangles, none, "multiple of 3"},
        {"a vertex that is not a number", nanVertex, oneTriangle, none, "not finite"},
        {"a vertex at 1e30 m", farVertex, oneTriangle, none, "vertex 1 = (1e+30, 0, 0) lies beyond"},
        {"floors a million metres apart", millionApart.vertices, millionApart.indices, none, "lies beyond"},
        {"floors fifty kilometres apart", fiftyKmApart.vertices, fiftyKmApart.indices, none,
         "more than 16384"},
        {"a link end at 1e30 m", floor.vertices, floor.indices, none, "link 0", farLinks},
        {"a zero radius", floor.vertices, floor.indices, [](auto& s) { s.agentRadius = 0.f; }, "agentRadius"},
        {"an infinite radius", floor.vertices, floor.indices, [=](auto& s) { s.agentRadius = inf; },
         "agentRadius = inf"},
        {"a radius that is not a number", floor.vertices, floor.indices,
         [](auto& s) { s.agentRadius = std::nanf(""); }, "agentRadius"},
        {"a radius of more cells than erosion counts", floor.vertices, floor.indices,
         [](auto& s) { s.agentRadius = 1e30f; }, "agentRadius = 1e+30 is"},
        {"a height of more cells than a span holds", floor.vertices, floor.indices,
         [](auto& s) { s.agentHeight = 30.f; }, "agentHeight = 30 is 300 cellHeights"},
        {"an infinite step", floor.vertices, floor.indices, [=](auto& s) { s.maxClimb = inf; }, "maxClimb"},
        {"a cell too small to count", floor.vertices, floor.indices, [](auto& s) { s.cellSize = 1e-30f; },
         "cellSize"},
        {"an infinite cell height", floor.vertices, floor.indices, [=](auto& s) { s.cellHeight = inf; },
         "cellHeight"},
        {"a vertical slope", floor.vertices, floor.indices, [](auto& s) { s.maxSlope = 90.f; }, "maxSlope"},
        {"a tiny tile", floor.vertices, floor.indices, [](auto& s) { s.tileSize = 4; }, "tileSize"},
        {"a flat agent", floor.vertices, floor.indices, [](auto& s) { s.agentHeight = 0.1f; }, "agentHeight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so that one row's tweak cannot spoil the next.
        NavMeshBuildSettings settings = TestSettings();
        c.tweak(settings);
        NavMeshBuildInput input;
        input.geometry.vertices = c.vertices;
        input.geometry.indices = c.indices;
        input.links = c.links;
        const NavMesh::BuildResult result = NavMesh::Build(input, settings);
        EXPECT_FALSE(result);
        // Only a fragment is searched for, so the wording around it is free to change.
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    }
}

// The highest step that still works here is 0.4 m and the lowest that fails is 0.6 m, so the climb
// limit in the test settings must lie between them.
TEST(NavMeshBuild, StepsUpToTheStepHeightAreWalkedAndHigherOnesAreNot) {
    // A platform beside the floor; the path from the floor onto it is complete only when the step is low.
    struct Case {
        float step;
        NavPathStatus status;
    };
    for (const Case& c : {Case{0.3f, NavPathStatus::PathComplete}, Case{0.4f, NavPathStatus::PathComplete},
                          Case{0.6f, NavPathStatus::PathPartial}}) {
        SCOPED_TRACE("step of " + std::to_string(c.step) + " m");
        TriangleSoup soup = OpenFloor();
        // Centred at half its height, the box stands on y = 0 with its top at y = step. It covers
        // x from 2 to 8, so the query's end at x = 5 is well inside the top.
        soup.Box({5.f, c.step * 0.5f, 0.f}, {6.f, c.step, 6.f});
        auto mesh = BuildOrFail(soup.Input());
        ASSERT_NE(mesh, nullptr);
        // The 0.6 m step gives a partial path and not an invalid one: the end is still found on
        // the mesh, but no way leads up to it.
        EXPECT_EQ(mesh->CalculatePath({-5.f, 0.f, 0.f}, {5.f, c.step, 0.f}).status, c.status);
    }
}

// Closes and opens the doorway in three ways: by adding and removing the obstacle, and by
// switching it off and on. After each change an Update runs before the path is asked for again.
TEST(NavMeshCarving, ObstacleClosesTheDoorwayAndOpensItAgain) {
    const TriangleSoup soup = TwoRoomsWithDoorway();
    auto mesh = BuildOrFail(soup.Input());
    ASSERT_NE(mesh, nullptr);
    const Vec3 from(-5.f, 0.f, 0.f), to(5.f, 0.f, 0.f);
    ASSERT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathComplete);

    NavObstacleDesc door;
    door.center = {0.f, 1.f, 0.f};
    door.size = {0.4f, 2.f, 2.2f};
    door.carve = true;
    // Adding only queues the carve, so the mesh and its paths are as before until Update.
    const NavObstacleId id = mesh->AddObstacle(door);
    EXPECT_TRUE(mesh->HasPendingCarve());
    EXPECT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathComplete) << "before the next update";
    // No time passes in this update: carving depends on the call, not on the seconds given to it.
    mesh->Update(0.f);
    EXPECT_FALSE(mesh->HasPendingCarve());
    EXPECT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathPartial);

    // Switching off gives the ground back but keeps the obstacle and its id, so it can be switched
    // on again. Removal ends the id.
    ASSERT_TRUE(mesh->SetObstacleEnabled(id, false));
    mesh->Update(0.f);
    EXPECT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathComplete);

    ASSERT_TRUE(mesh->SetObstacleEnabled(id, true));
    mesh->Update(0.f);
    EXPECT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathPartial);
    mesh->RemoveObstacle(id);
    mesh->Update(0.f);
    EXPECT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathComplete);
    EXPECT_FALSE(mesh->SetObstacleEnabled(id, true)) << "a removed obstacle's id is stale";
}

// A bad obstacle is not refused. It gets an id and is kept, but disabled and with a warning, so
// the caller can still correct or remove it. Its values must not reach the mesh on being added or
// on being changed.
TEST(NavMeshCarving, ObstacleBeyondWhatTheMeshHoldsIsSwitchedOffWithAWarning) {
    const TriangleSoup soup = TwoRoomsWithDoorway();
    auto mesh = BuildOrFail(soup.Input());
    ASSERT_NE(mesh, nullptr);
    const Vec3 from(-5.f, 0.f, 0.f), to(5.f, 0.f, 0.f);
    NavObstacleDesc door;
    door.center = {0.f, 1.f, 0.f};
    door.size = {0.4f, 2.f, 2.2f};
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vec3 center;
        Vec3 size;
    };
    const Case cases[] = {
        {"in the doorway but endlessly wide", door.center, {inf, 2.f, 2.2f}},
        {"at 1e30 m", {1e30f, 1.f, 0.f}, door.size},
        {"at no number", {std::nanf(""), 1.f, 0.f}, door.size},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One capture for each case, so that an earlier case's warning does not count for this
        // one.
        LogCapture capture;
        // Starts as the good door, so that just the centre or the size is wrong.
        NavObstacleDesc bad = door;
        bad.center = c.center;
        bad.size = c.size;
        const NavObstacleId added = mesh->AddObstacle(bad);
        mesh->Update(0.f);
        ASSERT_NE(mesh->Obstacle(added), nullptr);
        EXPECT_FALSE(mesh->Obstacle(added)->enabled);
        // The endlessly wide box stands right in the doorway, so an open path shows that it carved
        // nothing.
        EXPECT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathComplete);

        // A good obstacle made bad lets go of the doorway too.
        const NavObstacleId moved = mesh->AddObstacle(door);
        mesh->Update(0.f);
        // The doorway has to be shut first, or finding it open later would prove nothing.
        ASSERT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathPartial);
        // True means that the id is known, not that the new shape can be used; this one is
        // switched off all the same.
        ASSERT_TRUE(mesh->SetObstacle(moved, bad));
        mesh->Update(0.f);
        EXPECT_EQ(mesh->CalculatePath(from, to).status, NavPathStatus::PathComplete);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "switched off"));
        mesh->RemoveObstacle(added);
        mesh->RemoveObstacle(moved);
        // Takes in the removals, so that the next case begins with an open doorway.
        mesh->Update(0.f);
    }
}

TEST(NavMeshCarving, TurnedBoxCarvesWhereItStands) {
    // An 8 m long beam on the open floor, long along its own x axis; turning it about Y moves the cut.
    const TriangleSoup soup = OpenFloor();
    auto mesh = BuildOrFail(soup.Input());
    ASSERT_NE(mesh, nullptr);
    NavObstacleDesc beam;
    beam.center = {0.f, 1.f, 0.f};
    beam.size = {8.f, 2.f, 0.4f};
    const NavObstacleId id = mesh->AddObstacle(beam);

    struct Case {
        float yaw;
        Vec3 cut;   // on the beam: carved away
        Vec3 free;  // beside it: still mesh
    };
    // Both coordinates of a point 3 m from the centre along a diagonal, about 2.12.
    const float d = 3.f / std::sqrt(2.f);
    // The beam reaches 4 m from its centre, so a point 3 m out along it is cut. The free point is
    // equally far out but at right angles to the beam. At 45 degrees these are (2.12, -2.12) and
    // (2.12, 2.12); a turn in the wrong direction would swap them.
    const Case cases[] = {
        {0.f, {3.f, 0.f, 0.f}, {0.f, 0.f, 3.f}},
        {90.f, {0.f, 0.f, -3.f}, {3.f, 0.f, 0.f}},  // a positive turn takes +x toward -z
        {45.f, {d, 0.f, -d}, {d, 0.f, d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("yaw " + std::to_string(c.yaw));
        beam.yawDegrees = c.yaw;
        // The same obstacle is turned each time, so the old cut has to be given back as well: (3,
        // 0, 0) is cut at yaw 0 and must be free again at yaw 90.
        ASSERT_TRUE(mesh->SetObstacle(id, beam));
        mesh->Update(0.f);
        // The beam reaches only 0.2 m to each side of its middle, less than the 0.3 m searched.
        // Finding nothing shows that the cut is wider than the box itself.
        EXPECT_FALSE(mesh->SamplePosition(c.cut, 0.3f).has_value());
        EXPECT_TRUE(mesh->SamplePosition(c.free, 0.3f).has_value());
    }
}

// [SECTION] Cache

class NavMeshCache : public ::testing::Test {
  protected:
    // Builds whatever `soup` holds at the moment, into the same folder each time. Tests change the
    // input by changing `soup` between calls.
    NavMesh::BuildResult BuildCached() {
        NavMeshBuildInput input = soup.Input();
        NavMesh::BuildResult result = NavMesh::Build(input, TestSettings(), NavMeshCacheOptions{dir.path()});
        EXPECT_TRUE(result) << result.error;
        return result;
    }

    LogCapture log;
    // The framework makes a new fixture for each test, so no test finds files left by another.
    TempDir dir;
    TriangleSoup soup = FloorWithWall();
};

TEST_F(NavMeshCache, SecondBuildLoadsFromTheCacheAndFindsTheSamePaths) {
    const NavMesh::BuildResult first = BuildCached();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first.report.loadedFromCache);
    EXPECT_TRUE(first.report.cacheWritten);
    EXPECT_TRUE(std::filesystem::exists(first.report.cacheFile));

    const NavMesh::BuildResult second = BuildCached();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second.report.loadedFromCache);
    // A mesh that came from the cache is not written back.
    EXPECT_FALSE(second.report.cacheWritten);
    // The same input leads to the same file name, which is how the second build finds the first
    // one's file.
    EXPECT_EQ(second.report.cacheFile, first.report.cacheFile);

    const NavPath a = first.mesh->CalculatePath({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f});
    const NavPath b = second.mesh->CalculatePath({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f});
    // ASSERT, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(a.corners.size(), b.corners.size());
    for (std::size_t i = 0; i < a.corners.size(); ++i)
        EXPECT_LT(glm::distance(a.corners[i], b.corners[i]), 1e-4f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// Changes first a setting and then the triangles. Both count as part of the input, so neither
// build may take the file that is already there.
TEST_F(NavMeshCache, AnotherInputDoesNotLoadThisInputsFile) {
    const NavMesh::BuildResult first = BuildCached();
    NavMeshBuildSettings wider = TestSettings();
    wider.agentRadius = 0.6f;
    const NavMesh::BuildResult other = NavMesh::Build(soup.Input(), wider, NavMeshCacheOptions{dir.path()});
    ASSERT_TRUE(other);
    EXPECT_FALSE(other.report.loadedFromCache);
    // Separate names keep a mesh for one radius from being mistaken for a mesh for another.
    EXPECT_NE(other.report.cacheFile, first.report.cacheFile);

    soup.Box({5.f, 1.f, 5.f}, {1.f, 2.f, 1.f});
    const NavMesh::BuildResult moved = BuildCached();
    EXPECT_FALSE(moved.report.loadedFromCache);
}

TEST_F(NavMeshCache, FolderKeepsOnlyTheNewestMeshOfEachName) {
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to make the
        // comparisons below steady.
        std::sort(names.begin(), names.end());
        return names;
    };
    // The name groups the files: a new mesh replaces older ones of the same name and leaves those
    // of other names alone.
    const auto build = [&](const std::string& name) {
        NavMesh::BuildResult result = NavMesh::Build(soup.Input(), TestSettings(), {dir.path(), name});
        EXPECT_TRUE(result) << result.error;
        return result.report;
    };
    // What an earlier version left: a file of the unnamed form, and a file that is not the cache's.
    const NavMeshBuildReport unnamed =
        NavMesh::Build(soup.Input(), TestSettings(), NavMeshCacheOptions{dir.path()}).report;
    ASSERT_TRUE(unnamed.cacheWritten);
    { std::ofstream(dir.path() / "notes.txt") << "not a mesh"; }

    const NavMeshBuildReport first = build("Wagon");
    // The count covers cache files only; notes.txt is in the same folder and must stay.
    EXPECT_EQ(first.cacheFilesRemoved, 1) << "the unnamed file can never be read again";
    // files() is sorted, and the expected list relies on the cache file's name coming before
    // "notes.txt".
    EXPECT_EQ(files(), (std::vector<std::string>{first.cacheFile.filename().string(), "notes.txt"}));

    // The level edited: a new mesh of the same scenes replaces the old one.
    soup.Box({5.f, 1.f, 5.f}, {1.f, 2.f, 1.f});
    const NavMeshBuildReport edited = build("Wagon");
    EXPECT_TRUE(edited.cacheWritten);
    // The folder has not grown: the mesh of the level before the edit is gone although its name
    // was the same.
    EXPECT_EQ(files(), (std::vector<std::string>{edited.cacheFile.filename().string(), "notes.txt"}));

    // Other scenes keep their own newest mesh, also one whose name reads the same once made file-safe.
    const NavMeshBuildReport other = build("Wagon_Roof");
    const NavMeshBuildReport lookalike = build("Wagon Roof");
    // If both names led to one file or one group, building either level would throw out the
    // other's mesh.
    EXPECT_NE(other.cacheFile, lookalike.cacheFile);
    // The edited Wagon, the two roofs and notes.txt.
    EXPECT_EQ(files().size(), 4u);
    EXPECT_TRUE(std::filesystem::exists(edited.cacheFile));

    // Loading the newest needs no rebuild and removes nothing.
    const NavMeshBuildReport again = build("Wagon");
    // `soup` has not changed since the edited build, so this is the same input under the same
    // name.
    EXPECT_TRUE(again.loadedFromCache);
    EXPECT_EQ(files().size(), 4u);
}

TEST_F(NavMeshCache, CorruptFileIsIgnoredWithAWarningAndRebuilt) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    // The damage ranges from a lost or foreign header to a single changed byte and bytes too many,
    // so looking at the start of the file alone would not catch all of it. XOR with a value other
    // than zero is certain to change the byte.
    const Case cases[] = {
        {"emptied", [](std::string& b) { b.clear(); }},
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"a flipped byte in a tile", [](std::string& b) { b[b.size() - 10] ^= 0x5a; }},
        {"a foreign header", [](std::string& b) { b.replace(0, 8, "GARBAGE!"); }},
        {"bytes appended", [](std::string& b) { b += "tail"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the first build would load the file left by the previous case and write
        // nothing. The folder itself goes too, so the build has to create it again.
        std::filesystem::remove_all(dir.path());
        const NavMesh::BuildResult first = BuildCached();
        ASSERT_TRUE(first.report.cacheWritten);
        std::string bytes;
        {
            // Binary mode keeps line ends as they are, so the file written back differs only by
            // the damage.
            std::ifstream in(first.report.cacheFile, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        c.damage(bytes);
        {
            // The inner scope closes the stream, so the bytes are in the file before the next
            // build reads it. Truncating matters for the shortened cases, where the old end would
            // otherwise remain.
            std::ofstream out(first.report.cacheFile, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        // The input is the same in each case and so is the file name, so an old warning would pass
        // the check below.
        log.Clear();

        const NavMesh::BuildResult rebuilt = BuildCached();
        ASSERT_TRUE(rebuilt);
        // Tells a damaged file from a missing one; either way the mesh is built again, but only
        // damage is worth a warning.
        EXPECT_TRUE(rebuilt.report.cacheRejected);
        EXPECT_FALSE(rebuilt.report.loadedFromCache);
        EXPECT_TRUE(rebuilt.report.cacheWritten) << "the good mesh replaces the damaged file";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, first.report.cacheFile.filename().string()));
        EXPECT_EQ(rebuilt.mesh->CalculatePath({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f}).status,
                  NavPathStatus::PathComplete);

        EXPECT_TRUE(BuildCached().report.loadedFromCache) << "and the next build loads it";
    }
}

TEST_F(NavMeshCache, CarvingWorksOnALoadedMesh) {
    // Replaces the fixture's soup before anything is built, so both builds below use the rooms
    // with the doorway.
    soup = TwoRoomsWithDoorway();
    // Only fills the cache; its mesh is dropped at once.
    BuildCached();
    NavMesh::BuildResult loaded = BuildCached();
    ASSERT_TRUE(loaded.report.loadedFromCache);
    NavObstacleDesc door;
    door.center = {0.f, 1.f, 0.f};
    door.size = {0.4f, 2.f, 2.2f};
    loaded.mesh->AddObstacle(door);
    // Carving rebuilds parts of the mesh, so the file has to bring back what that needs and not
    // merely enough to answer path queries.
    loaded.mesh->Update(0.f);
    EXPECT_EQ(loaded.mesh->CalculatePath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}).status,
              NavPathStatus::PathPartial);
}

}  // namespace
}  // namespace engine::testing
