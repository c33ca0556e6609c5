#pragma once
// Reference holder of the cabins level content: the console's door set and the keys the hints reveal.
//
// - Lives in the level content scene; the level flow finds it when that content has loaded and hands it to
//   the ad coordinator.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class GestorCabinas : public engine::Component {
  public:
    engine::Ref<engine::Object> _gestorDoor;  // the console's door set (its MeshBlinkManager)
    engine::Ref<engine::Object> llave1;
    engine::Ref<engine::Object> llave2;
    engine::Ref<engine::Object> llave3;
    engine::Ref<engine::Object> llaveUSb;
};

}  // namespace umbravox
