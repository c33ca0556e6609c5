#pragma once
// One world item marker, on the watched object: the collider the line of sight must reach and the icon
// on the HUD canvas that is shown once the player has seen the object (see ManagerHud).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class BoxCollider;
class Image;
}  // namespace engine

namespace umbravox {

class itemHud : public engine::Component {
  public:
    engine::Ref<engine::BoxCollider> Collider;  // the object's own collider
    engine::Ref<engine::Image> icon;            // the marker icon on the canvas
    bool asignado = false;                      // = false
    bool canDebug = false;                      // = false
};

}  // namespace umbravox
