#pragma once
// An opening between two rooms that occlusion culling may look through only while it is open: a door
// carries one and opens it while the door stands open. The renderer reads `open`; nothing is culled
// headless, so the flag is the whole of it.

#include "platform/core/Component.h"

namespace engine {

class OcclusionPortal : public Component {
  public:
    bool open = true;  // = true // what lies behind may be seen through it

    static void DeclareType();
};

}  // namespace engine
