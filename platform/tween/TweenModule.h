#pragma once
// The tween module: TweenPath components and the TweenSystem.
//
// - InstallTween declares TweenPath (once per process) and adds the world's TweenSystem with its hook in
//   the animation step of the frame. Calling it again on the same world does nothing.

namespace engine {

class World;

void InstallTween(World& world);

}  // namespace engine
