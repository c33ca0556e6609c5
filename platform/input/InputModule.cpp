/*
 * Gives a world its input system, replaces the default map when a bindings file loads, and hooks
 * sampling to the Input phase.
 */
#include "platform/input/InputModule.h"

#include <filesystem>

#include "platform/core/DataError.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace engine {

void InstallInput(World& world) {
    if (world.GetSystem<InputSystem>() != nullptr) return;
    InputSystem& input = world.AddSystem<InputSystem>(world);
    if (world.HasData()) {
        const std::filesystem::path file = world.data().Root() / "input" / "bindings.json";
        // With an error code, a failed lookup counts as no file instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            try {
                // Load throws before SetMap runs, so the constructor's default map stays.
                input.SetMap(InputMap::Load(file));
            } catch (const DataError& e) {
                Log::Error(std::string(e.what()) + " (the default input map is used)");
            }
        }
    }
    world.AddHook(Phase::Input, [&input] { input.Sample(); });
}

}  // namespace engine
