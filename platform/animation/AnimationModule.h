#pragma once
// The animation module: AnimatorController assets, Animator and legacy Animation components, and the
// AnimationSystem that steps them.
//
// - InstallAnimation declares the types (once per process) and adds the world's AnimationSystem with its
//   hook in the frame's animation step. Calling it again on the same world does nothing.
// - Data operations: Animator "SetTrigger" / "ResetTrigger" / "Play" (a name); Animation "Play" (a name)
//   and "Stop".

namespace engine {

class World;

void InstallAnimation(World& world);

}  // namespace engine
