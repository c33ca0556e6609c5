#pragma once
// The input module's entry point.
//
// - InstallInput adds the InputSystem to the world (once; later calls do nothing) and samples it in every
//   frame's Input phase.
// - The mapping table is data/input/bindings.json when the world's data folder has one, else
//   DefaultInputMap(). A broken file is logged as an error naming it and what is wrong, and the default map
//   is used.

namespace engine {

class World;

void InstallInput(World& world);

}  // namespace engine
