// A long night of play: 10,000 attempts (a death, the automatic restart, a few steps of the new day) in one
// headless session of the real game data, as the program plays it. Memory and the CPU cost of a frame are
// measured over the first and the last attempts, so growth across attempts shows as the difference.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/umbravox/FieldAccess.h"
#include "apps/umbravox/RunOptions.h"
#include "apps/umbravox/Script.h"
#include "apps/umbravox/ScriptRunner.h"
#include "apps/umbravox/Session.h"
#include "bench/ProcessCpu.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

namespace {

namespace fs = std::filesystem;
using umbravox::app::Script;

constexpr int kAttempts = 10000;
constexpr int kWindow = 100;  // attempts measured at the start and at the end

// Heap in use now (allocated, not yet freed), in MiB: unlike the resident set, free blocks the allocator
// keeps do not count.
double HeapInUseMiB() {
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);  // large blocks are mapped
}

// Resident memory now, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Deaths always restart by themselves here (no continue screen), as in the first attempts of a night.
const char* kSetUp = R"(wait 2.2
set GameManager GameGestor vidas 1000000
)";
// The player dies where they stand; the new day starts; they walk a little. The new day starts 0.4 s after
// the death and the player can die again 1 s of game time later; an interstitial advertisement pauses the
// game for 60 frames in between. The wait covers all of it (it counts frames, paused ones too), so no
// death lands in the one before.
const char* kAttempt = R"(call Player Salud MueroRestart
wait 2.5
axis Vertical 1
wait 0.3
axis Vertical 0
)";

struct Window {
    double seconds = 0;  // CPU time of its frames
    long long frames = 0;
    double memory = 0;  // MiB resident at its end
    double heap = 0;    // MiB of heap in use at its end
};

Window PlayAttempts(umbravox::app::Session& session, const Script& attempt, int count) {
    const long long first = session.world().time().frameCount;
    const double start = umbravox::bench::ProcessCpuSeconds();
    for (int i = 0; i < count; ++i) {
        umbravox::app::ScriptRunner runner(session, attempt);
        (void)runner.Run();
    }
    Window w;
    w.seconds = umbravox::bench::ProcessCpuSeconds() - start;
    w.frames = session.world().time().frameCount - first;
    w.memory = ResidentMiB();
    w.heap = HeapInUseMiB();
    return w;
}

void BM_SoakTenThousandAttempts(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("uvx-soak-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    umbravox::app::RunOptions options;
    options.dataDir = UVX_DEFAULT_DATA_DIR;
    options.scene = "ASalaLoader";  // the game itself, past the start-up scene and the main menu
    options.prefs = dir / "prefs.json";
    options.seed = 7;
    options.quiet = true;
    const Script setUp = Script::Parse(kSetUp, "soak-setup");
    const Script attempt = Script::Parse(kAttempt, "soak-attempt");
    for (auto _ : state) {
        umbravox::app::Session session(options);
        session.preferences().SetInt("Edad", 30);  // a returning player: no age window over the game
        session.Start();
        umbravox::app::ScriptRunner(session, setUp).Run();
        const double memoryBefore = ResidentMiB();
        const double heapBefore = HeapInUseMiB();
        const Window start = PlayAttempts(session, attempt, kWindow);
        const Window middle = PlayAttempts(session, attempt, kAttempts - 2 * kWindow);
        const Window end = PlayAttempts(session, attempt, kWindow);
        const int played =
            umbravox::app::FieldAccess(session.world()).Read("GameManager", "GameGestor", "partida").AsInt() -
            1;
        state.counters["attempts"] = played;
        if (played != kAttempts) state.SkipWithError("not every death restarted the day");
        state.counters["frames"] = static_cast<double>(start.frames + middle.frames + end.frames);
        state.counters["frame_us_start"] = 1e6 * start.seconds / static_cast<double>(start.frames);
        state.counters["frame_us_end"] = 1e6 * end.seconds / static_cast<double>(end.frames);
        state.counters["rss_mib_before"] = memoryBefore;
        state.counters["rss_mib_start"] = start.memory;
        state.counters["rss_mib_end"] = end.memory;
        state.counters["heap_mib_before"] = heapBefore;
        state.counters["heap_mib_start"] = start.heap;
        state.counters["heap_mib_end"] = end.heap;
        // The transcript keeps every line for expect-log and expect-event, so it grows with the night.
        auto heap = [](const std::string& text) { return text.capacity() > 15 ? text.capacity() + 1 : 0; };
        std::size_t bytes = 0;
        for (const auto& line : session.transcript().Lines())
            bytes += sizeof line + heap(line.kind) + heap(line.details);
        state.counters["transcript_mib"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
        // So does the services' record of every call and answer (each death shows an interstitial).
        bytes = 0;
        if (const auto* services = session.world().GetSystem<engine::Services>())
            for (const auto& record : services->Records())
                bytes += sizeof record + heap(record.what) + heap(record.format) + heap(record.placement) +
                         heap(record.detail);
        state.counters["service_records_mib"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SoakTenThousandAttempts)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
