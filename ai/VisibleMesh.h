#pragma once
// A figure's body and eyes that scene events hide (Quitalos) and show again (Activalos) together.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Renderer;
}

namespace umbravox {

class VisibleMesh : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Renderer>> trajes;  // scene // the body's meshes
    engine::Ref<engine::Renderer> ojos;                 // scene // the eyes

    void Quitalos();   // every mesh and the eyes off
    void Activalos();  // every mesh and the eyes on

  private:
    void Show(bool on);
};

}  // namespace umbravox
