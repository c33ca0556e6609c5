#pragma once
// Steps every enabled Animator and legacy Animation once per frame, in the frame's animation step, on
// scaled time.
//
// - Installed by InstallAnimation. Components add themselves when enabled and leave when disabled;
//   they step in the order they were enabled. Each step is a dispatch boundary.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/System.h"

namespace engine {

class Animation;
class Animator;
class World;

class AnimationSystem : public System {
  public:
    explicit AnimationSystem(World& world) : world_(world) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Animation& player);
    void Remove(Animation& player);

    // Steps everything by the frame's scaled time. The module's hook calls it once per frame.
    void Advance();

  private:
    World& world_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> players_;
};

}  // namespace engine
