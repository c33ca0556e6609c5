#pragma once
// The dock colliders a level keeps aside while the camera is docked: scene events add a dock's box
// colliders with SetDisabled and forget them all with RestauraCam.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class BoxCollider;
class Object;
}  // namespace engine

namespace umbravox {

class GestorDocks : public engine::Component {
  public:
    std::vector<engine::Ref<engine::BoxCollider>> CamDocked;  // = empty // the colliders kept

    void SetDisabled(engine::Object* thisDock);  // appends every box collider on `thisDock`
    void RestauraCam() { CamDocked.clear(); }
};

}  // namespace umbravox
