// What the scenery outside the train costs: the shipped wall, cloud and floor pieces spawned at full speed
// (a spawn of each kind every frame, the shortest interval the spawner takes) from pools of 64 and 256
// pieces, each sliding its 4 s pass. With 64 the pools run dry and most spawns walk the whole list to skip;
// with 256 every spawn finds a piece.
//
// - Scenery frame: one whole World::Step of that scene; `allocs` counts heap allocations a frame, all of
//   them the move each spawned piece starts (the pool itself allocates nothing once filled).
// - Take a piece: GetPooledObject on a pool where only the last piece is free, the longest walk.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "apps/setup/FrameSetup.h"
#include "core/GestorParallax.h"
#include "core/ObjectPool.h"
#include "platform/core/DataStore.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// Counts every heap allocation of the program, so a benchmark can report how many a frame makes. The
// replacement pairs malloc with free on purpose; the optimizer's new/delete matching cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}

namespace {

using engine::Json;

constexpr float kFrame = 1.f / 60.f;
constexpr float kFullSpeed = 0.02f;  // s: the spawner's shortest interval

std::string SceneryScene(int poolSize) {
    Json objects = Json::array();
    objects.push_back({{"name", "Pool"},
                       {"components",
                        {{{"type", "ObjectPool"},
                          {"fields",
                           {{"objectToPool", "level/scenery/Wall"},
                            {"amountToPool", poolSize},
                            {"nubePool", "level/scenery/Cloud"},
                            {"amountNubes", poolSize},
                            {"sueloPool", "level/scenery/Floor"},
                            {"amountSuelo", poolSize}}}}}}});
    objects.push_back({{"name", "WallStart"}, {"position", {5, 1.5, 70}}, {"rotation", {0, 180, 0}}});
    objects.push_back({{"name", "CloudStart"}, {"position", {0, 25, 90}}});
    objects.push_back({{"name", "FloorStart"}, {"position", {0, -1.3, 70}}, {"rotation", {0, 180, 0}}});
    objects.push_back({{"name", "Spawner"},
                       {"components",
                        {{{"type", "GestorParallax"},
                          {"fields",
                           {{"posInit", "/WallStart"},
                            {"posNubes", "/CloudStart"},
                            {"posFloor", "/FloorStart"},
                            {"timerptWall", kFullSpeed},
                            {"timeRepeat", kFullSpeed},
                            {"timeRptFloor", kFullSpeed}}}}}}});
    return Json({{"objects", objects}}).dump();
}

struct Scenery {
    engine::World world;
    umbravox::ObjectPool* pool = nullptr;

    explicit Scenery(int poolSize) {
        engine::Log::SetConsoleEnabled(false);
        umbravox::FrameSetup::Program().Install(world);
        world.SetData(std::make_shared<engine::DataStore>(world, UVX_DEFAULT_DATA_DIR));
        world.AddLoadedScene(world.data().ReadSceneText(SceneryScene(poolSize), "(bench)", "Scenery"));
        world.Step(kFrame);
        pool = world.Find("Pool")->GetComponent<umbravox::ObjectPool>();
        auto* spawner = world.Find("Spawner")->GetComponent<umbravox::GestorParallax>();
        spawner->ActivaParallalx();
        spawner->ActivaSuelo();
        Run(6.f);  // past the first pieces' whole pass: pieces go out and come back every frame
    }
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame)
            world.Step(kFrame);
    }
    [[nodiscard]] int Out() const {
        int out = 0;
        for (const auto* list : {&pool->pooledObjects, &pool->pooledNubes, &pool->pooledSuelo})
            for (const auto& piece : *list)
                out += piece->activeSelf() ? 1 : 0;
        return out;
    }
};

void BM_SceneryFrame(benchmark::State& state) {
    Scenery scenery(static_cast<int>(state.range(0)));
    const long long before = gAllocations.load();
    for (auto _ : state)
        scenery.world.Step(kFrame);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / frames;
    state.counters["out"] = scenery.Out();
}
BENCHMARK(BM_SceneryFrame)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_TakePiece(benchmark::State& state) {
    Scenery scenery(static_cast<int>(state.range(0)));
    umbravox::ObjectPool& pool = *scenery.pool;
    pool.StopFloor();
    for (auto& piece : pool.pooledSuelo)
        piece->SetActive(true);
    engine::Object* last = pool.pooledSuelo.back().TryGet();
    last->SetActive(false);
    const long long before = gAllocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(pool.GetPooledFloor());
    state.counters["allocs"] = static_cast<double>(gAllocations.load() - before);
    if (pool.GetPooledFloor() != last) state.SkipWithError("the free piece was not the one found");
}
BENCHMARK(BM_TakePiece)->Arg(64)->Arg(256);

}  // namespace
