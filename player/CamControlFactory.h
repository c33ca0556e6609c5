#pragma once
// A camera carriage that runs along a named path while a button is held (driven-device controls), reset by
// the robot puzzle.
//
// - `pathPosition` runs 0..1 along `controlPath` and stays there; Avanza and Retrocede set the signed rate
//   while held (the rail's hold buttons). It runs only while not `disabled`: the rail clears that when it
//   docks the player camera on the carriage's guide.
// - The path named `camino` is taken 1 s after start and again by Acople.
// - Each frame the carriage is tweened in one frame to the point at `pathPosition` (clamped to the path).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace umbravox {

class CamControlFactory : public engine::Component {
  public:
    engine::Ref<engine::Object> posTarget;
    std::vector<engine::Vec3> controlPath;  // path points
    float pathPosition = 0.f;               // 0..1 along the path
    bool mirando = true;                    // face along the path
    engine::Vec3 posInit{0.f};              // where it started
    std::string camino = "Factory";         // name of the path
    float movedown = 0.f;                   // signed rate
    float speed = 0.01f;                    // = 0.01: a held button runs 0.076 × speed of the path a second
    bool disabled = true;
    bool usandoCamFactory = false;
    bool presionado = false;

    void Avanza(bool pressed);     // forward while held
    void Retrocede(bool pressed);  // backward while held
    void Acople();                 // take the path named `camino` (the puzzle attaches the camera)
    void ResetCamGuia();           // back to the start, disabled (the robot puzzle resets)

    void OnStart() override;
    void OnUpdate() override;

  private:
    void Drive(bool pressed, float rate);
};

}  // namespace umbravox
