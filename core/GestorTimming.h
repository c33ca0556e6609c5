#pragma once
// A charge with a countdown sign: switched on, it counts whole seconds down on its world-space label
// ("00:9" ... "00:00"), ticking each second, then explodes (sound, particle burst, body hidden, collision box
// grown by 1) and switches its object off 1.2 s later.
//
// - A scene component on the charge; its label is the first child carrying a Text, its body, renderer and
//   sound player are on its own object. What the grown box and the "Dinamita" tag do is level content.
// - Every enable restores the box, takes the player's health again and, with `autoExplota`, counts down from
//   the current `contador` (after an explosion that is 0: one tick, then the explosion 2 s after enabling).
// - DetonarInmediato (scene-wired, and the end of the countdown) stops the countdown, so a charge set off by
//   hand explodes once.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/core/TemplateRef.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace umbravox {

class Salud;

class GestorTimming : public engine::Component {
  public:
    static constexpr float kTick = 1.f;        // s between two counts
    static constexpr float kSwitchOff = 1.2f;  // s from the explosion to the object switching off
    static constexpr float kBoxGrowth = 1.f;   // m added to each edge of the box by the blast

    engine::Ref<engine::Object> miContador;    // found (first child with a Text) // the countdown sign
    engine::Ref<engine::Renderer> miMesh;      // found // the visible body
    engine::Ref<engine::BoxCollider> miBox;    // scene // the collision box
    engine::Vec3 miSize{0.f};                  // m, at creation // the box size to restore
    engine::Ref<engine::Rigidbody> miRigi;     // found // its body
    int contador = 0;                          // scene // s left
    engine::Ref<engine::AudioSource> mSource;  // found // plays the tick and the explosion
    std::string clock;                         // scene // tick clip
    std::string explosion;                     // scene // explosion clip
    engine::TemplateRef PartisExplo;           // scene // explosion particles
    bool explotado = false;                    // = false // has exploded
    bool autoExplota = true;                   // = true // count down whenever enabled
    engine::Ref<Salud> misalud;                // found when enabled // the player's health

    void DetonarInmediato();  // explode now
    void Continua();          // take the player's health again

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

  private:
    engine::Sequence Cuenta();
    void ShowCount(bool padded);
    void Deactivate();
};

}  // namespace umbravox
