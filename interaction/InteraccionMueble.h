#pragma once
// A cabinet handle: activating it opens a closed cabinet or closes an open one.
//
// - Its cabinet is the handle's grandparent, resolved at creation.

#include <string>

#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}

namespace umbravox {

class MuebleActivar;

class InteraccionMueble : public OrvInteraccionActivar {
  public:
    std::string abrirArmario;  // clip names played on the handle's audio source
    std::string cabinetClose;
    engine::Ref<engine::Object> cabinet;  // the cabinet object (the grandparent)

    void OnCreate() override;
    void actuateDoors();
};

}  // namespace umbravox
