#pragma once
// The one way a world gets its engine modules and the game's types: the program installs everything, each
// test fixture the part it needs. Modules always go in the same order (hooks in one phase run in
// installation order), so a fixture may leave a module out but never run a different frame.
//
//   umbravox::FrameSetup::Program().Install(world);                       // the program
//   umbravox::FrameSetup().With(EngineModule::Input).With(GameTypes::Player).Install(world);  // a fixture
//
// Install records which module added which hook (InstalledFrame), so a test can compare its world's frame
// with the program's (FrameDifferenceFromProgram).

#include <bitset>
#include <initializer_list>
#include <string>

namespace engine {
class World;
}

namespace umbravox {

// In installation order: lower modules first, since later ones may look for the systems of earlier ones.
enum class EngineModule {
    Input,
    Render,
    Ui,
    Physics,
    Navigation,
    Animation,
    Timeline,
    Tween,
    Audio,
    Loading,
    Services,
    Count
};

// In declaration order: the core first (it declares the assets and components its fields refer to).
enum class GameTypes {
    Core,
    Player,
    Interaction,
    Ui,
    Ai,
    AiDirector,
    Threats,
    Audio,
    Settings,
    Services,
    Puzzles,
    Terminals,
    WorldProps,
    Console,
    Mechanisms,
    Count
};

class FrameSetup {
  public:
    // Every engine module and every game type: the program's frame.
    [[nodiscard]] static FrameSetup Program();

    FrameSetup& With(EngineModule module);
    FrameSetup& With(GameTypes types);
    FrameSetup& With(std::initializer_list<EngineModule> modules);
    FrameSetup& With(std::initializer_list<GameTypes> types);

    // Installs the chosen modules in the one order, then declares the chosen game types (each group once per
    // process: the type registry is the process's). Game types come after the modules because their base
    // types are the engine's.
    void Install(engine::World& world) const;
    // The game-type half alone, for a test that builds its world itself.
    void DeclareTypes() const;

    [[nodiscard]] static const char* NameOf(EngineModule module);

  private:
    std::bitset<static_cast<std::size_t>(EngineModule::Count)> modules_;
    std::bitset<static_cast<std::size_t>(GameTypes::Count)> types_;
};

// Hooks that no FrameSetup installed: in a fixture they mean a module was installed around the set-up; the
// program adds its own after the set-up (the transcript's end-of-frame hook).
enum class OtherHooks { Refused, Ignored };

// Empty when every frame phase of `world` runs its modules' hooks in the program's order, modules left out
// allowed; otherwise one line per phase that differs, naming the hooks' modules in both orders.
[[nodiscard]] std::string FrameDifferenceFromProgram(const engine::World& world,
                                                     OtherHooks others = OtherHooks::Refused);

}  // namespace umbravox
