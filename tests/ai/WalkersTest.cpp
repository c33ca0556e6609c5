// The simple enemies and walkers on a 30 x 30 m floor: the crowd spawner and its walkers' strolls, the
// wandering bystander, and the light enemy that patrols, chases and vanishes on touching the player.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ai/AgentManager.h"
#include "ai/ChasePlayer.h"
#include "ai/EnemyController.h"
#include "ai/GestorNPC.h"
#include "ai/Patrol.h"
#include "ai/RandomNpc.h"
#include "platform/animation/Animator.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/loading/AssetLoader.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "tests/core/CoreFixture.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// The same path goes into the manager's field and into the LoadCount checks, so both speak of one
// template.
constexpr const char* kWalker = "walkers/Walker";

// A bare marker on the floor plane with no components. Its name doubles as its id, which is how
// component fields such as "spawnPoints" or "player" can refer to it by the string the test uses.
Json At(const std::string& name, float x, float z) {
    return {{"name", name}, {"id", name}, {"position", {x, 0, z}}};
}

// Each test gets a new world, loads one scene through Load and then advances time by hand. Nothing
// moves between steps, so a check made straight after a call sees only that call's immediate
// effect.
class WalkersTest : public ::testing::Test {
  protected:
    // The floor, the points P0..P4 at the corners and centre, and `extra` objects.
    void Load(Json extra) {
        tw->GetSystem<engine::NavigationSystem>()->SetCacheDirectory({});
        // The floor box is 0.2 m thick and centred at y = -0.1, so its top lies at y = 0 where the
        // markers stand. With 30 m sides it reaches from -15 to 15 on x and z, which leaves the
        // corner points at 8 well inside and still holds a player placed at z = 14.
        Json objects =
            Json::array({{{"name", "Floor"},
                          {"position", {0, -0.1, 0}},
                          {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {30, 0.2, 30}}}}}}}},
                         At("P0", -8, -8),
                         At("P1", 8, -8),
                         At("P2", 8, 8),
                         At("P3", -8, 8),
                         At("P4", 0, 0)});
        // `extra` has to be an array: its elements are appended one by one as scene objects. A
        // lone object passed without Json::array would be walked value by value instead.
        for (auto& o : extra)
            objects.push_back(o);
        tw.LoadSceneText(Json({{"objects", objects}}).dump());
    }
    // P4 is left out of the patrol list on purpose of the count check: walkers must end up with
    // exactly these four points. The spawn ids must belong to objects in the same scene, so
    // callers add the S markers themselves.
    static Json Crowd(int agents, Json spawns) {
        return {{"name", "Crowd"},
                {"components",
                 {{{"type", "AgentManager"},
                   {"fields",
                    {{"agentPrefabReference", kWalker},
                     {"numberOfAgents", agents},
                     {"spawnPoints", std::move(spawns)},
                     {"patrolPointsArray", {"P0", "P1", "P2", "P3"}}}}}}}};
    }
    // Looked up anew on each call and dereferenced unchecked, so it may be used only while the
    // "Crowd" object exists. After the object is destroyed a test has to ask the world instead.
    [[nodiscard]] AgentManager& Manager() { return *tw->Find("Crowd")->GetComponent<AgentManager>(); }
    [[nodiscard]] engine::AssetLoader& Loader() { return *tw->GetSystem<engine::AssetLoader>(); }

    // The world reads the game's data folder, because the walker template and the animator
    // controllers named in these scenes are loaded from there.
    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
};

TEST_F(WalkersTest, TheCrowdPutsOneWalkerOnEachSpawnPointAndEachStrollsOverThePatrolPoints) {
    Load(Json::array({At("S0", -2, 0), At("S1", 2, 0), At("S2", 0, 3), Crowd(3, {"S0", "S1", "S2"})}));
    tw.Step();
    // NoStart only begins the load. The walkers appear during the following steps, which is why
    // the count is read after two of them.
    Manager().NoStart();
    tw.Step(2);
    ASSERT_EQ(Manager().spawnedAgents.size(), 3u);
    std::set<float> xs;
    for (auto& walker : Manager().spawnedAgents) {
        // Folds x and z into one number so that a set can count distinct places. As placed, S0
        // gives -2, S1 gives 2 and S2 gives 0 + 10 * 3 = 30; two walkers in exactly the same place
        // would collapse into one entry and leave fewer than three.
        xs.insert(walker->Position().x + 10.f * walker->Position().z);
        EXPECT_EQ(walker->GetComponent<Patrol>()->points.size(), 4u);
        const int priority = walker->GetComponent<engine::NavMeshAgent>()->avoidancePriority;
        EXPECT_GE(priority, AgentManager::kMinPriority);
        EXPECT_LE(priority, AgentManager::kMaxPriority);
    }
    EXPECT_EQ(xs.size(), 3u) << "each spawn point serves once";

    // A copy, not a reference, so it keeps the old place while the walker moves on. The distance
    // below is the straight line between start and end, not the length of the path walked.
    const engine::Vec3 before = Manager().spawnedAgents[0]->Position();
    tw.StepSeconds(2.f);
    EXPECT_GT(glm::distance(Manager().spawnedAgents[0]->Position(), before), 1.f) << "the walker strolls";
    EXPECT_TRUE(Manager().spawnedAgents[0]->GetComponent<Patrol>()->canPatrol);

    // Disabling the manager takes the crowd away and gives the template back.
    Manager().SetEnabled(false);
    tw.Step();
    EXPECT_TRUE(Manager().spawnedAgents.empty());
    EXPECT_EQ(tw->Find("Walker"), nullptr);
    // A count of zero means that the loads made for the crowd were matched by releases; a template
    // still held would leave it above zero.
    EXPECT_EQ(Loader().LoadCount(kWalker), 0);
}

TEST_F(WalkersTest, ACrowdWithFewerSpawnPointsThanWalkersStopsAtThePointsItHasAndWarns) {
    // Five walkers are asked for and two points exist, so the crowd is cut to two, one per point,
    // rather than doubling up. The warning carries both numbers.
    Load(Json::array({At("S0", -2, 0), At("S1", 2, 0), Crowd(5, {"S0", "S1"})}));
    tw.Step();
    Manager().NoStart();
    Manager().NoStart();  // a second request while loading is ignored
    tw.Step(2);
    EXPECT_EQ(Manager().spawnedAgents.size(), 2u);
    EXPECT_TRUE(tw.log().Contains("AgentManager: 'Crowd' has 2 spawn points for 5 walkers"));
}

// The load can outlive the request in two ways, and both are played in one scene: first the
// manager is disabled while the load is pending, then its object is destroyed.
TEST_F(WalkersTest, ALoadFinishingAfterTheManagerIsDisabledOrGoneSpawnsNothing) {
    Load(Json::array({At("S0", -2, 0), Crowd(1, {"S0"})}));
    tw.Step();
    Manager().NoStart();
    // No step runs between the request and this line, so the load is still pending when the
    // manager goes off. A step in between could let the walkers spawn first and the test would
    // then cover ordinary removal.
    Manager().SetEnabled(false);
    tw.Step(2);
    EXPECT_TRUE(Manager().spawnedAgents.empty());
    EXPECT_EQ(tw->Find("Walker"), nullptr);
    EXPECT_EQ(Loader().LoadCount(kWalker), 0) << "the template is given back";

    // The same manager is used again, so the abandoned request must not leave it believing that a
    // load is still running.
    Manager().SetEnabled(true);
    Manager().NoStart();
    // From here on Manager() would dereference a missing object, so the outcome is read from the
    // world alone.
    tw->Destroy(tw->Find("Crowd"));
    tw.Step(3);
    EXPECT_EQ(tw->Find("Walker"), nullptr);
}

TEST_F(WalkersTest, AMissingWalkerTemplateIsAnErrorNamingIt) {
    // Declared before the scene is loaded so that the error is already expected when the manager
    // reports it.
    tw.ExpectError("AgentManager: the walker template 'walkers/Nobody'");
    Json crowd = Crowd(1, {"P4"});
    // Crowd always writes the real template path, so the test overwrites it in the finished JSON.
    // Index 0 is the AgentManager, the only component of that object.
    crowd["components"][0]["fields"]["agentPrefabReference"] = "walkers/Nobody";
    Load(Json::array({crowd}));
    tw.Step();
    Manager().NoStart();
    tw.Step(2);
    EXPECT_TRUE(Manager().spawnedAgents.empty());
}

// A walker of its own with `points` (ids), standing at the centre.
Json Stroller(const std::string& type, const char* field, Json points) {
    // The walker kinds name their point list differently ("points" or "patrolPoints"), hence the
    // field name as an argument. It starts at z = 1, a metre away from P4, so that standing still
    // and being moved to P4 give different positions.
    return {{"name", "Stroller"},
            {"position", {0, 0, 1}},
            {"components",
             {{{"type", "NavMeshAgent"}, {"fields", {{"radius", 0.3}}}},
              {{"type", type}, {"fields", {{field, std::move(points)}}}}}}};
}

// `type` and `field` go straight to Stroller, so they must match a registered component and its
// list field; `warning` is a fragment looked for in the log.
struct PointlessCase {
    const char* type;
    const char* field;
    const char* warning;
};

// Takes the world and Load from the fixture and adds the parameter, so one test body runs once for
// each kind of walker, each time in a new world.
class PointlessWalkerTest : public WalkersTest, public ::testing::WithParamInterface<PointlessCase> {};

TEST_P(PointlessWalkerTest, AWalkerWithoutPointsWarnsAndStandsStill) {
    const PointlessCase c = GetParam();
    Load(Json::array({Stroller(c.type, c.field, Json::array())}));
    tw.StepSeconds(1.f);
    EXPECT_TRUE(tw.log().Contains(c.warning));
    // The walker began at z = 1. The 5 cm tolerance allows for small settling on the navigation
    // surface but not for a stroll.
    EXPECT_NEAR(tw->Find("Stroller")->Position().z, 1.f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PointlessWalkerTest,
                         ::testing::Values(PointlessCase{"Patrol", "points",
                                                         "Patrol: 'Stroller' has no points"},
                                           PointlessCase{"RandomNpc", "patrolPoints",
                                                         "RandomNpc: 'Stroller' has no patrol points"}));

TEST_F(WalkersTest, ABystanderWandersFromPointToPoint) {
    Load(Json::array({Stroller("RandomNpc", "patrolPoints", {"P0", "P1"})}));
    tw.Step();
    auto& npc = *tw->Find("Stroller")->GetComponent<RandomNpc>();
    // The set starts with the index held after the first step, so a second entry can come only
    // from a change of target.
    std::set<int> visited{npc.currentPatrolIndex};
    // The wait ends as soon as the index has changed and gives up after 60 simulated seconds. The
    // index is sampled once per second, so the test does not depend on walking speed or on which
    // point came first.
    for (int i = 0; i < 60 && visited.size() < 2; ++i) {
        tw.StepSeconds(1.f);
        visited.insert(npc.currentPatrolIndex);
    }
    EXPECT_EQ(visited.size(), 2u) << "on arrival it picks another point";
}

TEST_F(WalkersTest, TekeporStandsTheWalkerAtItsFifthPointOnlyWhenItHasOne) {
    Load(Json::array({Stroller("Patrol", "points", {"P0", "P1", "P2", "P3", "P4"})}));
    tw.StepSeconds(0.5f);
    auto& patrol = *tw->Find("Stroller")->GetComponent<Patrol>();
    // The fifth point is P4 at the origin. The walker set out from z = 1 half a second earlier, so
    // being within 0.1 m of the origin afterwards shows that it was put there, and a false
    // canPatrol that it stays.
    patrol.Tekepor();
    tw.StepSeconds(0.5f);
    EXPECT_FALSE(patrol.canPatrol);
    EXPECT_NEAR(glm::distance(tw->Find("Stroller")->Position(), engine::Vec3{0.f}), 0.f, 0.1f);

    // Patrolling has to be on again before the refused pose is tried. Otherwise canPatrol would
    // still be false from the first pose and the last check could not tell a refusal from a
    // success.
    patrol.Mueve();
    EXPECT_TRUE(patrol.canPatrol);
    // Leaves four points, one short of the fifth that the pose needs.
    patrol.points.pop_back();
    patrol.Tekepor();
    EXPECT_TRUE(tw.log().Contains("Patrol: 'Stroller' needs 5 points to pose and has 4"));
    EXPECT_TRUE(patrol.canPatrol) << "too few points: it walks on";
}

TEST_F(WalkersTest, AShadowFollowsThePlayerAtItsOffsetForFiveSecondsThenStaysForFive) {
    Load(Json::array({At("Target", 3, 4),
                      {{"name", "Shadow"},
                       {"position", {0, 2, 0}},
                       {"components", {{{"type", "ChasePlayer"}, {"fields", {{"player", "Target"}}}}}}}}));
    engine::Object& shadow = *tw->Find("Shadow");
    // The two waits bracket the start: nothing has moved at 1.9 s, and at 2.1 s the shadow is in
    // place.
    tw.StepSeconds(1.9f);
    EXPECT_EQ(shadow.Position(), (engine::Vec3{0.f, 2.f, 0.f})) << "not yet";
    tw.StepSeconds(0.2f);
    // The target is at (3, 4) on the floor, so the offset is 1.2 on x and on z. The shadow keeps
    // its own height of 2 instead of taking the target's 0.
    EXPECT_EQ(shadow.Position(), (engine::Vec3{4.2f, 2.f, 5.2f}));
    tw->Find("Target")->SetPosition({-3.f, 0.f, -3.f});
    // One step is enough for the shadow to reach the new place, -3 + 1.2 = -1.8 on both axes: it
    // is set there, not walked.
    tw.Step();
    EXPECT_EQ(shadow.Position(), (engine::Vec3{-1.8f, 2.f, -1.8f}));
    // Following began between 1.9 s and 2.1 s, so by now, just past 7.1 s, its five seconds are
    // over. The target moves next and the check falls near 8.1 s, well before the off period ends
    // at about 12 s.
    tw.StepSeconds(5.f);
    tw->Find("Target")->SetPosition({0.f, 0.f, 0.f});
    tw.StepSeconds(1.f);
    EXPECT_EQ(shadow.Position(), (engine::Vec3{-1.8f, 2.f, -1.8f})) << "it stays for its off period";
}

TEST_F(WalkersTest, AShadowWithNoPlayerWarnsOnceAndStaysPut) {
    Load(Json::array({{{"name", "Shadow"}, {"components", {{{"type", "ChasePlayer"}}}}}}));
    // Longer than the two seconds before following starts, so the missing player has been noticed.
    // A count of exactly one shows that the warning does not repeat every frame.
    tw.StepSeconds(3.f);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "ChasePlayer: 'Shadow' has no player"), 1);
    EXPECT_EQ(tw->Find("Shadow")->Position(), engine::Vec3{0.f});
}

TEST_F(WalkersTest, AStrollingCharacterPosesIdleThenWalksWithItsPatrol) {
    // The agent and the patrol begin disabled, so any walking has to come from their being
    // switched on during play. "agent" and "mPatrol" hold the object's own id, and each reference
    // resolves to the matching component on it.
    Json npc = {{"name", "Npc"},
                {"id", "npc"},
                {"position", {0, 0, 1}},
                {"components",
                 {{{"type", "BoxCollider"}},
                  {{"type", "Animator"}, {"fields", {{"controller", "walkers/WalkerAnimator"}}}},
                  {{"type", "NavMeshAgent"}, {"enabled", false}, {"fields", {{"radius", 0.3}}}},
                  {{"type", "Patrol"}, {"enabled", false}, {"fields", {{"points", {"P0", "P2"}}}}},
                  {{"type", "GestorNPC"},
                   {"fields",
                    {{"animIdle", "Pose"},
                     {"animWalk", "Walk"},
                     {"agent", "npc"},
                     {"mPatrol", "npc"},
                     {"canPatrol", true}}}}}}};
    Load(Json::array({npc}));
    tw.StepSeconds(1.f);
    engine::Object& o = *tw->Find("Npc");
    // After one second the character is still in its idle state, and the patrol must not have been
    // enabled early.
    EXPECT_FALSE(o.GetComponent<Patrol>()->enabled());
    EXPECT_EQ(o.GetComponent<engine::Animator>()->CurrentStateName(), "Pose");
    tw.StepSeconds(2.f);
    EXPECT_TRUE(o.GetComponent<Patrol>()->canPatrol);
    EXPECT_GT(glm::distance(o.Position(), engine::Vec3{0.f, 0.f, 1.f}), 1.f) << "it strolls";
}

// The light enemy at the origin facing +z, patrolling P0 and P1, with the player at `player`.
class LightEnemyTest : public WalkersTest {
  protected:
    // Hides the fixture's own Load, so the base version has to be called by its qualified name.
    // The default list gives the enemy two points; an empty array takes them away.
    void Load(const engine::Vec3& player, Json patrolPoints = {"P0", "P1"}) {
        tw.TolerateError("OrvPlayer.StartPlacement");  // no core to place the player
        tw.TolerateError("field 'myMenu'");            // no HUD for the message line
        // The player's capsule is 1.8 m high with its centre at 0.9, which puts its foot at the
        // object's position on the floor. The enemy's "myAnim" and "animator" fields refer back to
        // its own id.
        WalkersTest::Load(Json::array(
            {{{"name", "Manager"}, {"components", {{{"type", "GameGestor"}}}}},
             {{"name", "Sound"}, {"components", {{{"type", "SoundManager"}}}}},
             {{"name", "Player"},
              {"tag", "Player"},
              {"layer", 10},
              {"position", {player.x, player.y, player.z}},
              {"components",
               {{{"type", "CapsuleCollider"},
                 {"fields", {{"radius", 0.35}, {"height", 1.8}, {"center", {0, 0.9, 0}}}}},
                {{"type", "OrvPlayer"}}}}},
             {{"name", "Enemy"},
              {"id", "enemy"},
              {"position", {0, 0, 0}},
              {"components",
               {{{"type", "NavMeshAgent"}, {"fields", {{"radius", 0.35}, {"stoppingDistance", 0.2}}}},
                {{"type", "Animator"}, {"fields", {{"controller", "enemies/GuardAnimator"}}}},
                {{"type", "AnimController"},
                 {"fields", {{"animator", "enemy"}, {"acciones", {"enpose", "andando"}}}}},
                {{"type", "EnemyController"},
                 {"fields",
                  {{"patrolPoints", std::move(patrolPoints)},
                   {"myAnim", "enemy"},
                   {"touchme", "Hint/touch"}}}}}}}}));
        // These 0.3 s count towards every test's timing: the enemy has already been running that
        // long when Load returns.
        tw.StepSeconds(0.3f);  // the game manager has registered
    }
    [[nodiscard]] EnemyController& Enemy() { return *tw->Find("Enemy")->GetComponent<EnemyController>(); }
};

TEST_F(LightEnemyTest, FarFromThePlayerItIdlesThenPatrolsItsPointsInOrder) {
    Load({0.f, 0.f, 14.f});
    EXPECT_EQ(Enemy().currentState, EnemyState::Idle);
    tw.StepSeconds(4.f);  // the idle budget counts frame time, so it ends after about 3 s
    EXPECT_EQ(Enemy().currentState, EnemyState::Patrol);
    // P0 is about 11.3 m from the origin (8 * 8 + 8 * 8 = 128), and an index of 1 or more needs at
    // least one arrival, so the wait has to cover that whole walk.
    tw.StepSeconds(15.f);
    EXPECT_GE(Enemy().currentPatrolPointIndex, 1) << "it reached its first point and went on";
}

TEST_F(LightEnemyTest, SeeingThePlayerItChasesAndOnTouchingHimLaughsAndVanishesForGood) {
    // Straight ahead of an enemy facing +z, so both distance and direction allow the chase.
    Load({0.f, 0.f, 6.f});
    tw.Step();
    EXPECT_EQ(Enemy().currentState, EnemyState::Chase);
    tw.StepSeconds(5.f);
    EXPECT_EQ(Enemy().currentState, EnemyState::Sleep);
    EXPECT_FALSE(Enemy().IsInvoking("UpdateEnemy")) << "finished";
    // Sleep must also last: with UpdateEnemy no longer scheduled, two more seconds beside the
    // player change nothing.
    tw.StepSeconds(2.f);
    EXPECT_EQ(Enemy().currentState, EnemyState::Sleep);
}

TEST_F(LightEnemyTest, ThePlayerInRangeButBehindItIsNotChased) {
    // At 5 m this player is nearer than the one chased from 6 m, so only the direction can hold
    // the chase back. Patrol after about 1.3 s also shows that the enemy did not sit out the idle
    // time of about 3 s that it takes with the player far away.
    Load({0.f, 0.f, -5.f});
    tw.StepSeconds(1.f);
    EXPECT_EQ(Enemy().currentState, EnemyState::Patrol) << "in range but out of its sight cone";
}

TEST_F(LightEnemyTest, WithoutPatrolPointsItWarnsAndStaysPut) {
    Load({0.f, 0.f, 14.f}, Json::array());
    // Runs past the idle time, so the enemy has had to look for a point to walk to before the log
    // and its position are checked.
    tw.StepSeconds(5.f);
    EXPECT_TRUE(tw.log().Contains("EnemyController: 'Enemy' has no patrol points"));
    EXPECT_LT(glm::distance(tw->Find("Enemy")->Position(), engine::Vec3{0.f}), 0.1f);
}

}  // namespace
}  // namespace umbravox::testing
