// The level as shipped, checked as a whole on the game scene: every wagon can be walked to on the
// navigation mesh from the start, every item and puzzle control can be walked up to, every door opens out
// of the way, and nothing left to the physics for ten minutes has fallen out of the train. Failures name
// the wagon or the object.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "interaction/AbreDoor.h"
#include "interaction/BaseInteraccion.h"
#include "interaction/CheckDoor.h"
#include "interaction/Puerta.h"
#include "platform/animation/Animator.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "puzzles/BtnSetting.h"
#include "puzzles/TapEvent.h"
#include "tests/apps/GameSession.h"

namespace umbravox::app::testing {
namespace {

using engine::Vec3;

constexpr double kSettled = 2.5;  // s: both parts of the level content have loaded
constexpr float kReach = 1.5f;    // m, horizontally: how far from an item a player can still take it

// The walls the story takes down once their puzzle is solved; until then the mesh goes round them, so the
// walk checks below stand them down first, as the puzzles do (and open the puzzles' doors).
constexpr const char* kStoryGates[] = {"Wagon5/WheelBlock", "Wagon6/Door6"};

bool InLevel(const engine::Object& o) {
    const engine::Scene* scene = o.scene();
    return scene != nullptr && (scene->name() == "Level1" || scene->name() == "Level2");
}

std::string Show(const Vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

// How each kind of door is opened in play: enemy doors by their animator (as an enemy does), the player's
// swinging doors by their own operation.
void Open(engine::Object& door) {
    auto* animator = door.GetComponent<engine::Animator>();
    if (door.GetComponent<CheckDoor>() != nullptr && animator != nullptr) {
        animator->SetTrigger("Open");
    } else if (auto* puerta = door.GetComponent<Puerta>()) {
        puerta->DoorPlayer();
    } else if (auto* abre = door.GetComponent<AbreDoor>()) {
        abre->OpenDoor(false);
    }
}

bool StandsOpen(const engine::Object& door) {
    if (const auto* puerta = door.GetComponent<Puerta>()) return puerta->isOpen && !puerta->isClosed;
    if (const auto* abre = door.GetComponent<AbreDoor>()) return abre->abierto && !abre->ocupado;
    return false;
}

// The game scene at difficulty 0 on a fresh preference file, its level loaded.
class Level : public ::testing::Test {
  protected:
    Level() : game_("ASalaLoader", [](Session& s) { s.preferences().SetInt("Dificil", 0); }) {
        game_.Seconds(kSettled);
    }

    engine::NavigationSystem& Navigation() { return *game_.world().GetSystem<engine::NavigationSystem>(); }
    Vec3 Start() { return game_.Find("Markers/Inicial")->Position(); }

    void OpenStoryGates() {
        for (const char* path : kStoryGates)
            if (engine::Object* gate = game_.Find(path)) gate->SetActive(false);
        OpenPuzzleDoors();
    }

    // Doors a puzzle opens carve the mesh while shut, barring the way as those walls do.
    void OpenPuzzleDoors() {
        for (Puerta* door : game_.world().FindAll<Puerta>()) {
            const auto* obstacle = door->object().GetComponent<engine::NavMeshObstacle>();
            if (InLevel(door->object()) && obstacle != nullptr && obstacle->carving) Open(door->object());
        }
        game_.Seconds(1.5);  // their swings; the mesh takes each change in the next navigation phase
    }

    // Empty when a player can walk from the start to within `reach` m (horizontally) of `target`; else what
    // stops him. The mesh answers with the reachable point nearest to the target: the path there is complete.
    std::string WalkProblem(const Vec3& target, float reach) {
        const engine::NavPath path = Navigation().CalculatePath(Start(), target);
        if (path.corners.empty()) return "no walkable floor near it";
        if (path.status == engine::NavPathStatus::PathComplete ||
            engine::math::HorizontalDistance(path.corners.back(), target) <= reach)
            return {};
        return "the nearest the mesh leads is " + Show(path.corners.back());
    }

    GameSession game_;
};

// [SECTION] Walking the train

TEST_F(Level, EveryWagonCanBeWalkedToFromTheStart) {
    struct Wagon {
        const char* name;
        float rearZ;  // m: where the wagon begins
        float frontZ;
    };
    const Wagon wagons[] = {
        {"Wagon1", 0.f, 20.f},    {"Wagon2", 20.2f, 40.2f},   {"Wagon3", 40.4f, 60.4f},
        {"Wagon4", 60.6f, 80.6f}, {"Wagon5", 80.8f, 100.8f},  {"BossWagon", 100.8f, 120.8f},
        {"Wagon6", 121.f, 141.f}, {"Cabins", 141.2f, 161.2f}, {"SecurityRoom", 161.4f, 181.4f},
    };
    OpenStoryGates();
    // Both ends of each wagon: its far end is where the next junction begins.
    for (const Wagon& w : wagons)
        for (const float z : {w.rearZ + 1.5f, w.frontZ - 1.5f})
            EXPECT_EQ(WalkProblem(Vec3(0.f, 0.f, z), 0.f), "") << w.name << " at z " << z;
}

TEST_F(Level, EachWallTheStoryTakesDownBarsTheWayUntilItGoes) {
    // In the order the walk meets them, each with the ones before it already down.
    OpenPuzzleDoors();
    for (const char* path : kStoryGates) {
        SCOPED_TRACE(path);
        engine::Object* gate = game_.Find(path);
        ASSERT_NE(gate, nullptr);
        const Vec3 beyond = gate->Position() + Vec3(0.f, 0.f, 1.f);
        EXPECT_NE(WalkProblem(beyond, 0.f), "");
        gate->SetActive(false);
        game_.Seconds(0.1);
        EXPECT_EQ(WalkProblem(beyond, 0.f), "");
    }
}

TEST_F(Level, EveryAgentOfTheLevelStandsOnTheMeshOnceBothPartsHaveLoaded) {
    for (const engine::NavMeshAgent* agent : game_.world().FindAll<engine::NavMeshAgent>()) {
        const engine::Object& o = agent->object();
        if (!InLevel(o) || !agent->IsActiveAndEnabled()) continue;
        EXPECT_TRUE(agent->isOnNavMesh()) << o.Path() << " at " << Show(o.Position());
    }
}

TEST_F(Level, EveryItemAndPuzzleControlCanBeWalkedUpTo) {
    OpenStoryGates();
    std::vector<std::string> unreachable;
    const auto check = [&](const engine::Component& c) {
        const engine::Object& o = c.object();
        // What comes later is checked when it comes; the unassembled shotgun waits under the floor.
        if (!InLevel(o) || !o.activeInHierarchy() || o.Position().y < -0.5f) return;
        const std::string problem = WalkProblem(o.Position(), kReach);
        if (!problem.empty()) unreachable.push_back(o.Path() + " at " + Show(o.Position()) + ": " + problem);
    };
    using Kind = BaseInteraccion::eInteractionType;
    for (const BaseInteraccion* item : game_.world().FindAll<BaseInteraccion>()) {
        const Kind kind = item->getInteractionType();
        if (kind == Kind::PICKUP || kind == Kind::INVENTORY || kind == Kind::ACTIVATE) check(*item);
    }
    for (const BtnSetting* button : game_.world().FindAll<BtnSetting>())
        check(*button);
    for (const TapEvent* spot : game_.world().FindAll<TapEvent>())
        check(*spot);
    EXPECT_TRUE(unreachable.empty()) << ::testing::PrintToString(unreachable);
}

// [SECTION] Doors

TEST_F(Level, EveryDoorOpensOutOfTheWay) {
    struct Doorway {
        engine::Object* door;
        Vec3 centre;   // of the closed leaf, on the floor
        Vec3 through;  // horizontal unit vector across the doorway
    };
    std::vector<Doorway> doorways;
    for (engine::Object* o : [&] {
             std::vector<engine::Object*> doors;
             for (const Puerta* p : game_.world().FindAll<Puerta>())
                 doors.push_back(&p->object());
             for (const AbreDoor* a : game_.world().FindAll<AbreDoor>())
                 doors.push_back(&a->object());
             return doors;
         }()) {
        if (!InLevel(*o)) continue;
        const auto* leaf = o->GetComponent<engine::BoxCollider>();
        ASSERT_NE(leaf, nullptr) << o->Path();
        Vec3 centre = o->Position() + o->Rotation() * leaf->center;
        centre.y = 0.f;
        Vec3 through = o->Rotation() * Vec3(0.f, 0.f, 1.f);
        through.y = 0.f;
        doorways.push_back({o, centre, engine::math::SafeNormalize(through)});
    }
    ASSERT_FALSE(doorways.empty());

    for (const Doorway& d : doorways)
        Open(*d.door);
    game_.Seconds(3.2);  // the player's doors hold still 2.2 s after their 0.6 s swing

    auto& physics = *game_.world().GetSystem<engine::PhysicsSystem>();
    for (const Doorway& d : doorways) {
        SCOPED_TRACE(d.door->Path());
        EXPECT_TRUE(StandsOpen(*d.door));
        // Across the doorway at the feet, the waist and the head, in the middle and off to each side: the
        // leaf is nowhere in the way.
        const Vec3 side = glm::cross(Vec3(0.f, 1.f, 0.f), d.through);
        for (const float height : {0.3f, 1.0f, 1.7f})
            for (const float offset : {-0.25f, 0.f, 0.25f}) {
                const Vec3 from = d.centre + side * offset + Vec3(0.f, height, 0.f) - d.through;
                for (const engine::RaycastHit& hit : physics.RaycastAll(from, d.through, 2.f))
                    EXPECT_NE(hit.rigidbodyObject, d.door)
                        << "the open leaf is hit at " << Show(hit.point) << " from " << Show(from);
            }
        // And the mesh, carved around the open leaf, still leads through.
        const engine::NavPath path =
            Navigation().CalculatePath(d.centre - d.through * 1.2f, d.centre + d.through * 1.2f);
        EXPECT_EQ(path.status, engine::NavPathStatus::PathComplete);
    }
}

// [SECTION] Left running

TEST_F(Level, NothingFallsOutOfTheTrainInTenMinutesOfPlay) {
    // One step at a time until ten minutes of game time have passed: advertisements stop game time
    // meanwhile, so counting frames would run short.
    engine::World& world = game_.world();
    const double until = world.time().time + 600.0;
    for (int guard = 0; world.time().time < until && guard < 60 * 900; ++guard)
        game_.session().StepFrames(1);
    ASSERT_GE(world.time().time, until);

    for (const engine::Rigidbody* body : world.FindAll<engine::Rigidbody>()) {
        const engine::Object& o = body->object();
        // Kinematic bodies go where their code puts them (the unassembled shotgun waits under the floor).
        if (!InLevel(o) || body->isKinematic) continue;
        const Vec3 p = o.Position();
        EXPECT_GT(p.y, -0.5f) << o.Path() << " fell through the floor to " << Show(p);
        EXPECT_TRUE(std::abs(p.x) < 1.7f && p.z > -0.2f && p.z < 181.6f && p.y < 2.8f)
            << o.Path() << " left the train, at " << Show(p);
    }
}

}  // namespace
}  // namespace umbravox::app::testing
