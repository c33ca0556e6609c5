/*
 * Adds the scene loader and the asset loader to a World, skipping either one that is already
 * there.
 */
#include "platform/loading/LoadingModule.h"

#include "platform/core/World.h"
#include "platform/loading/AssetLoader.h"
#include "platform/loading/SceneLoader.h"

namespace engine {

void InstallLoading(World& world) {
    if (world.GetSystem<SceneLoader>() == nullptr) world.AddSystem<SceneLoader>(world);
    if (world.GetSystem<AssetLoader>() == nullptr) world.AddSystem<AssetLoader>(world);
}

}  // namespace engine
