#pragma once
// Places a marker of the menu's 3D scene at a fixed spot of the camera's view when the screen starts: the
// point at viewport position (`derecha`, 0.5), `distancia` in front of the camera.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace umbravox {

class RaycastMenu : public engine::Component {
  public:
    engine::Ref<engine::Camera> cam;
    float distancia = 0.f;                 // = 0 m, depth in front of the camera
    float derecha = 0.5f;                  // = 0.5, horizontal viewport position 0..1
    engine::Ref<engine::Object> waypoint;  // the marker placed

  protected:
    void OnStart() override;
};

}  // namespace umbravox
