/*
 * Registers one Services system per World, letting an ads configuration found under the world's
 * data root replace the caller's options before the system is built, then hooks it to the start of
 * each frame.
 */
#include "platform/services/ServicesModule.h"

#include <filesystem>

#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

Services& InstallServices(World& world, ServicesOptions options) {
    if (Services* installed = world.GetSystem<Services>()) return *installed;

    if (world.HasData()) {
        const std::filesystem::path file = world.data().Root() / "services" / "ads.json";
        if (std::filesystem::exists(file)) {
            AdsConfigResult loaded = LoadAdsConfig(file);
            if (loaded.config) {
                options.ads = std::move(*loaded.config);
            } else {
                Log::Error("services: " + loaded.error + "; the built-in ad behaviour is used");
            }
        }
    }
    Services& services = world.AddSystem<Services>(std::move(options));
    // The hook keeps references, so both the world and the services must outlive it.
    world.AddHook(Phase::FrameStart, [&world, &services] { services.Pump(world.time().unscaledTime); });
    return services;
}

}  // namespace engine
