#pragma once
// An outline on what the player looks straight at: while its mesh is on screen, every 0.2 s the prop
// checks whether it sits in the central half of the main camera's view within `distancia` (measured
// across the floor) and wears `myOutline` if so, `myCommon` if not.
//
// - A scene component on the prop, beside its renderer. The camera is the main camera, taken 1 s after
//   the component is enabled (the rig is up by then).
// - A material is the name the renderer carries in its `kPropMaterial` property (props/PropMaterial.h).
// - Beyond `distancia` the material is left as it is: walking away does not take the outline off.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace umbravox {

class OutlineVisible : public engine::Component {
  public:
    static constexpr float kTakeCamera = 1.f;    // s from enabling to taking the camera
    static constexpr float kFirstCheck = 0.1f;   // s from becoming visible to the first check
    static constexpr float kCheckEvery = 0.2f;   // s between checks
    static constexpr float kCentreLow = 0.25f;   // viewport share where the centre begins
    static constexpr float kCentreHigh = 0.75f;  // viewport share where it ends

    bool visible = false;                   // = false // the mesh is on screen
    bool centered = false;                  // = false // in the central half at the last check
    engine::Ref<engine::Renderer> myMesh;   // scene, else its own renderer
    std::string myOutline;                  // scene // material when looked at
    std::string myCommon;                   // scene // material otherwise
    bool enabledSystem = false;             // = false // the camera has been taken
    engine::Ref<engine::Camera> ourCamera;  // found 1 s after enabling // the main camera
    float distancia = 20.f;                 // = 20 m // farthest distance the check reacts at

    void Check();

    void OnCreate() override;
    void OnEnable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace umbravox
