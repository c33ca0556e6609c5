// What navigation costs: a path query through our layer beside the same query made straight on Detour
// (the layer should add little), and one frame of agent movement on a scene of 200 colliders with 4 and
// with 100 agents.

#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/navigation/internal/NavMeshCore.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace engine;

constexpr int kColliders = 200;
constexpr float kHalfSide = 30.f;         // m: the floor is 60 x 60
const Vec3 kPathFrom(-27.f, 0.f, -27.f);  // opposite corners: a long path through the crates
const Vec3 kPathTo(27.f, 0.f, 27.f);

// A floor with 199 crates of 1 x 2 x 1 m scattered over it, the same every run.
struct CrateYard {
    World world;

    CrateYard() {
        Log::SetConsoleEnabled(false);
        InstallNavigation(world);
        world.GetSystem<NavigationSystem>()->SetCacheDirectory({});  // measure, never reuse a cached mesh
        Scene& scene = world.CreateScene("Yard");
        auto& floor = world.CreateObject("Floor", nullptr, &scene);
        floor.SetPosition({0.f, -0.1f, 0.f});
        floor.AddComponent<BoxCollider>()->size = {2.f * kHalfSide, 0.2f, 2.f * kHalfSide};
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spot(-kHalfSide + 3.f, kHalfSide - 3.f);
        for (int i = 1; i < kColliders; ++i) {
            auto& crate = world.CreateObject("Crate" + std::to_string(i), nullptr, &scene);
            crate.SetPosition({spot(random), 1.f, spot(random)});
            crate.SetEulerAngles({0.f, spot(random) * 6.f, 0.f});
            crate.AddComponent<BoxCollider>()->size = {1.f, 2.f, 1.f};
        }
        nav().Rebuild();
    }
    NavigationSystem& nav() { return *world.GetSystem<NavigationSystem>(); }
};

void BM_PathThroughOurLayer(benchmark::State& state) {
    CrateYard yard;
    const NavigationSystem& nav = yard.nav();
    if (nav.CalculatePath(kPathFrom, kPathTo).status != NavPathStatus::PathComplete) {
        state.SkipWithError("the yard has no complete path");
        return;
    }
    for (auto _ : state) {
        NavPath path = nav.CalculatePath(kPathFrom, kPathTo);
        benchmark::DoNotOptimize(path.corners.data());
    }
}
BENCHMARK(BM_PathThroughOurLayer);

// The same work as NavMesh::CalculatePath, written against Detour alone with buffers made once.
void BM_PathStraightOnDetour(benchmark::State& state) {
    CrateYard yard;
    const NavMesh& mesh = *yard.nav().Mesh();
    const dtNavMeshQuery& query = internal::NavMeshAccess::Query(mesh);
    const dtQueryFilter& filter = internal::NavMeshAccess::Filter(mesh);
    const Vec3 extents = mesh.QueryExtents();
    std::vector<dtPolyRef> polys(512);
    std::vector<float> corners(512 * 3);
    for (auto _ : state) {
        dtPolyRef startRef = 0, endRef = 0;
        float start[3], end[3];
        query.findNearestPoly(&kPathFrom.x, &extents.x, &filter, &startRef, start);
        query.findNearestPoly(&kPathTo.x, &extents.x, &filter, &endRef, end);
        int count = 0;
        query.findPath(startRef, endRef, start, end, &filter, polys.data(), &count, 512);
        int cornerCount = 0;
        query.findStraightPath(start, end, polys.data(), count, corners.data(), nullptr, nullptr,
                               &cornerCount, 512, 0);
        // What our layer hands back: the corners as points.
        std::vector<Vec3> out;
        out.reserve(static_cast<std::size_t>(cornerCount));
        for (int i = 0; i < cornerCount; ++i)
            out.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PathStraightOnDetour);

// One frame of the world with `range(0)` agents walking back and forth across the yard; the frame holds
// nothing else that costs (colliders have no update), so this is the navigation phase.
void BM_AgentFrame(benchmark::State& state) {
    CrateYard yard;
    const int count = static_cast<int>(state.range(0));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spot(-kHalfSide + 2.f, kHalfSide - 2.f);
    struct Walker {
        NavMeshAgent* agent;
        Vec3 a, b;
        bool toB = true;
    };
    std::vector<Walker> walkers;
    auto freeSpot = [&] {
        for (;;) {
            const auto p = yard.nav().SamplePosition({spot(random), 0.f, spot(random)}, 0.2f);
            if (p) return *p;
        }
    };
    for (int i = 0; i < count; ++i) {
        auto& o = yard.world.CreateObject("Agent" + std::to_string(i));
        const Vec3 a = freeSpot(), b = freeSpot();
        o.SetPosition(a);
        auto* agent = o.AddComponent<NavMeshAgent>();
        agent->avoidancePriority = 1 + i % 10;
        agent->SetDestination(b);
        walkers.push_back({agent, a, b});
    }
    yard.world.Step(1.f / 60.f);
    for (auto _ : state) {
        // The game's share: a patrol turns round at each end.
        for (Walker& w : walkers)
            if (w.agent->remainingDistance() <= 0.5f) {
                w.toB = !w.toB;
                w.agent->SetDestination(w.toB ? w.b : w.a);
            }
        yard.world.Step(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AgentFrame)->Arg(4)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
