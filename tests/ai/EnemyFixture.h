#pragma once
// One enemy on a small floor for the state machine's tests: a 30 x 30 m floor with optional boxes, the
// player (capsule on layer 10, eye and feet points), the director, the game manager, the sound manager and
// the enemy (agent, animator, animation facade, capture component, controller) with three waypoints.
//
// - The enemy's named states are the empty fixture states of tests/fixtures/ai/assets/ai; a test puts the
//   blocks it needs into them (assets belong to the test's world only).
// - The enemy is set up by hand (Place), not by its start-up timers, unless a test runs them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AiAction.h"
#include "ai/Decision.h"
#include "ai/GestorIA.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "platform/core/DataStore.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "tests/core/CoreFixture.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace umbravox {
class AnimController;
}

namespace umbravox::testing {

enum class EnemyKind { Boss, Worker, Cyborg };

[[nodiscard]] const char* KindName(EnemyKind kind);

// A static box collider in the arena.
struct ArenaBox {
    engine::Vec3 center{0.f};
    engine::Vec3 size{1.f};
    int layer = 0;
    std::string tag = "Untagged";
    bool door = false;  // a moving door: kinematic body (not in the mesh) and an animator with "Open"
};

struct Arena {
    EnemyKind kind = EnemyKind::Boss;
    engine::Vec3 enemy{0.f, 0.f, 0.f};  // faces +z
    engine::Vec3 player{0.f, 0.f, 8.f};
    std::vector<engine::Vec3> wayPoints{{0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}, {-6.f, 0.f, 6.f}};
    engine::Vec3 piano{-3.f, 0.f, -3.f};  // the start point (`puntoCinema`)
    std::vector<ArenaBox> boxes;
    int difficulty = 2;
};

class EnemyTest : public ::testing::Test {
  protected:
    // Loads the arena and steps 0.3 s (the game manager registers). The enemy's pending set-up is cancelled
    // unless `keepStartUp`.
    void Load(const Arena& arena = {}, bool keepStartUp = false);
    // Puts the enemy on its home waypoint, stats by difficulty, running in `state` (no entry effects).
    void Place(State* state);

    [[nodiscard]] StateController& Enemy() { return *enemy_; }
    [[nodiscard]] engine::NavMeshAgent& Agent();
    [[nodiscard]] engine::Animator& Anim();
    [[nodiscard]] AnimController& Facade();
    [[nodiscard]] GestorIA& Director() { return *GestorIA::Instance; }
    [[nodiscard]] engine::Object& Player();
    // The pending animator trigger among the facade's names; "" when none.
    [[nodiscard]] std::string PendingTrigger();

    template <class T>
    T& Asset(const std::string& path) {
        return *static_cast<T*>(tw.data().LoadAsset(path, *engine::Registry::Instance().Find(typeid(T))));
    }
    // The fixture's named states.
    State& St(const char* name) { return Asset<State>(std::string("ai/") + name + "State"); }

    // State changes heard from the controller, as "from -> to".
    std::vector<std::string> changes;

    CoreWorld tw{{}, engine::testing::TestWorld::FixturesDir() / "ai"};

    void TearDown() override;

  private:
    StateController* enemy_ = nullptr;
    int listener_ = 0;
};

}  // namespace umbravox::testing
