/*
 * Builds the enemy test scene as JSON text, loads it into the test's world and hands the tests
 * direct access to what came out of it. Load must come first, since it finds the controller behind
 * Enemy() and hooks up the recording of state changes. Place then puts the enemy into a known
 * state, and the test steps the world from there. TearDown unhooks the recording.
 */
#include "tests/ai/EnemyFixture.h"

#include "ai/AnimController.h"
#include "ai/State.h"
#include "core/OrvPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"

namespace umbravox::testing {

namespace {

engine::Json Vec(const engine::Vec3& v) {
    return engine::Json::array({v.x, v.y, v.z});
}

// Objects are static colliders unless box.door adds the kinematic body and the animator, whose
// "Open" trigger the door tests read.
engine::Json Box(const std::string& name, const ArenaBox& box) {
    engine::Json components = {{{"type", "BoxCollider"}, {"fields", {{"size", Vec(box.size)}}}}};
    if (box.door) {
        components.push_back({{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}});
        components.push_back({{"type", "Animator"}, {"fields", {{"controller", "ai/DoorAnimator"}}}});
    }
    return {{"name", name},
            {"position", Vec(box.center)},
            {"layer", box.layer},
            {"tag", box.tag},
            {"components", components}};
}

}  // namespace

const char* KindName(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Boss:
            return "boss";
        case EnemyKind::Worker:
            return "worker";
        case EnemyKind::Cyborg:
            return "cyborg";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

void EnemyTest::Load(const Arena& arena, bool keepStartUp) {
    using engine::Json;
    tw->GetSystem<engine::NavigationSystem>()->SetCacheDirectory({});
    tw.ExpectError("OrvPlayer.StartPlacement");  // no core to give a start point: the player stays put
    // Stored before the scene loads, so start-up code that reads the difficulty already finds the
    // arena's value.
    tw->GetSystem<engine::Preferences>()->SetInt("Dificil", arena.difficulty);

    Json objects = Json::array();
    // The centre at y = -0.1 and the height of 0.2 put the floor's top at y = 0, the height of the
    // default positions. It spans -15 to 15 m in x and z.
    objects.push_back(Box("Floor", {{0.f, -0.1f, 0.f}, {30.f, 0.2f, 30.f}}));
    for (std::size_t i = 0; i < arena.boxes.size(); ++i)
        objects.push_back(Box("Box" + std::to_string(i), arena.boxes[i]));
    objects.push_back({{"name", "Manager"}, {"components", {{{"type", "GameGestor"}}}}});
    objects.push_back({{"name", "Sound"}, {"components", {{{"type", "SoundManager"}}}}});
    objects.push_back({{"name", "Director"}, {"components", {{{"type", "GestorIA"}}}}});
    // The capsule is 1.8 high with its centre at 0.9, so its bottom is at the object's origin and
    // arena.player is the point he stands on. Eyes and Pies refer to the child objects by id.
    objects.push_back(
        {{"name", "Player"},
         {"tag", "Player"},
         {"layer", 10},
         {"position", Vec(arena.player)},
         {"components",
          {{{"type", "CapsuleCollider"},
            {"fields", {{"radius", 0.35}, {"height", 1.8}, {"center", {0, 0.9, 0}}}}},
           {{"type", "OrvPlayer"}, {"fields", {{"Eyes", "playerEyes"}, {"Pies", "playerFeet"}}}}}},
         {"children",
          {{{"name", "Eyes"}, {"id", "playerEyes"}, {"layer", 10}, {"position", {0, 1.6, 0}}},
           {{"name", "Pies"}, {"id", "playerFeet"}, {"layer", 10}, {"position", {0, 0.1, 0}}}}}});
    Json points = Json::array();
    // The waits differ by index (2 s, 3 s and 4 s for the default three), so a wait time tells
    // which waypoint it came from.
    for (std::size_t i = 0; i < arena.wayPoints.size(); ++i) {
        const std::string id = "wp" + std::to_string(i);
        points.push_back(id);
        objects.push_back({{"name", "WayPoint" + std::to_string(i)},
                           {"id", id},
                           {"position", Vec(arena.wayPoints[i])},
                           {"components", {{{"type", "WayPoint"}, {"fields", {{"waitTime", 2.0 + i}}}}}}});
    }
    objects.push_back({{"name", "Piano"}, {"id", "piano"}, {"position", Vec(arena.piano)}});
    const bool boss = arena.kind == EnemyKind::Boss;
    // All the stat slots name the same asset, so the numbers stay the same whichever slot the
    // difficulty selects. Strings such as "enemy" or "piano" are ids of objects in this scene,
    // while those starting with "ai/" are asset paths.
    Json controller = {{"ghostStat", "ai/Stats"},
                       {"easyStat", "ai/Stats"},
                       {"normalStat", "ai/Stats"},
                       {"extremetStat", "ai/Stats"},
                       {"enemyStats", "ai/Stats"},
                       {"eyes", "enemyEyes"},
                       {"cintura", "enemyWaist"},
                       {"WayPointBase", points},
                       {"puntoCinema", "piano"},
                       {"currentState", "ai/CinemaState"},
                       {"remainState", "ai/RemainState"},
                       {"StAttack", "ai/AttackState"},
                       {"StInvest", "ai/InvestState"},
                       {"StChase", "ai/ChaseState"},
                       {"StPatrol", "ai/PatrolState"},
                       {"StCinema", "ai/CinemaState"},
                       {"StPose", "ai/PoseState"},
                       {"mJump", "enemy"},
                       {"mAnim", "enemy"},
                       {"animCtrl", "enemy"},
                       {"imBoss", boss},
                       {"imWorker", arena.kind == EnemyKind::Worker},
                       {"imCyborg", arena.kind == EnemyKind::Cyborg},
                       {"mLookDeci", "ai/Look"}};
    Json facade = {
        {"animator", "enemy"},
        {"miStCtrl", "enemy"},
        {"acciones", {"enpose", "andando", "correr", "piano", "aturdida", "pointing", "atacar", "atacar2"}}};
    // All the enemy's components share one object, which is why several references are simply
    // "enemy". The eyes sit 0.2 m ahead of its origin, and the door tests count on that: a gap of
    // 0.5 m puts the door's near face at z = 0.7.
    objects.push_back(
        {{"name", "Enemy"},
         {"id", "enemy"},
         {"position", Vec(arena.enemy)},
         {"components",
          {{{"type", "NavMeshAgent"}, {"fields", {{"radius", 0.35}, {"stoppingDistance", 0.1}}}},
           {{"type", "Animator"}, {"fields", {{"controller", "ai/EnemyAnimator"}}}},
           {{"type", "AnimController"}, {"fields", facade}},
           {{"type", "JumpScare"}, {"fields", {{"playwithme", "playwithme"}}}},
           {{"type", "StateController"}, {"fields", controller}}}},
         {"children",
          {{{"name", "Eyes"}, {"id", "enemyEyes"}, {"position", {0, 1.6, 0.2}}},
           {{"name", "Cintura"}, {"id", "enemyWaist"}, {"position", {0, 1, 0}}}}}});
    tw.LoadSceneText(Json({{"objects", objects}}).dump());
    tw.StepSeconds(0.3f);  // the game manager has registered; the enemy's start-up has run
    // Looked up after the steps above, and kept as a plain pointer that the world owns.
    enemy_ = tw->Find("Enemy")->GetComponent<StateController>();
    if (!keepStartUp) enemy_->CancelInvoke("WaitAgentWarp");  // tests place it by hand
    OrvPlayer& player = *OrvPlayer::instance;
    // The director is declared without fields, so its two player points are filled in here from
    // the loaded player.
    Director().posPlayerCintura = player.Pies;
    Director().posPlayerHead = player.Eyes;
    // The callback captures this fixture, so it must not outlive it; TearDown removes it by the id
    // kept here. There is room for one id, so a test loads one arena.
    listener_ =
        StateController::AddStateListener([this](StateController&, const State* from, const State* to) {
            changes.push_back(State::NameOf(from) + " -> " + to->Path());
        });
}

void EnemyTest::TearDown() {
    // Runs for tests that never called Load too, with listener_ still 0.
    StateController::RemoveStateListener(listener_);
}

// Needs a loaded arena with at least one waypoint. The enemy moves to waypoint 0, not to
// arena.enemy; the two coincide only in the default arena.
void EnemyTest::Place(State* state) {
    StateController& c = Enemy();
    c.SetStats();
    c.PlaceAgent(c.WayPointBase[0]->Position());
    c.SetStateWithoutEntry(state);
    // Switched on last, once stats, position and state are all in place.
    c.aiActive = true;
    // Drops whatever was recorded during set-up, so a test sees only the changes it causes.
    changes.clear();
}

engine::NavMeshAgent& EnemyTest::Agent() {
    return *Enemy().agent;
}

engine::Animator& EnemyTest::Anim() {
    return *Enemy().mAnim;
}

AnimController& EnemyTest::Facade() {
    return *Enemy().animCtrl;
}

engine::Object& EnemyTest::Player() {
    return OrvPlayer::instance->object();
}

std::string EnemyTest::PendingTrigger() {
    // The first match in the order of acciones wins: with both "andando" and "atacar" pending, the
    // result is "andando".
    for (const std::string& name : Facade().acciones)
        if (Anim().IsTriggerSet(name)) return name;
    return "";
}

}  // namespace umbravox::testing
