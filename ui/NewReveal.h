#pragma once
// A simpler marker reveal: 2 s after it is enabled, the first time its object is seen by a camera, the
// marker's icon component is switched on.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class itemHud;

class NewReveal : public engine::Component {
  public:
    engine::Ref<itemHud> myItem;  // the marker to reveal
    bool enableSystem = false;    // = false // the 2 s have passed

  protected:
    void OnEnable() override;
    void OnBecameVisible() override;
};

}  // namespace umbravox
