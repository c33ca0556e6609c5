// The shipped game as the program plays it (`Session`, the program's frame set-up, the real data):
// - the CPU cost of a frame with the player standing just inside each wagon of the train in turn, so the
//   busiest wagon shows;
// - the frames, game time and CPU time of a whole play-test script, for the timing summary of a full game.
//   Add a row to kScripts for each script to time.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "apps/umbravox/FieldAccess.h"
#include "apps/umbravox/RunOptions.h"
#include "apps/umbravox/Script.h"
#include "apps/umbravox/ScriptRunner.h"
#include "apps/umbravox/Session.h"
#include "bench/ProcessCpu.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "player/CamController.h"

namespace {

namespace fs = std::filesystem;
using umbravox::app::RunOptions;
using umbravox::app::Session;
using umbravox::bench::ProcessCpuSeconds;

struct Wagon {
    const char* name;
    float front;  // m, the z where the wagon begins (the train runs along +z)
};

const Wagon kWagons[] = {
    {"Wagon1", 0.f},    {"Wagon2", 20.2f},  {"Wagon3", 40.4f},
    {"Wagon4", 60.6f},  {"Wagon5", 80.8f},  {"BossWagon", 100.8f},
    {"Wagon6", 121.0f}, {"Cabins", 141.2f}, {"SecurityRoom", 161.4f},
};

struct TimedScript {
    const char* file;   // under data/scripts/
    const char* scene;  // where it starts; "" for where the game starts
};

const TimedScript kScripts[] = {
    {"demo.txt", ""},
    {"chase.txt", "ASalaLoader"},
    {"routeshort.txt", ""},
    {"routelong.txt", ""},
};

constexpr float kStepIn = 0.8f;        // m past the wagon's front: where a player entering stands
constexpr double kSettle = 2.0;        // s of play after arriving, before measuring
constexpr int kMeasuredFrames = 1200;  // 20 s of game time at 60 frames a second

// A throw-away preference and data folder per session, so no run reads what another one stored and no
// analytics event reaches the user's folder.
class Scratch {
  public:
    explicit Scratch(const std::string& what)
        : dir_(fs::temp_directory_path() / ("uvx-bench-" + what + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] RunOptions Options(const std::string& scene) const {
        RunOptions options;
        options.dataDir = UVX_DEFAULT_DATA_DIR;
        options.scene = scene;
        options.prefs = dir_ / "prefs.json";
        options.seed = 7;
        options.quiet = true;
        return options;
    }

  private:
    fs::path dir_;
};

// Args: wagon index, difficulty. The player stands just inside the wagon, view level, facing down the
// train, and does nothing; the game around him runs (enemies, props, scenery outside, the HUD).
void BM_WagonFrame(benchmark::State& state) {
    const Wagon& wagon = kWagons[state.range(0)];
    const auto difficulty = static_cast<int>(state.range(1));
    Scratch scratch(wagon.name);
    Session session(scratch.Options("ASalaLoader"));
    session.preferences().SetInt("Edad", 30);  // a returning player: no age window
    session.preferences().SetInt("Dificil", difficulty);
    session.preferences().SetInt("showintro", 0);
    session.Start();
    session.StepFrames(session.FramesFor(2.5));  // the level content loads and the first day starts

    engine::World& world = session.world();
    engine::Object* player = world.Find("Player");
    if (player == nullptr || !umbravox::CamController::instance) {
        state.SkipWithError("the game scene has no player or camera rig");
        return;
    }
    player->SetPosition(engine::Vec3(0.f, 0.95f, wagon.front + kStepIn));
    umbravox::CamController& rig = *umbravox::CamController::instance;
    rig.object().SetRotation(engine::math::Euler(engine::Vec3(0.f)));
    rig.UpdateCameraToCurrentRotation();
    session.StepFrames(session.FramesFor(kSettle));

    const umbravox::app::FieldAccess fields(world);
    const int dayBefore = fields.Read("GameManager", "GameGestor", "partida").AsInt();
    for (auto _ : state)
        session.Step();
    // A capture or a death sends the player back to the start: the frames measured were partly elsewhere.
    state.counters["restarts"] = fields.Read("GameManager", "GameGestor", "partida").AsInt() - dayBefore;
    state.counters["z_end"] = player->Position().z;
    state.SetLabel(wagon.name);
}
BENCHMARK(BM_WagonFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kWagons)) - 1, 1), {0, 2}})
    ->ArgNames({"wagon", "difficulty"})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

// Arg: row of kScripts. One iteration is the whole run, loads included, as `umbravox run` plays it.
void BM_Script(benchmark::State& state) {
    const TimedScript& row = kScripts[state.range(0)];
    const fs::path file = fs::path(UVX_DEFAULT_DATA_DIR) / "scripts" / row.file;
    const umbravox::app::Script script = umbravox::app::Script::Load(file);
    Scratch scratch(fs::path(row.file).stem().string());
    for (auto _ : state) {
        Session session(scratch.Options(row.scene));
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        session.Start();
        umbravox::app::ScriptRunner runner(session, script);
        const int status = runner.Run();
        const double cpu = ProcessCpuSeconds() - cpuStart;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const auto& time = session.world().time();
        const auto frames = static_cast<double>(time.frameCount);
        state.counters["frames"] = frames;
        state.counters["game_s"] = time.time;
        state.counters["cpu_s"] = cpu;
        state.counters["wall_s"] = wall;
        state.counters["cpu_us_frame"] = frames > 0 ? 1e6 * cpu / frames : 0;
        if (status != 0) state.SkipWithError((std::string(row.file) + ": an expectation failed").c_str());
    }
    state.SetLabel(row.file);
}
BENCHMARK(BM_Script)
    ->DenseRange(0, static_cast<int>(std::size(kScripts)) - 1, 1)
    ->ArgName("script")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
