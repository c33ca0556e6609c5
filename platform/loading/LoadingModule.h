#pragma once
// Installs scene and asset loading into a World.
//
// - InstallLoading adds the SceneLoader and the AssetLoader (once: a second call changes nothing); each adds
//   its own FrameStart hook, the scene loader's first, so a scene loaded in a frame is live before the keyed
//   creations of that frame run.

namespace engine {

class World;

void InstallLoading(World& world);

}  // namespace engine
