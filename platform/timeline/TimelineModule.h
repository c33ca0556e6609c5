#pragma once
// The timeline module: TimelineAsset assets, Director and CameraBlend components, and the TimelineSystem
// that steps directors.
//
// - InstallTimeline declares the types (once per process) and adds the world's TimelineSystem with its
//   hook in the frame's animation step. Calling it again on the same world does nothing.
// - Data operations: Director "Play", "Pause", "Resume", "Stop".

namespace engine {

class World;

void InstallTimeline(World& world);

}  // namespace engine
