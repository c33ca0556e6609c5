// The costs the frame pays for every component: update dispatch, timed calls, sequence resumption, and
// instantiating a template.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Sequence.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/World.h"

namespace {

using namespace engine;

// Minimal component whose work is one increment, so the timings reflect the engine's overhead
// rather than the component's own cost.
class Spinner : public Component {
  public:
    int ticks = 0;
    float speed = 1.f;
    void OnUpdate() override { ++ticks; }
    void Tick() { ++ticks; }
};

void Declare() {
    // The static initializer runs once per process, so every benchmark can call this and the type
    // is still declared a single time.
    static bool done = [] {
        DeclareComponent<Spinner>("BenchSpinner").Field("speed", &Spinner::speed).Op("Tick", &Spinner::Tick);
        return true;
    }();
    (void)done;
}

// Per component per frame: the whole frame divided by the components in it.
void BM_UpdateDispatch(benchmark::State& state) {
    Declare();
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        world.CreateObject("S" + std::to_string(i)).AddComponent<Spinner>();
    // One step outside the timed loop keeps first-frame work out of the measurement.
    world.Step(1.f / 60.f);
    for (auto _ : state)
        world.Step(1.f / 60.f);
    // Counts one item per component per step: 10 iterations with 1000 components give 10,000
    // items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateDispatch)->Arg(1000)->Arg(10000);

// One named timed call that falls due every frame, with the frame's fixed cost subtracted by comparing
// against BM_EmptyFrame.
void BM_DueTimedCall(benchmark::State& state) {
    Declare();
    World world;
    const int count = static_cast<int>(state.range(0));
    std::vector<Spinner*> spinners;
    for (int i = 0; i < count; ++i) {
        auto* s = world.CreateObject("S").AddComponent<Spinner>();
        s->SetEnabled(false);  // no update: only the timed call is measured
        // The 0.001 s interval is far shorter than the 1/60 s step (about 0.0167 s), so the call
        // is due on every step.
        s->InvokeRepeating("Tick", 0.f, 0.001f);
    }
    world.Step(1.f / 60.f);
    for (auto _ : state)
        world.Step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DueTimedCall)->Arg(1000);

// Measures waking one endless sequence per component per frame; the components are disabled so
// that their updates do not count.
void BM_SequenceResumption(benchmark::State& state) {
    Declare();
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* s = world.CreateObject("S").AddComponent<Spinner>();
        s->SetEnabled(false);
        // `self` is a parameter, not a capture: a coroutine copies its parameters into its frame,
        // while captures would die with this temporary lambda.
        s->StartSequence([](Spinner* self) -> Sequence {
            for (;;) {
                co_await NextFrame();
                ++self->ticks;
            }
        }(s));
    }
    world.Step(1.f / 60.f);
    for (auto _ : state)
        world.Step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SequenceResumption)->Arg(1000);

// Steps a world without objects, giving the fixed cost to subtract from the other per-frame
// results.
void BM_EmptyFrame(benchmark::State& state) {
    World world;
    for (auto _ : state)
        world.Step(1.f / 60.f);
}
BENCHMARK(BM_EmptyFrame);

// Times creating and destroying together: one root plus 49 children, each carrying a Spinner,
// makes 50 objects per iteration.
void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    Declare();
    LogCapture quiet;
    World world;
    auto data = std::make_shared<DataStore>(world, std::filesystem::temp_directory_path() / "uvx-bench-none");
    world.SetData(data);
    std::string children;
    for (int i = 0; i < 49; ++i) {
        if (i > 0) children += ",";
        children +=
            R"({"name": "Part)" + std::to_string(i) +
            R"(", "position": [0, 1, 2], "components": [{"type": "BenchSpinner", "fields": {"speed": 2}}]})";
    }
    // The text must be registered before `LoadTemplate` asks for the same name below; the template
    // does not come from the temporary directory.
    data->AddTemplateText(
        "bench/Fifty",
        R"({"name": "Root", "components": [{"type": "BenchSpinner"}], "children": [)" + children + "]}");
    TemplateRef templ("bench/Fifty", data->LoadTemplate("bench/Fifty"));
    world.CreateScene("Bench");
    for (auto _ : state) {
        Object* o = world.Instantiate(templ);
        // Destroying the copy within the iteration stops objects from piling up and slowing later
        // iterations.
        world.DestroyImmediate(o);
    }
}
BENCHMARK(BM_Instantiate50ObjectTemplate);

// Unloading a scene of many root objects, each with one component: the cost per root should not grow with
// the number of roots.
void BM_UnloadSceneOfRoots(benchmark::State& state) {
    Declare();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Unloading uses up the scene, so each iteration builds a new world with the clock
        // stopped.
        state.PauseTiming();
        auto world = std::make_unique<World>();
        Scene& scene = world->CreateScene("Bench");
        for (int i = 0; i < count; ++i)
            world->CreateObject("S", nullptr, &scene).AddComponent<Spinner>();
        world->Step(1.f / 60.f);
        state.ResumeTiming();
        world->UnloadScene(scene);
        // Paused again so that tearing down the world is not charged to `UnloadScene`.
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// Items are roots, so a similar item rate at 1000, 10,000 and 100,000 means the cost per root
// stays flat.
BENCHMARK(BM_UnloadSceneOfRoots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
