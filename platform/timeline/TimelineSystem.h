#pragma once
// Steps every enabled Director once per frame, in the frame's animation step, on scaled time.
//
// - Installed by InstallTimeline. Directors add themselves when enabled and leave when disabled; they step
//   in the order they were enabled. Each step is a dispatch boundary.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/System.h"

namespace engine {

class Director;
class World;

class TimelineSystem : public System {
  public:
    explicit TimelineSystem(World& world) : world_(world) {}

    void Add(Director& director);
    void Remove(Director& director);

    // Steps every director by the frame's scaled time. The module's hook calls it once per frame.
    void Advance();

  private:
    World& world_;
    std::vector<Ref<Director>> directors_;
};

}  // namespace engine
