#pragma once
// A mesh that changes its skin: CambiaSkin gives `mSkin` the material `matBarman`.
//
// - A scene component; the cabins puzzle calls CambiaSkin. A material is a name (props/PropMaterial.h).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace umbravox {

class MeshCambiador : public engine::Component {
  public:
    std::string matBarman;                // scene // the material to change to
    engine::Ref<engine::Renderer> mSkin;  // scene // the mesh that changes

    void CambiaSkin();
};

}  // namespace umbravox
