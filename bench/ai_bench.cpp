// What enemies cost a frame: 1, 10, 100 and 1000 patrolling enemies on a level-sized mesh (60 x 60 m with
// 200 crates), each running the shipped patrol state every frame: the AI tick with its actions and
// decisions, the sight rays, paths to waypoints, agent movement and the after-frame steering.
//
// - The player hides (layer 12) in the middle of the yard, so every enemy keeps patrolling, and every one
//   with the player in its cone casts its feet and head rays each tick; the close all-round ray is cast by
//   all of them.
// - Enemy frame: one whole World::Step. The pieces beside it (tick alone, sight alone) say where the time
//   goes; navigation is the rest.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/AiTypes.h"
#include "ai/LookDecision.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "apps/setup/FrameSetup.h"
#include "core/GameGestor.h"
#include "platform/core/DataStore.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"

namespace {

using engine::Json;
using umbravox::StateController;

constexpr float kHalfSide = 30.f;  // m: the floor is 60 x 60
constexpr int kCrates = 199;
constexpr int kWayPoints = 24;
constexpr float kFrame = 1.f / 60.f;

Json Vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

Json Box(const std::string& name, Json position, Json size, float yaw = 0.f) {
    return {{"name", name},
            {"position", std::move(position)},
            {"rotation", Vec(0.f, yaw, 0.f)},
            {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", std::move(size)}}}}}}};
}

std::string YardScene(int enemies) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-kHalfSide + 3.f, kHalfSide - 3.f);
    Json objects = Json::array();
    objects.push_back(Box("Floor", Vec(0.f, -0.1f, 0.f), Vec(2.f * kHalfSide, 0.2f, 2.f * kHalfSide)));
    for (int i = 0; i < kCrates; ++i)
        objects.push_back(Box("Crate" + std::to_string(i), Vec(spot(random), 1.f, spot(random)),
                              Vec(1.f, 2.f, 1.f), spot(random) * 6.f));
    objects.push_back({{"name", "Director"}, {"components", {{{"type", "GestorIA"}}}}});
    objects.push_back(
        {{"name", "Player"},
         {"tag", "Player"},
         {"layer", 12},
         {"components",
          {{{"type", "CapsuleCollider"},
            {"fields", {{"radius", 0.35}, {"height", 1.8}, {"center", {0, 0.9, 0}}}}},
           {{"type", "OrvPlayer"}, {"fields", {{"Eyes", "playerEyes"}, {"Pies", "playerFeet"}}}}}},
         {"children",
          {{{"name", "Eyes"}, {"id", "playerEyes"}, {"layer", 12}, {"position", {0, 1.6, 0}}},
           {{"name", "Pies"}, {"id", "playerFeet"}, {"layer", 12}, {"position", {0, 0.1, 0}}}}}});
    for (int i = 0; i < kWayPoints; ++i)
        objects.push_back({{"name", "WayPoint" + std::to_string(i)},
                           {"id", "wp" + std::to_string(i)},
                           {"position", Vec(spot(random), 0.f, spot(random))},
                           {"components", {{{"type", "WayPoint"}, {"fields", {{"waitTime", 0.5}}}}}}});
    std::uniform_int_distribution<int> anyPoint(0, kWayPoints - 1);
    for (int i = 0; i < enemies; ++i) {
        const std::string id = "enemy" + std::to_string(i);
        Json points = Json::array();
        for (int k = 0; k < 4; ++k)
            points.push_back("wp" + std::to_string(anyPoint(random)));
        Json controller = {{"ghostStat", "ai/BossGhostStats"},
                           {"easyStat", "ai/BossEasyStats"},
                           {"normalStat", "ai/BossNormalStats"},
                           {"extremetStat", "ai/BossExtremeStats"},
                           {"enemyStats", "ai/BossNormalStats"},
                           {"eyes", id + "eyes"},
                           {"cintura", id + "waist"},
                           {"WayPointBase", points},
                           {"puntoCinema", points[0]},
                           {"currentState", "ai/BossPatrolState"},
                           {"remainState", "ai/Remain"},
                           {"StAttack", "ai/AttackState"},
                           {"StInvest", "ai/BossInvestState"},
                           {"StChase", "ai/BossChaseState"},
                           {"StPatrol", "ai/BossPatrolState"},
                           {"StCinema", "ai/CinemaState"},
                           {"StPose", "ai/BossPoseState"},
                           {"mJump", id},
                           {"mAnim", id},
                           {"animCtrl", id},
                           {"mLookDeci", "ai/BossLook"}};
        Json facade = {{"animator", id},
                       {"miStCtrl", id},
                       {"acciones", {"enpose", "andando", "correr", "piano", "aturdida", "atacar"}}};
        objects.push_back(
            {{"name", "Enemy" + std::to_string(i)},
             {"id", id},
             {"position", Vec(spot(random), 0.f, spot(random))},
             {"components",
              {{{"type", "NavMeshAgent"}, {"fields", {{"radius", 0.3}, {"stoppingDistance", 0.3}}}},
               {{"type", "Animator"}, {"fields", {{"controller", "enemies/GirlAnimator"}}}},
               {{"type", "AnimController"}, {"fields", facade}},
               {{"type", "JumpScare"}},
               {{"type", "StateController"}, {"fields", controller}}}},
             {"children",
              {{{"name", "Eyes"}, {"id", id + "eyes"}, {"position", {0, 1.6, 0.2}}},
               {{"name", "Cintura"}, {"id", id + "waist"}, {"position", {0, 1, 0}}}}}});
    }
    return Json({{"objects", objects}}).dump();
}

// The game's world over the shipped data, with `enemies` patrolling enemies already running.
struct Yard {
    engine::World world;
    std::vector<StateController*> enemies;

    explicit Yard(int count) {
        engine::Log::SetConsoleEnabled(false);
        umbravox::FrameSetup::Program().Install(world);
        world.SetData(std::make_shared<engine::DataStore>(world, UVX_DEFAULT_DATA_DIR));
        world.GetSystem<engine::NavigationSystem>()->SetCacheDirectory({});
        world.AddLoadedScene(world.data().ReadSceneText(YardScene(count), "(bench)", "Yard"));
        world.CreateObject("Manager").AddComponent<umbravox::GameGestor>();
        world.ForEachObject([&](engine::Object& o) {
            if (auto* c = o.GetComponent<StateController>()) enemies.push_back(c);
        });
        Run(1.5f);  // past start-up: the game manager has registered, every enemy ticks
        umbravox::GameGestor::Instance->dificil = 2;  // everyone looks
        for (StateController* c : enemies) {
            c->imBoss = false;  // walk the patrol at once instead of a first pose
            c->SetupAI();
        }
        Run(1.f);
    }
    // Enemies actually walking their patrol; a benchmark of frozen enemies would measure nothing.
    [[nodiscard]] int Walking() const {
        int n = 0;
        for (const StateController* c : enemies)
            if (c->aiActive && c->currentState.TryGet() != c->StCinema.TryGet() && c->Difficulty() == 2) ++n;
        return n;
    }
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame)
            world.Step(kFrame);
    }
};

void Report(benchmark::State& state, int enemies) {
    state.counters["per_enemy"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * enemies,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EnemyFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Yard yard(count);
    if (yard.Walking() != count) state.SkipWithError("not every enemy is patrolling");
    for (auto _ : state)
        yard.world.Step(kFrame);
    Report(state, count);
}
BENCHMARK(BM_EnemyFrame)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The AI tick alone (actions, decisions, sight rays, paths they ask for), once per enemy.
void BM_EnemyTickOnly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Yard yard(count);
    if (yard.Walking() != count) state.SkipWithError("not every enemy is patrolling");
    for (auto _ : state)
        for (StateController* c : yard.enemies)
            c->NoUpdate();
    Report(state, count);
}
BENCHMARK(BM_EnemyTickOnly)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One look per enemy: the close ray, and the cone's feet and head rays for those facing the player.
void BM_EnemySightOnly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Yard yard(count);
    if (yard.Walking() != count) state.SkipWithError("not every enemy is patrolling");
    auto& look = *static_cast<umbravox::LookDecision*>(
        yard.world.data().LoadAsset("ai/BossLook", *engine::Registry::Instance().Find("LookDecision")));
    for (auto _ : state)
        for (StateController* c : yard.enemies)
            benchmark::DoNotOptimize(look.Decide(*c));
    Report(state, count);
}
BENCHMARK(BM_EnemySightOnly)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
