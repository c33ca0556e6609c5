#pragma once
// The dormant cyborg that wakes when the player shines the flashlight at it from close by: its eyes go dark,
// light up, go dark again faster and faster, and then it rises (the director's cyborg is set up) and hunts.
//
// - A scene component on the cyborg's mesh object, beside `skinnedMeshRenderer`, whose visibility events
//   drive the look check. The eyes are the renderer's "_EmissionColor": `materialWithEmission` when lit,
//   `materialWithoutEmission` when dark.
// - 10 s after it is enabled it may scan; the flashlight is then taken from the camera rig (its FlashLight)
//   unless the scene set one. While the mesh is on screen it checks every 0.2 s; leaving the screen stops
//   the checks.
// - A check wakes it when it is not awake yet, may scan, the flashlight is on and the player is nearer
//   than `distancia`. Each such check from under kHintDistance also shows "Hint/misimaq4".
// - MyStart may also be called from scene events; it starts the blinking whatever the checks say.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine

namespace umbravox {

class FlashLight;

class CyborgActivate : public engine::Component {
  public:
    static constexpr float kScanDelay = 10.f;     // s from enabling to the first possible wake-up
    static constexpr float kCheckPeriod = 0.2f;   // s between look checks while on screen
    static constexpr float kIgniteDelay = 0.5f;   // s from each blink start to its swap
    static constexpr float kHintDistance = 20.f;  // m, straight line, within which a check shows kHint
    static constexpr const char* kHint = "Hint/misimaq4";

    engine::Ref<engine::Renderer> skinnedMeshRenderer;          // scene // the cyborg's mesh
    engine::Color materialWithEmission{1.f, 0.f, 0.f, 1.f};     // scene // eyes lit
    engine::Color materialWithoutEmission{0.f, 0.f, 0.f, 1.f};  // scene // eyes dark
    engine::Ref<FlashLight> playerFlash;  // the flashlight, found kScanDelay s after enabling
    float initialBlinkSpeed = 0.5f;       // = 0.5 // s, the first pause between blinks
    float finalBlinkSpeed = 0.1f;         // = 0.1 // s, the pause the blinking speeds up to
    float blinkSpeed = 0.f;               // s, the current pause
    bool isBlinking = false;              // = false
    bool canScan = false;                 // = false // kScanDelay s have passed since enabling
    bool activado = false;                // = false // it has been woken
    bool checkVisible = false;            // = false // the look checks run
    float distancia = 20.f;               // = 20 // m, straight line, the wake-up distance

    void OnEnable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    void MyStart();     // starts the wake-up blinking
    void StartBlink();  // timed: a blink begins; its swap follows kIgniteDelay s later
    void EnableScan();  // timed: may scan from now on; takes the flashlight
    void CheckLight();  // timed: one look check
    void Ignite();      // timed: one blink swap
    void StopBlink();   // timed: the cyborg rises

    // The flashlight is switched on.
    [[nodiscard]] virtual bool LanternOn() const;

  private:
    [[nodiscard]] bool Lit() const;
    void SetEyes(bool lit);
};

}  // namespace umbravox
