/*
 * Turns a selection of modules and type groups, kept as two bitsets, into calls through two tables
 * indexed by the enums. Install walks the tables from front to back, so the order of the With
 * calls has no effect. Around each module it compares the world's hook ids before and after, and
 * stores the new ones in the world's InstalledFrame. FrameDifferenceFromProgram later reads those
 * records to compare a world with a freshly built full one, phase by phase.
 */
#include "apps/setup/FrameSetup.h"

#include <array>
#include <set>

#include "ai/AiDirectorTypes.h"
#include "ai/AiTypes.h"
#include "apps/setup/InstalledFrame.h"
#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "interaction/InteractionTypes.h"
#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/World.h"
#include "platform/input/InputModule.h"
#include "platform/loading/LoadingModule.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/services/ServicesModule.h"
#include "platform/timeline/TimelineModule.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"
#include "player/PlayerTypes.h"
#include "props/ConsoleTypes.h"
#include "props/WorldPropsTypes.h"
#include "puzzles/MechanismTypes.h"
#include "puzzles/PuzzlesTypes.h"
#include "puzzles/TerminalTypes.h"
#include "services/ServicesTypes.h"
#include "settings/SettingsTypes.h"
#include "threats/ThreatTypes.h"
#include "ui/UiTypes.h"

namespace umbravox {

namespace {

// The lambdas in the table capture nothing, so they convert to this plain function pointer. The
// name is also what the hook records and difference messages show.
struct ModuleEntry {
    const char* name;
    void (*install)(engine::World&);
};

// Indexed by EngineModule, so the enum's order is the installation order.
constexpr std::array<ModuleEntry, static_cast<std::size_t>(EngineModule::Count)> kModules = {{
    {"input", [](engine::World& w) { engine::InstallInput(w); }},
    {"render", [](engine::World& w) { engine::InstallRender(w); }},
    {"ui", [](engine::World& w) { engine::InstallUi(w); }},
    {"physics", [](engine::World& w) { engine::InstallPhysics(w); }},
    {"navigation", [](engine::World& w) { engine::InstallNavigation(w); }},
    {"animation", [](engine::World& w) { engine::InstallAnimation(w); }},
    {"timeline", [](engine::World& w) { engine::InstallTimeline(w); }},
    {"tween", [](engine::World& w) { engine::InstallTween(w); }},
    {"audio", [](engine::World& w) { engine::InstallAudio(w); }},
    {"loading", [](engine::World& w) { engine::InstallLoading(w); }},
    {"services", [](engine::World& w) { engine::InstallServices(w); }},
}};

// Indexed by GameTypes.
constexpr std::array<void (*)(), static_cast<std::size_t>(GameTypes::Count)> kTypes = {{
    RegisterCoreTypes,
    RegisterPlayerTypes,
    RegisterInteractionTypes,
    RegisterUiTypes,
    RegisterAiTypes,
    RegisterAiDirectorTypes,
    RegisterThreatTypes,
    RegisterAudioTypes,
    RegisterSettingsTypes,
    RegisterServicesTypes,
    RegisterPuzzlesTypes,
    RegisterTerminalTypes,
    RegisterWorldPropsTypes,
    RegisterConsoleTypes,
    RegisterMechanismTypes,
}};

// This list and kPhaseNames are read with the same index and must stay in step. An entry too many
// fails to compile, but one too few is filled with a zero value or a null name.
constexpr std::array<engine::Phase, static_cast<std::size_t>(engine::Phase::Count)> kPhases = {
    engine::Phase::FrameStart,    engine::Phase::Input,      engine::Phase::Physics,
    engine::Phase::PhysicsEvents, engine::Phase::Navigation, engine::Phase::Animation,
    engine::Phase::Visibility,    engine::Phase::FrameEnd};
constexpr std::array<const char*, static_cast<std::size_t>(engine::Phase::Count)> kPhaseNames = {
    "FrameStart", "Input", "Physics", "PhysicsEvents", "Navigation", "Animation", "Visibility", "FrameEnd"};

// Gathers the ids of all phases in one set, because a module may add hooks to several phases and
// Install needs to find them all.
std::set<int> AllHookIds(const engine::World& world) {
    std::set<int> ids;
    for (engine::Phase phase : kPhases)
        for (int id : world.HookIds(phase))
            ids.insert(id);
    return ids;
}

// Gives "[input, ui]" for two names and "[]" for none.
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return "[" + out + "]";
}

// True when `part` is `whole` with some entries left out.
bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    // One pass is enough, since taking the earliest match leaves the most names for the rest. With
    // whole = input, render, physics, the part input, physics brings at to 2 and passes; physics,
    // input stops at 1 and fails. An empty part passes, and a repeated name needs as many repeats
    // in whole.
    std::size_t at = 0;
    for (const std::string& name : whole)
        if (at < part.size() && part[at] == name) ++at;
    return at == part.size();
}

}  // namespace

FrameSetup FrameSetup::Program() {
    FrameSetup all;
    // Sets every bit of both sets, so a module or type group added before Count joins the program
    // without a change here.
    all.modules_.set();
    all.types_.set();
    return all;
}

// Choosing a module twice is the same as choosing it once, since it just sets a bit.
FrameSetup& FrameSetup::With(EngineModule module) {
    modules_.set(static_cast<std::size_t>(module));
    return *this;
}

FrameSetup& FrameSetup::With(GameTypes types) {
    types_.set(static_cast<std::size_t>(types));
    return *this;
}

FrameSetup& FrameSetup::With(std::initializer_list<EngineModule> modules) {
    for (EngineModule m : modules)
        With(m);
    return *this;
}

FrameSetup& FrameSetup::With(std::initializer_list<GameTypes> types) {
    for (GameTypes t : types)
        With(t);
    return *this;
}

// The argument must be a real module; Count lies past the end of the table.
const char* FrameSetup::NameOf(EngineModule module) {
    return kModules[static_cast<std::size_t>(module)].name;
}

void FrameSetup::Install(engine::World& world) const {
    auto* record = world.GetSystem<InstalledFrame>();
    // A later Install on the same world adds to the existing record, so the owners noted earlier
    // are kept.
    if (record == nullptr) record = &world.AddSystem<InstalledFrame>();
    for (std::size_t i = 0; i < kModules.size(); ++i) {
        if (!modules_.test(i)) continue;
        // Taken anew for each module, so the ids that appear afterwards belong to this one. Hooks
        // added between two Install calls are already in the snapshot and stay without an owner.
        const std::set<int> before = AllHookIds(world);
        kModules[i].install(world);
        for (int id : AllHookIds(world))
            if (!before.contains(id)) record->Note(id, kModules[i].name);
        // Noted even when the module added no hook, so the module list can name more than the hook
        // owners do.
        record->AddModule(kModules[i].name);
    }
    DeclareTypes();
}

void FrameSetup::DeclareTypes() const {
    // The array is shared by all FrameSetup objects, so a group declared by one fixture is skipped
    // by the next.
    static std::array<bool, kTypes.size()> declared{};
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        if (!types_.test(i) || declared[i]) continue;
        declared[i] = true;
        kTypes[i]();
    }
}

// Builds a complete second world for the comparison on every call. As a side effect this declares
// all game types in the process, even if the world under test chose few.
std::string FrameDifferenceFromProgram(const engine::World& world, OtherHooks others) {
    engine::World program;
    FrameSetup::Program().Install(program);
    const auto& expected = *program.GetSystem<InstalledFrame>();
    const auto* record = world.GetSystem<InstalledFrame>();
    // A world without a record is compared against an empty one, so all its hooks count as outside
    // the set-up.
    InstalledFrame none;
    const InstalledFrame& actual = record != nullptr ? *record : none;

    std::string out;
    for (std::size_t p = 0; p < kPhases.size(); ++p) {
        auto have = actual.PhaseOwners(world, kPhases[p]);
        // When the outside entries are kept, they must find a match in the program's list like any
        // other name, or the phase is reported.
        if (others == OtherHooks::Ignored) std::erase(have, std::string(InstalledFrame::kOutside));
        const auto want = expected.PhaseOwners(program, kPhases[p]);
        // A phase with no hooks passes, as it is the program's list with everything left out.
        if (!IsSubsequence(have, want))
            out += std::string(kPhaseNames[p]) + " hooks run " + Join(have) + ", the program runs " +
                   Join(want) + "\n";
    }
    return out;
}

}  // namespace umbravox
