// Agents on a bare mesh: arrival, warping, partial destinations, off-mesh links, stopping, carving under
// a walking agent, and avoidance between agents.

#include "platform/navigation/NavAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "tests/platform/navigation/NavTestSupport.h"

namespace engine::testing {
namespace {

// Walks agents over small meshes and checks where they end up, how fast they go and what they
// report about their paths. A test builds its mesh, adds agents, gives them destinations and then
// steps the mesh in frames of this fixed length, so results do not depend on the real clock. The
// mesh owns the agents, and the tests work through references that end with RemoveAgent or with
// the mesh. Peaks and near misses would be lost by looking only at the end, so Run offers a
// callback that samples after each frame.
constexpr float kFrame = 1.f / 60.f;

// `mesh` is null until Build has succeeded, so a test calls Build before Add or Run.
class NavAgentTest : public ::testing::Test {
  protected:
    // The soup and the links are needed only during the call, so a temporary such as OpenFloor()
    // will do.
    void Build(const TriangleSoup& soup, std::span<const OffMeshLinkDesc> links = {}) {
        NavMeshBuildInput input = soup.Input();
        input.links = links;
        NavMesh::BuildResult result = NavMesh::Build(input, TestSettings());
        ASSERT_TRUE(result) << result.error;
        mesh = std::move(result.mesh);
    }
    // Also works for a position off the mesh: the agent exists but is not on it. Tests hold
    // several of these references at once, so adding an agent must not move the ones already
    // there.
    NavAgent& Add(const Vec3& position, const NavAgentParams& params = {}) {
        return *mesh->Agent(mesh->AddAgent(params, position));
    }
    // Whole frames; `each` runs after every frame.
    void Run(float seconds, const std::function<void()>& each = {}) {
        // Rounded up so that no less than the wanted time passes; 6 s comes to about 360 frames.
        const int frames = static_cast<int>(std::ceil(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            mesh->Update(kFrame);
            if (each) each();
        }
    }

    // Declared before the mesh, so it is destroyed after it and still captures what the mesh logs
    // on its way out.
    LogCapture log;
    std::unique_ptr<NavMesh> mesh;
};

// One agent at a time walks 10 m along x, with and without braking. The checks are the same for
// both, so `autoBraking` may change how an agent slows down but not where it may stop.
TEST_F(NavAgentTest, ArrivesAndStandsWithinTheStoppingDistance) {
    Build(OpenFloor());
    struct Case {
        float stoppingDistance;
        bool autoBraking;
    };
    for (const Case& c : {Case{0.f, true}, Case{1.f, true}, Case{0.f, false}, Case{1.5f, false}}) {
        SCOPED_TRACE("stopping distance " + std::to_string(c.stoppingDistance) +
                     (c.autoBraking ? ", braking" : ", not braking"));
        NavAgentParams params;
        params.stoppingDistance = c.stoppingDistance;
        params.autoBraking = c.autoBraking;
        NavAgent& agent = Add({-5.f, 0.f, 3.f * c.stoppingDistance}, params);
        ASSERT_TRUE(agent.SetDestination({5.f, 0.f, 3.f * c.stoppingDistance}));
        // The whole way is 10 m, so more than 9.5 m left means that the path was planned inside
        // the call.
        EXPECT_GT(agent.RemainingDistance(), 9.5f) << "valid at once, no frame needed";
        EXPECT_FALSE(agent.PathPending());

        float topSpeed = 0.f;
        // The peak is collected over the run because the agent stands still by the end of it.
        Run(6.f, [&] { topSpeed = std::max(topSpeed, glm::length(agent.Velocity())); });
        EXPECT_LE(topSpeed, params.speed + 0.01f);
        EXPECT_GT(topSpeed, params.speed * 0.9f);
        // The slack is 5 cm: with a stopping distance of 1.5 m the agent may stand up to 1.55 m
        // short.
        EXPECT_LE(agent.RemainingDistance(), c.stoppingDistance + 0.05f);
        EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
        EXPECT_TRUE(agent.HasPath()) << "arrival keeps the path";
        EXPECT_EQ(agent.PathStatus(), NavPathStatus::PathComplete);

        EXPECT_NEAR(agent.Position().y, 0.f, 0.01f) << "it stands on the floor, not above it";
        const Vec3 stood = agent.Position();
        Run(1.f);
        EXPECT_LT(glm::distance(agent.Position(), stood), 1e-3f) << "it stays where it stopped";
        // The first and third cases share the lane z = 0, where an agent left standing at the
        // destination would be in the next one's way.
        mesh->RemoveAgent(agent.Id());
    }
}

TEST_F(NavAgentTest, WarpSucceedsOnTheMeshAndFailsOffIt) {
    Build(TwoIslands());
    NavAgent& agent = Add({-8.f, 0.f, 0.f});
    ASSERT_TRUE(agent.SetDestination({-2.f, 0.f, 0.f}));

    // The failing warps come first, while the agent still has a path that they could wrongly drop.
    EXPECT_FALSE(agent.Warp({40.f, 0.f, 0.f}));
    EXPECT_NEAR(agent.Position().x, -8.f, 0.01f) << "a failed warp leaves the agent where it was";
    EXPECT_TRUE(agent.HasPath()) << "and keeps its path";
    // The walkable edge of the near island is at about x = -0.5, some 1.4 m away, so a warp must
    // not reach that far for a place to land.
    EXPECT_FALSE(agent.Warp({0.9f, 0.f, 0.f})) << "the middle of the gap is off the mesh";

    EXPECT_TRUE(agent.Warp({8.f, 0.f, 2.f}));
    EXPECT_NEAR(agent.Position().x, 8.f, 0.05f);
    EXPECT_NEAR(agent.Position().z, 2.f, 0.05f);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath()) << "a warp drops the path";
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
}

TEST_F(NavAgentTest, DestinationOffTheMeshFailsAndAnAgentOffTheMeshCannotPlan) {
    Build(TwoIslands());
    NavAgent& agent = Add({-8.f, 0.f, 0.f});
    // A good path is set first, so the checks below show that a failed destination clears it. A
    // failed warp, by contrast, keeps the path.
    ASSERT_TRUE(agent.SetDestination({-2.f, 0.f, 0.f}));
    EXPECT_FALSE(agent.SetDestination({40.f, 0.f, 40.f}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::PathInvalid);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
    EXPECT_EQ(agent.SteeringTarget(), agent.Position()) << "without a path it steers to where it stands";

    NavAgent& lost = Add({40.f, 0.f, 0.f});
    EXPECT_FALSE(lost.IsOnNavMesh());
    EXPECT_FALSE(lost.SetDestination({-2.f, 0.f, 0.f}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetDestination"));
    Run(0.5f);
    EXPECT_NEAR(lost.Position().x, 40.f, 1e-4f) << "an agent off the mesh does not move";
    // Warp does not need a start on the mesh, which makes it the way to bring a stray agent back.
    EXPECT_TRUE(lost.Warp({-5.f, 0.f, 0.f}));
    EXPECT_TRUE(lost.IsOnNavMesh());
}

// Places and sizes are treated differently: a position out of reach is refused by the agent and by
// the mesh queries alike, while an agent of impossible size is still placed and can plan.
TEST_F(NavAgentTest, PlacesBeyondTheMeshsReachAreOffItAndHugeAgentsAreCut) {
    Build(TwoIslands());
    NavAgent& agent = Add({-8.f, 0.f, 0.f});
    ASSERT_TRUE(agent.SetDestination({-2.f, 0.f, 0.f}));
    const float inf = std::numeric_limits<float>::infinity();
    for (const Vec3& far : {Vec3(1e30f, 0.f, 0.f), Vec3(0.f, -2e5f, 0.f), Vec3(inf, 0.f, 0.f)}) {
        // At least one of the two coordinates is zero in each case, so the sum prints the odd one.
        SCOPED_TRACE(far.x + far.y);
        EXPECT_FALSE(agent.Warp(far));
        EXPECT_FALSE(agent.SetDestination(far));
        EXPECT_FALSE(mesh->SamplePosition(far, 10.f).has_value());
        EXPECT_EQ(mesh->CalculatePath(agent.Position(), far).status, NavPathStatus::PathInvalid);
    }
    EXPECT_NEAR(agent.Position().x, -8.f, 0.01f) << "where it was";

    // 1e39 in scene data reads as an infinity, 1e30 stays finite: neither is a size Detour can search with.
    NavAgentParams giant;
    giant.radius = 1e30f;
    giant.height = inf;
    NavAgent& big = Add({-5.f, 0.f, 3.f}, giant);
    EXPECT_TRUE(big.IsOnNavMesh());
    EXPECT_TRUE(big.SetDestination({-2.f, 0.f, -3.f}));
}

// The agent starts at z = 3 and the target lies at z = -1. Ending near z = -1 shows that it seeks
// the point nearest to the target, not the edge nearest to itself.
TEST_F(NavAgentTest, UnreachableDestinationWalksToTheNearestReachablePoint) {
    Build(TwoIslands());
    NavAgent& agent = Add({-8.f, 0.f, 3.f});
    ASSERT_TRUE(agent.SetDestination({8.f, 0.f, -1.f})) << "a partial path is still a path";
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::PathPartial);
    Run(6.f);
    EXPECT_NEAR(agent.Position().x, -0.5f, 0.2f) << "the edge of its own island";
    EXPECT_NEAR(agent.Position().z, -1.f, 0.2f) << "right across from the target";
    // Measured to the end of the partial path; the real target is still about 8.5 m away, from x =
    // -0.5 to x = 8.
    EXPECT_LE(agent.RemainingDistance(), 0.05f);
}

// The same walk is made twice. With automatic traversal the agent crosses by itself; without it
// the agent stops at the start of the link until CompleteOffMeshLink is called.
TEST_F(NavAgentTest, OffMeshLinkIsCrossedOnlyWithAutomaticTraversal) {
    const OffMeshLinkDesc links[] = {GapLink()};
    Build(TwoIslands(), links);
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic traversal" : "held at the link");
        NavAgentParams params;
        params.autoTraverseOffMeshLink = automatic;
        NavAgent& agent = Add({-8.f, 0.f, 0.f}, params);
        ASSERT_TRUE(agent.SetDestination({8.f, 0.f, 0.f}));
        ASSERT_EQ(agent.PathStatus(), NavPathStatus::PathComplete);

        bool wasOnLink = false;
        NavOffMeshLinkData seen;
        // The link is sampled after each frame because an automatic crossing is over by the end of
        // the run. `seen` keeps the data of the last frame spent on the link.
        Run(automatic ? 8.f : 6.f, [&] {
            if (!agent.IsOnOffMeshLink()) return;
            wasOnLink = true;
            seen = agent.CurrentOffMeshLinkData();
        });
        ASSERT_TRUE(wasOnLink);
        EXPECT_TRUE(seen.valid);
        EXPECT_EQ(seen.userId, 77u);
        EXPECT_NEAR(seen.startPos.x, -0.7f, 0.25f);
        EXPECT_NEAR(seen.endPos.x, 2.7f, 0.25f);

        if (!automatic) {
            EXPECT_TRUE(agent.IsOnOffMeshLink());
            EXPECT_NEAR(agent.Position().x, seen.startPos.x, 0.05f) << "it waits at the link's start";
            Run(1.f);
            EXPECT_NEAR(agent.Position().x, seen.startPos.x, 0.05f);
            EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
            // Takes the agent to the far end at once: its position is checked with no frame in
            // between. The path goes on from there without a new destination.
            agent.CompleteOffMeshLink();
            EXPECT_FALSE(agent.IsOnOffMeshLink());
            EXPECT_NEAR(agent.Position().x, seen.endPos.x, 0.05f);
            Run(4.f);
        }
        EXPECT_FALSE(agent.IsOnOffMeshLink());
        EXPECT_NEAR(agent.Position().x, 8.f, 0.1f) << "it walks on to its destination";
        EXPECT_LE(agent.RemainingDistance(), 0.05f);
        // The next pass takes the same route and needs it empty.
        mesh->RemoveAgent(agent.Id());
    }
}

TEST_F(NavAgentTest, StoppedAgentBrakesKeepsItsPathAndGoesOnWhenResumed) {
    Build(OpenFloor());
    NavAgent& agent = Add({-8.f, 0.f, 0.f});
    ASSERT_TRUE(agent.SetDestination({8.f, 0.f, 0.f}));
    Run(1.f);
    agent.SetStopped(true);
    Run(1.f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
    EXPECT_TRUE(agent.HasPath());
    // Taken after a full second of braking, so any movement from here on would be creeping and not
    // the last of the braking.
    const Vec3 held = agent.Position();
    Run(1.f);
    EXPECT_LT(glm::distance(agent.Position(), held), 1e-3f);

    // No new destination is given: the path kept through the stop is enough to go on.
    agent.SetStopped(false);
    Run(6.f);
    EXPECT_NEAR(agent.Position().x, 8.f, 0.05f);

    // Zero velocity halts at once, with no braking distance.
    ASSERT_TRUE(agent.SetDestination({-8.f, 0.f, 0.f}));
    Run(1.f);
    agent.SetStopped(true);
    agent.SetVelocity(Vec3(0.f));
    // Read before another frame runs, so even a centimetre of braking would show against the 1 mm
    // limit.
    const Vec3 halted = agent.Position();
    Run(0.5f);
    EXPECT_LT(glm::distance(agent.Position(), halted), 1e-3f);
}

TEST_F(NavAgentTest, CarveAcrossTheWayReplansAWalkingAgent) {
    Build(TwoRoomsWithDoorway());
    NavAgent& agent = Add({-6.f, 0.f, 0.f});
    ASSERT_TRUE(agent.SetDestination({6.f, 0.f, 0.f}));
    Run(0.5f);

    // `carve` is left at its default, and the partial path below depends on that default being to
    // carve.
    NavObstacleDesc door;
    // Centred at y = 1 and 2 m high, the box stands on the floor and reaches from 0 to 2.
    door.center = {0.f, 1.f, 0.f};
    door.size = {0.4f, 2.f, 2.2f};
    const NavObstacleId id = mesh->AddObstacle(door);
    mesh->Update(kFrame);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::PathPartial) << "replanned in the update that carved";
    EXPECT_GT(mesh->GetStats().agentReplans, 0);
    Run(4.f);
    EXPECT_LT(agent.Position().x, -0.4f) << "it waits on its side of the closed door";

    // The waiting agent still knows its destination, so a single update after the removal gives it
    // a complete path again without another SetDestination.
    mesh->RemoveObstacle(id);
    mesh->Update(kFrame);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::PathComplete);
    Run(6.f);
    EXPECT_NEAR(agent.Position().x, 6.f, 0.05f);
}

TEST_F(NavAgentTest, AgentsWalkingAtEachOtherPassWithoutOverlapping) {
    Build(OpenFloor());
    NavAgent& a = Add({-6.f, 0.f, 0.f});
    // The 5 cm offset keeps the meeting from being perfectly symmetric, where neither side would
    // be the better one to pass on.
    NavAgent& b = Add({6.f, 0.f, 0.05f});
    ASSERT_TRUE(a.SetDestination({6.f, 0.f, 0.f}));
    ASSERT_TRUE(b.SetDestination({-6.f, 0.f, 0.f}));
    // Larger than any distance in this test, which starts with the two 12 m apart, so the first
    // frame replaces it.
    float closest = 100.f;
    Run(10.f, [&] { closest = std::min(closest, glm::distance(a.Position(), b.Position())); });
    EXPECT_GT(closest, 0.8f) << "two radii are 1 m; a little squeezing is allowed";
    EXPECT_LT(glm::distance(a.Position(), Vec3(6.f, 0.f, 0.f)), 0.5f);
    EXPECT_LT(glm::distance(b.Position(), Vec3(-6.f, 0.f, 0.f)), 0.5f);
}

// A lower number means a more important agent. At 10 against 90 the walker holds its line and the
// stander moves; at 50 against 50, or 90 against 10, the walker goes around.
TEST_F(NavAgentTest, LessImportantAgentsMakeWay) {
    Build(OpenFloor());
    struct Case {
        const char* name;
        int walkerPriority;
        int standerPriority;
        bool walkerKeepsItsLine;
    };
    const Case cases[] = {
        {"the stander matters less", 10, 90, true},
        {"both matter alike", 50, 50, false},
        {"the stander matters more", 90, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgentParams walkerParams, standerParams;
        walkerParams.avoidancePriority = c.walkerPriority;
        standerParams.avoidancePriority = c.standerPriority;
        NavAgent& walker = Add({-6.f, 0.f, 0.f}, walkerParams);
        NavAgent& stander = Add({0.f, 0.f, 0.f}, standerParams);
        ASSERT_TRUE(walker.SetDestination({6.f, 0.f, 0.f}));
        float drift = 0.f;
        // The walker's line is z = 0, so the size of z is its sideways drift. The largest value is
        // kept because it is back on the line at the end.
        Run(6.f, [&] { drift = std::max(drift, std::abs(walker.Position().z)); });
        if (c.walkerKeepsItsLine) {
            EXPECT_LT(drift, 0.05f);
            EXPECT_GT(std::abs(stander.Position().z), 0.5f) << "pushed out of the way";
        } else {
            EXPECT_GT(drift, 0.3f) << "the walker goes around";
        }
        EXPECT_LT(glm::distance(walker.Position(), Vec3(6.f, 0.f, 0.f)), 0.5f);
        // Both go, so that the next pair meets on an empty floor.
        mesh->RemoveAgent(walker.Id());
        mesh->RemoveAgent(stander.Id());
    }
}

TEST_F(NavAgentTest, NonCarvingObstacleIsWalkedAround) {
    Build(OpenFloor());
    NavObstacleDesc pillar;
    pillar.shape = NavObstacleShape::Cylinder;
    pillar.center = {0.f, 1.f, 0.f};
    pillar.radius = 0.5f;
    pillar.height = 2.f;
    // Without carving the planned path runs straight through the pillar, and only avoidance while
    // walking keeps the agent out of it.
    pillar.carve = false;
    mesh->AddObstacle(pillar);
    mesh->Update(0.f);
    // Two corners are just the start and the end, that is, one straight line.
    EXPECT_EQ(mesh->CalculatePath({-6.f, 0.f, 0.f}, {6.f, 0.f, 0.f}).corners.size(), 2u)
        << "the mesh itself is untouched";

    NavAgent& agent = Add({-6.f, 0.f, 0.f});
    ASSERT_TRUE(agent.SetDestination({6.f, 0.f, 0.f}));
    float closest = 100.f;
    // The pillar stands at the origin, so the length of the ground position is the distance to its
    // axis. Touching would be at 0.5 + 0.5 = 1 m, and the check below allows 10 cm of squeezing.
    Run(8.f,
        [&] { closest = std::min(closest, glm::length(Vec3(agent.Position().x, 0.f, agent.Position().z))); });
    EXPECT_GT(closest, 0.9f) << "its radius plus the pillar's, less a little";
    EXPECT_LT(glm::distance(agent.Position(), Vec3(6.f, 0.f, 0.f)), 0.5f);
}

}  // namespace
}  // namespace engine::testing
