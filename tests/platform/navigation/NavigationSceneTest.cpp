// Navigation in a running world: the mesh built from scene colliders, agents, obstacles and links
// declared in scene data, the cache across loads, and the frame's time.

#include "platform/navigation/NavigationSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/core/DataStore.h"
#include "platform/core/TypeInfo.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "tests/platform/navigation/NavTestSupport.h"
#include "tests/support/TestWorld.h"

namespace engine::testing {
namespace {

// The two islands of the bare-mesh tests as scene colliders, and a link across the gap.
constexpr const char* kIslandsScene = R"({"objects": [
  {"name": "IslandA", "position": [-5, -0.1, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [10, 0.2, 10]}}]},
  {"name": "IslandB", "position": [7, -0.1, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [10, 0.2, 10]}}]},
  {"name": "LinkStart", "id": "start", "position": [-0.2, 0, 0]},
  {"name": "Link", "position": [1, 0, 0],
   "components": [{"type": "OffMeshLink", "fields": {"startTransform": "start", "endPoint": [1.2, 0, 0]}}]},
  {"name": "Jumper", "position": [-8, 0, 0],
   "components": [{"type": "NavMeshAgent", "fields": {"autoTraverseOffMeshLink": false}}]}
]})";

// Gives each test a fresh world with physics and navigation installed and a cache folder of its
// own, so no test can load a mesh that another one wrote. A test loads a scene, changes agents,
// obstacles or settings, then steps frames or calls Rebuild before it checks the outcome.
class NavigationScene : public ::testing::Test {
  protected:
    // All of this has to come before the first scene load: scene data names its components by
    // type, and loading already builds the mesh and writes it to the cache. Navigation is
    // installed before nav() is called, which dereferences the system it looks up.
    NavigationScene() {
        RegisterPhysicsTypes();
        InstallNavigation(tw.world());
        nav().SetCacheDirectory(cache.path());
    }
    NavigationSystem& nav() { return *tw->GetSystem<NavigationSystem>(); }
    Scene& LoadCorridor() { return tw.data().LoadScene("corridor"); }
    NavMeshAgent& AgentOn(const char* objectName) {
        Object* o = tw->Find(objectName);
        EXPECT_NE(o, nullptr) << objectName;
        return *o->GetComponent<NavMeshAgent>();
    }
    // Both ends lie on z = 0, so the straight way crosses x = 0 inside the doorway. When the door
    // carves that gap there is no other way round, and the status drops from complete to partial.
    NavPath ThroughTheDoorway() { return nav().CalculatePath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}); }

    // Declared before the world, so it is destroyed after it and the folder exists for as long as
    // the navigation system may use it.
    TempDir cache;
    TestWorld tw{TestWorld::FixturesDir() / "navigation"};
};

TEST_F(NavigationScene, AgentDeclaredInSceneDataWalksToItsDestination) {
    LoadCorridor();
    ASSERT_TRUE(nav().HasMesh());
    NavMeshAgent& walker = AgentOn("Walker");
    EXPECT_FLOAT_EQ(walker.speed, 2.5f);
    EXPECT_FLOAT_EQ(walker.stoppingDistance, 0.25f);
    EXPECT_EQ(walker.avoidancePriority, 20);
    EXPECT_FALSE(walker.autoTraverseOffMeshLink);
    EXPECT_TRUE(walker.isOnNavMesh());
    EXPECT_EQ(walker.remainingDistance(), 0.f) << "no path yet";

    // As an event list would call it: the destination is the object given.
    const OpInfo* op = walker.type().FindOp("SetDestination");
    ASSERT_NE(op, nullptr);
    InvokeOp(walker, *op, Value(tw->Find("Target")));
    ASSERT_TRUE(walker.hasPath());
    EXPECT_EQ(walker.pathStatus(), NavPathStatus::PathComplete);
    // The walker starts at x = -6 and the target is at x = 6, so the path is about 12 m long.
    EXPECT_GT(walker.remainingDistance(), 11.f);

    // At 2.5 m/s the 11.75 m up to the stopping distance take about 4.7 s. One second is enough to
    // see it move and turn, and the six that follow leave time to slow down and come to rest.
    tw.StepSeconds(1.f);
    EXPECT_GT(walker.object().Position().x, -5.f) << "it moved its object";
    EXPECT_GT(walker.object().Forward().x, 0.9f) << "and turned it the way it walks";
    tw.StepSeconds(6.f);
    EXPECT_LE(walker.remainingDistance(), walker.stoppingDistance + 0.05f);
    EXPECT_NEAR(walker.object().Position().x, 6.f - walker.stoppingDistance, 0.1f);
    EXPECT_LT(glm::length(walker.velocity()), 0.01f);
}

TEST_F(NavigationScene, AgentTypeZeroOfTheProjectShapesTheMesh) {
    LoadCorridor();
    // The floor ends at x = 10. The mesh stops the project's radius (0.4 m) short of it, plus the outermost
    // cell (a tenth of a metre at that radius), which is a ledge; the default agent would stop at 9.375.
    const auto edge = nav().SamplePosition({9.9f, 0.f, 8.f}, 1.f);
    ASSERT_TRUE(edge.has_value());
    // The tolerance is well below the 0.125 m between 9.5 and the default agent's 9.375, so a mesh
    // built with the wrong radius fails here. The sample point at x = 9.9 is off the mesh, and the
    // 1 m search brings back the nearest edge.
    EXPECT_NEAR(edge->x, 9.5f, 0.04f);
    // The door has an obstacle: its collider is not ground, so the doorway is open while it is off.
    EXPECT_EQ(ThroughTheDoorway().status, NavPathStatus::PathComplete);
}

TEST_F(NavigationScene, AgentSteersForTheDoorwayAndCanAskForAPathWithoutTakingIt) {
    LoadCorridor();
    NavMeshAgent& walker = AgentOn("Walker");
    auto* door = tw->Find("Door")->GetComponent<NavMeshObstacle>();
    // Beyond the north wall: the straight line meets the wall, so the way bends at the doorway (z in
    // [-1, 1] at x = 0).
    const Vec3 beyondTheWall(6.f, 0.f, 8.f);

    struct Case {
        const char* name;
        bool doorShut;
        Vec3 target;
        NavPathStatus status;
    };
    const Case cases[] = {
        {"through the open doorway", false, beyondTheWall, NavPathStatus::PathComplete},
        {"to a shut room", true, beyondTheWall, NavPathStatus::PathPartial},
        {"off the mesh", false, {40.f, 0.f, 40.f}, NavPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame after the switch matters: the path is asked for only once the obstacle's new
        // state has been carved into the mesh or taken out of it.
        door->SetEnabled(c.doorShut);
        tw.Step();
        const NavPath path = walker.CalculatePath(c.target);
        EXPECT_EQ(path.status, c.status);
        // A partial path still has corners, leading as far as the mesh allows. Only an invalid one
        // comes back empty.
        EXPECT_EQ(path.corners.empty(), c.status == NavPathStatus::PathInvalid);
        if (!path.corners.empty()) {
            EXPECT_LT(glm::distance(path.corners.front(), walker.nextPosition()), 0.1f);
        }
        if (c.status == NavPathStatus::PathPartial) {
            EXPECT_LT(path.corners.back().x, 0.f) << "ends on this side";
        }
        // No destination has been set up to here, so a path on the agent could only have come from
        // CalculatePath.
        EXPECT_FALSE(walker.hasPath()) << "asking is not walking";
    }

    door->SetEnabled(false);
    tw.Step();
    ASSERT_TRUE(walker.SetDestination(beyondTheWall));
    const Vec3 corner = walker.steeringTarget();
    // The straight line from (-6, 0, 0) to (6, 0, 8) would cross x = 0 at z = 4, which is inside
    // the wall, so the first corner has to be at the gap instead.
    EXPECT_NEAR(corner.x, 0.f, 0.8f) << "the next corner is at the doorway, not the destination";
    EXPECT_LE(std::abs(corner.z), 1.f);
    // The remaining distance is measured along the corners. The direct line is about 14.4 m, while
    // the way by the doorway's edge at z = 1 is about 15.3 m.
    EXPECT_GT(walker.remainingDistance(), glm::distance(walker.nextPosition(), beyondTheWall));

    walker.ResetPath();
    EXPECT_FALSE(walker.hasPath());
    EXPECT_EQ(walker.remainingDistance(), 0.f);
    EXPECT_EQ(walker.steeringTarget(), walker.nextPosition()) << "without a path it steers for where it is";
}

TEST_F(NavigationScene, CarvingDoorClosesTheDoorwayAndOpensItAgain) {
    LoadCorridor();
    auto* door = tw->Find("Door")->GetComponent<NavMeshObstacle>();
    NavMeshAgent& walker = AgentOn("Walker");
    // Set once and not again below, so the agent's status can follow the door only if the agent
    // plans anew by itself whenever the mesh changes.
    ASSERT_TRUE(walker.SetDestination({6.f, 0.f, 0.f}));
    tw.Step();

    struct Case {
        const char* name;
        std::function<void()> change;
        NavPathStatus status;
    };
    // The order matters, because each case starts from the door as the one before left it. The
    // door swings aside with its obstacle still on, for example, so the open doorway there is due
    // to the move and not to the switch.
    const Case cases[] = {
        {"the obstacle is switched on", [&] { door->SetEnabled(true); }, NavPathStatus::PathPartial},
        {"the obstacle is switched off", [&] { door->SetEnabled(false); }, NavPathStatus::PathComplete},
        {"it is switched on again", [&] { door->SetEnabled(true); }, NavPathStatus::PathPartial},
        {"the door swings aside",
         [&] {
             // The obstacle goes on carving here, but at z = 6, away from the gap at z = 0.
             door->object().SetPosition({3.f, 1.f, 6.f});
         },
         NavPathStatus::PathComplete},
        {"the door swings back",
         [&] {
             door->object().SetPosition({0.f, 1.f, 0.f});
         },
         NavPathStatus::PathPartial},
        {"carving is turned off", [&] { door->carving = false; }, NavPathStatus::PathComplete},
        {"carving is turned on", [&] { door->carving = true; }, NavPathStatus::PathPartial},
        {"the door object is deactivated", [&] { door->object().SetActive(false); },
         NavPathStatus::PathComplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        tw.Step();
        EXPECT_EQ(ThroughTheDoorway().status, c.status);
        EXPECT_EQ(walker.pathStatus(), c.status) << "the walking agent planned again";
    }
    // The last case left the doorway open, so the agent can finish the walk it began before the
    // first one.
    tw.StepSeconds(8.f);
    EXPECT_NEAR(walker.object().Position().x, 6.f - walker.stoppingDistance, 0.1f);
}

TEST_F(NavigationScene, OffMeshLinkFromSceneDataJoinsTheIslandsAndHoldsTheAgent) {
    tw.LoadSceneText(kIslandsScene, "Islands");
    // The link's end point is relative to its object: 1 + 1.2 puts it at x = 2.2, just on the
    // second island, which begins at x = 2. The start comes from the LinkStart object at x = -0.2,
    // just on the first. Without the link no path could cross the 2 m gap.
    EXPECT_EQ(nav().CalculatePath({-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f}).status, NavPathStatus::PathComplete);

    NavMeshAgent& jumper = AgentOn("Jumper");
    ASSERT_TRUE(jumper.SetDestination({8.f, 0.f, 0.f}));
    tw.StepSeconds(6.f);
    // The scene turns automatic traversal off for this agent, so it stops at the link and waits
    // there until it is told to go on.
    ASSERT_TRUE(jumper.isOnOffMeshLink());
    // The user id carries the instance id of the object that holds the link, which lets game code
    // find that object from the agent's link data.
    EXPECT_EQ(jumper.currentOffMeshLinkData().userId,
              static_cast<std::uint32_t>(tw->Find("Link")->instanceId()));
    EXPECT_LT(jumper.object().Position().x, 0.f) << "held on its side of the gap";

    // No frame runs between this call and the position check, so the call itself has to move the
    // object across.
    jumper.CompleteOffMeshLink();
    EXPECT_FALSE(jumper.isOnOffMeshLink());
    EXPECT_GT(jumper.object().Position().x, 2.f) << "the object is on the far side at once";
    // The destination set before the link still holds: the agent walks on to x = 8 without being
    // told again.
    tw.StepSeconds(4.f);
    EXPECT_NEAR(jumper.object().Position().x, 8.f, 0.1f);
}

TEST_F(NavigationScene, LoadingTheSameScenesAgainUsesTheCache) {
    // The cache folder is new for this test, so the first load has to build the mesh and write it.
    Scene* scene = &tw.LoadSceneText(kIslandsScene, "Islands");
    ASSERT_TRUE(nav().HasMesh());
    EXPECT_TRUE(nav().LastBuild().cacheWritten);
    EXPECT_FALSE(nav().LastBuild().loadedFromCache);

    tw->UnloadScene(*scene);
    tw.Step();
    EXPECT_FALSE(nav().HasMesh()) << "no static geometry is left";
    // Asking for a path without a mesh is allowed and gives an invalid one, even between two
    // points that were joined before.
    EXPECT_EQ(nav().CalculatePath({-8.f, 0.f, 0.f}, {-2.f, 0.f, 0.f}).status, NavPathStatus::PathInvalid);

    // The same text under the same name gives the same geometry, so the mesh written by the first
    // load can be read back instead of built.
    scene = &tw.LoadSceneText(kIslandsScene, "Islands");
    ASSERT_TRUE(nav().HasMesh());
    EXPECT_TRUE(nav().LastBuild().loadedFromCache);
    EXPECT_TRUE(AgentOn("Jumper").isOnNavMesh());
}

TEST_F(NavigationScene, EditedSceneLeavesOneMeshInTheCache) {
    Scene& scene = LoadCorridor();
    ASSERT_TRUE(nav().LastBuild().cacheWritten);
    // Counts the entries in the cache folder; a default-constructed directory iterator is the end
    // of the range.
    const auto count = [&] {
        return std::distance(std::filesystem::directory_iterator(cache.path()),
                             std::filesystem::directory_iterator());
    };
    // The crates pile up, so the geometry differs in every round and no earlier mesh fits. Each
    // rebuild writes a new one, and the count staying at 1 shows that the outdated mesh is
    // replaced and not left beside it.
    for (float x : {3.f, 4.f, 5.f}) {
        SCOPED_TRACE("a crate at x = " + std::to_string(x));
        Object& crate = tw->CreateObject("Crate", nullptr, &scene);
        crate.SetPosition({x, 0.5f, 7.f});
        crate.AddComponent<BoxCollider>();
        nav().Rebuild();
        EXPECT_TRUE(nav().LastBuild().cacheWritten);
        EXPECT_EQ(count(), 1);
    }
    EXPECT_NE(nav().LastBuild().cacheFile.filename().string().find("corridor"), std::string::npos);
}

TEST_F(NavigationScene, AddingAScenePutsAgentsOnTheNewMeshWithTheirDestinations) {
    tw.LoadSceneText(R"({"objects": [
      {"name": "Floor", "position": [0, -0.1, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [20, 0.2, 20]}}]},
      {"name": "Runner", "position": [-8, 0, 0], "components": [{"type": "NavMeshAgent"}]}]})",
                     "Ground");
    NavMeshAgent& runner = AgentOn("Runner");
    ASSERT_TRUE(runner.SetDestination({8.f, 0.f, 0.f}));
    // Half a second gets the runner going but leaves it well short of the pillar, which will cover
    // x from 1.5 to 2.5.
    tw.StepSeconds(0.5f);
    const int builds = nav().BuildCount();

    // A pillar in a second scene stands right in the runner's way.
    tw.LoadSceneText(R"({"objects": [{"name": "Pillar", "position": [2, 1, 0],
      "components": [{"type": "BoxCollider", "fields": {"size": [1, 2, 1]}}]}]})",
                     "Props");
    // Checked before any frame is stepped: loading the second scene rebuilds the mesh by itself,
    // and does so once.
    EXPECT_EQ(nav().BuildCount(), builds + 1);
    EXPECT_TRUE(runner.hasPath()) << "the destination survives the rebuild";
    float closest = 100.f;
    for (int i = 0; i < 8 * 60; ++i) {
        tw.Step();
        const Vec3 p = runner.object().Position();
        // The larger of the two axis distances fits a square pillar: below 0.5 the runner's centre
        // would be inside it, whichever side it passes. The smallest value of the whole walk is
        // kept, so one frame that cuts the corner is enough to fail.
        closest = std::min(closest, std::max(std::abs(p.x - 2.f), std::abs(p.z)));
    }
    EXPECT_GT(closest, 0.8f) << "it went around the pillar (half of 1 m plus its radius, less a little)";
    EXPECT_NEAR(runner.object().Position().x, 8.f, 0.1f);
}

TEST_F(NavigationScene, AnAgentIsJudgedOnTheMeshItsOwnSceneBuildsAndWarnsOnlyWhenStillOff) {
    constexpr const char* kOffMesh = "not close enough to the navigation mesh";
    tw.LoadSceneText(R"({"objects": [{"name": "Platform", "position": [0, -0.1, 0],
      "components": [{"type": "BoxCollider", "fields": {"size": [6, 0.2, 6]}}]}]})",
                     "First");
    // A mesh now exists that covers only the first platform, around x = 0. Measured against this
    // one, the walker at x = 20 would be off the mesh.
    tw.Step();
    // The second part brings its own ground: its walker wakes before that ground is in the mesh.
    tw.LoadSceneText(R"({"objects": [
      {"name": "FarFloor", "position": [20, -0.1, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [6, 0.2, 6]}}]},
      {"name": "FarWalker", "position": [20, 0, 0], "components": [{"type": "NavMeshAgent"}]},
      {"name": "Stray", "position": [40, 0, 0], "components": [{"type": "NavMeshAgent"}]}]})",
                     "Second");
    // Loading alone must not warn, since the walker's own ground arrives with the same scene. The
    // judgement waits for the first frame, when the mesh includes it.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, kOffMesh), 0) << "nothing is judged before the frame runs";
    tw.Step();
    EXPECT_TRUE(AgentOn("FarWalker").isOnNavMesh());
    EXPECT_FALSE(tw.log().Contains(LogLevel::Warning, "'FarWalker': not close enough"));
    // One that no ground holds is told of once.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "'Stray': not close enough"), 1);
    // Further frames must not repeat the warning for the stray agent, nor add one for the walker,
    // so the total stays at one.
    tw.StepSeconds(0.5f);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, kOffMesh), 1);
}

TEST_F(NavigationScene, AddingASceneWithoutGroundLeavesTheMeshAndItsAgentsAlone) {
    LoadCorridor();
    NavMeshAgent& walker = AgentOn("Walker");
    ASSERT_TRUE(walker.SetDestination({6.f, 0.f, 0.f}));
    tw.StepSeconds(0.5f);
    const NavMesh* mesh = nav().Mesh();
    const int builds = nav().BuildCount();
    const Vec3 velocity = walker.velocity();
    // Makes sure the agent is really walking; with a velocity of zero the comparison after the
    // load would prove nothing.
    ASSERT_GT(glm::length(velocity), 1.f);

    tw.LoadSceneText(R"({"objects": [{"name": "Hud"}]})", "Hud");
    // The new scene has no collider, so there is nothing to build. The same build count and the
    // same mesh pointer show that the old mesh was neither rebuilt nor replaced.
    EXPECT_EQ(nav().BuildCount(), builds);
    EXPECT_EQ(nav().Mesh(), mesh);
    EXPECT_EQ(walker.velocity(), velocity) << "not placed again: it walks on at its speed";
    EXPECT_TRUE(walker.hasPath());
}

TEST_F(NavigationScene, MovingTheObjectMovesTheAgentAndKeepsItsPath) {
    LoadCorridor();
    NavMeshAgent& walker = AgentOn("Walker");
    ASSERT_TRUE(walker.SetDestination({-6.f, 0.f, 6.f}));
    tw.Step();
    // The agent is not told of this move; it finds its object elsewhere on the next frame and goes
    // there. The new spot is on the same side of the wall as the destination, so the path does not
    // depend on the door.
    walker.object().SetPosition({-3.f, 0.f, -6.f});  // as game code teleporting its body would
    tw.Step();
    EXPECT_LT(glm::distance(walker.nextPosition(), Vec3(-3.f, 0.f, -6.f)), 0.2f);
    EXPECT_TRUE(walker.hasPath());
    // From (-3, 0, -6) to (-6, 0, 6) is about 12.4 m, or 5 s at 2.5 m/s, so 8 s are enough to
    // arrive.
    tw.StepSeconds(8.f);
    EXPECT_LE(walker.remainingDistance(), walker.stoppingDistance + 0.05f);
}

TEST_F(NavigationScene, ObjectFollowsOnlyWhatTheAgentIsToldToUpdate) {
    LoadCorridor();
    NavMeshAgent& walker = AgentOn("Walker");
    struct Case {
        bool position, rotation;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string("position ") + (c.position ? "on" : "off") + ", rotation " +
                     (c.rotation ? "on" : "off"));
        // Every case starts at z = -2, facing away from the direction of travel, so a position or
        // rotation that is not updated shows up as unchanged.
        walker.object().SetPosition({-6.f, 0.f, -2.f});
        walker.object().SetRotation(math::Euler({0.f, 180.f, 0.f}));
        tw.Step();
        // Puts the agent itself back at the start as well. A case with position updates off leaves
        // the agent ahead of its object, so moving the object alone may not bring both together.
        ASSERT_TRUE(walker.Warp({-6.f, 0.f, -2.f}));
        walker.updatePosition = c.position;
        walker.updateRotation = c.rotation;
        ASSERT_TRUE(walker.SetDestination({-6.f, 0.f, 4.f}));
        tw.StepSeconds(1.f);
        EXPECT_GT(walker.nextPosition().z, -1.f) << "the agent itself moves either way";
        // Comparing with the flag checks both directions: the object has to follow when the flag
        // is on and stay at z = -2 when it is off.
        EXPECT_EQ(walker.object().Position().z > -1.f, c.position);
        EXPECT_EQ(walker.object().Forward().z > 0.9f, c.rotation) << "it walks toward +z";
        // Both are switched on again so that the next case begins with the object and the agent
        // coupled.
        walker.updatePosition = true;
        walker.updateRotation = true;
    }
}

TEST_F(NavigationScene, ZeroTimeScaleFreezesAgentsButNotCarving) {
    LoadCorridor();
    NavMeshAgent& walker = AgentOn("Walker");
    ASSERT_TRUE(walker.SetDestination({6.f, 0.f, 0.f}));
    tw.StepSeconds(0.5f);
    tw->SetTimeScale(0.f);
    const Vec3 frozen = walker.object().Position();
    // The door is shut while time stands still: frames go on running, so the mesh is carved
    // although no agent moves.
    tw->Find("Door")->GetComponent<NavMeshObstacle>()->SetEnabled(true);
    tw.StepSeconds(1.f);
    EXPECT_EQ(walker.object().Position(), frozen);
    EXPECT_EQ(ThroughTheDoorway().status, NavPathStatus::PathPartial);
    tw->SetTimeScale(1.f);
    // The door is still shut, but the path to it is partial and not gone, so the walker can move
    // on toward the wall.
    tw.StepSeconds(0.5f);
    EXPECT_GT(walker.object().Position().x, frozen.x);
}

TEST_F(NavigationScene, BadAgentTypeIsReportedAndPlayGoesOnWithoutAMesh) {
    // Changed before the scene is loaded, because the load builds the mesh from these settings.
    tw.data().MutableProject().agentTypes.front().radius = 0.f;
    tw.ExpectError("/navigation/0/radius");
    LoadCorridor();
    EXPECT_FALSE(nav().HasMesh());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "project.json"));
    NavMeshAgent& walker = AgentOn("Walker");
    EXPECT_FALSE(walker.isOnNavMesh());
    EXPECT_FALSE(walker.SetDestination({6.f, 0.f, 0.f}));
    EXPECT_FALSE(walker.Warp({6.f, 0.f, 0.f}));
    tw.StepSeconds(0.5f);
    // With no mesh the refused calls and the frames after them leave the object exactly where the
    // scene put it.
    EXPECT_EQ(walker.object().Position(), Vec3(-6.f, 0.f, 0.f));
}

TEST_F(NavigationScene, NumbersNoMeshCanHoldAreRefusedNamingTheFileAndTheField) {
    const float inf = std::numeric_limits<float>::infinity();
    // Each case spoils one field and gives the text the error must contain. NaN has a case of its
    // own because every ordering comparison with it is false, so a check for too small or too
    // large would let it through.
    struct Case {
        const char* name;
        std::function<void(NavAgentType&)> tweak;
        const char* message;
    };
    // 1e39 in project.json reads as an infinity.
    const Case cases[] = {
        {"an infinite radius", [=](NavAgentType& t) { t.radius = inf; }, "at /navigation/0/radius: inf"},
        {"a radius that is not a number", [](NavAgentType& t) { t.radius = std::nanf(""); },
         "at /navigation/0/radius"},
        {"a radius beyond 50 m", [](NavAgentType& t) { t.radius = 1e30f; }, "at /navigation/0/radius: 1e+30"},
        {"a height beyond 25 m", [](NavAgentType& t) { t.height = 1e30f; }, "at /navigation/0/height"},
        {"a negative step", [](NavAgentType& t) { t.stepHeight = -1.f; }, "at /navigation/0/stepHeight"},
        {"an infinite slope", [=](NavAgentType& t) { t.maxSlope = inf; }, "at /navigation/0/maxSlope"},
    };
    // Loaded with good settings first, so that the first case also shows a refused rebuild
    // dropping the mesh that was there.
    LoadCorridor();
    ASSERT_TRUE(nav().HasMesh());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgentType& type = tw.data().MutableProject().agentTypes.front();
        // Back to the defaults before each change. Otherwise the infinite radius of the first case
        // would still be there and be reported in place of the field under test.
        type = NavAgentType{};
        c.tweak(type);
        tw.ExpectError(c.message);
        nav().Rebuild();
        EXPECT_FALSE(nav().HasMesh());
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "project.json: " + std::string(c.message)));
        EXPECT_FALSE(AgentOn("Walker").isOnNavMesh());
    }
}

TEST_F(NavigationScene, ColliderOrLinkTooFarOutIsRefusedNamingTheSceneAndTheObject) {
    Scene& scene = LoadCorridor();
    ASSERT_TRUE(nav().HasMesh());
    Object& far = tw->CreateObject("FarCrate", nullptr, &scene);
    // The object is finite but far beyond what a mesh can span, and the error has to name the
    // scene file, the object and the component.
    far.SetPosition({1e30f, 0.f, 0.f});
    far.AddComponent<BoxCollider>();
    tw.ExpectError("FarCrate");
    nav().Rebuild();
    EXPECT_FALSE(nav().HasMesh());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "corridor.json: object 'FarCrate': BoxCollider reaches"));

    // Back within reach, the mesh comes back and the walker stands on it again.
    far.SetPosition({0.f, -50.f, 0.f});
    // At y = -50 the crate is far below the floor, so it is in reach again without changing the
    // ground the walker stands on.
    nav().Rebuild();
    EXPECT_TRUE(nav().HasMesh());
    EXPECT_TRUE(AgentOn("Walker").isOnNavMesh());

    Object& ledge = tw->CreateObject("FarLedge", nullptr, &scene);
    OffMeshLink* link = ledge.AddComponent<OffMeshLink>();
    // Only the link's end is far out, at 200 km; a link out of reach has the mesh refused just as
    // a collider does.
    link->endPoint = {0.f, 0.f, 2e5f};
    tw.ExpectError("FarLedge");
    nav().Rebuild();
    EXPECT_FALSE(nav().HasMesh());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "object 'FarLedge': OffMeshLink end reaches"));
}

}  // namespace
}  // namespace engine::testing
