#pragma once
// Destroys its object `timeDestroy` seconds after it is enabled, whatever it hit: projectiles and effects
// never outlive their moment.

#include "platform/core/Component.h"

namespace umbravox {

class DestroyBullet : public engine::Component {
  public:
    float timeDestroy = 5.f;  // = 5 s

    void OnEnable() override;
};

}  // namespace umbravox
