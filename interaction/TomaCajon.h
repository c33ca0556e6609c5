#pragma once
// A drawer that slides out and back when its activatable raises AbreCajon, optionally closing by itself.
//
// - Ready 1 s after start, when it takes its closed and open positions; a request before that, or while it
//   slides, is ignored.
// - Each slide takes 0.6 s. An `automatico` drawer stays open `seconWait` s and then closes as a press
//   would (label, sound, state), so the next press opens it again.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace engine {
class BoxCollider;
}

namespace umbravox {

class OrvInteraccionActivar;

class TomaCajon : public engine::Component {
  public:
    static constexpr float kSetupDelay = 1.f;  // s after start
    static constexpr float kSlideTime = 0.6f;  // s

    std::string abreCajon;  // sound names (the first plays as it closes, the second as it opens)
    std::string cierraCajon;
    engine::Vec3 currentPos{0.f};    // m, local, where the slide starts
    engine::Vec3 Gotoposition{0.f};  // m, local, open
    engine::Vec3 backPosition{0.f};  // m, local, closed
    float destinoX = 0.3f;           // = 0.3 m each: the slide offset
    float destinoZ = 0.3f;
    float destinoY = 0.3f;
    bool abierto = false;        // = false
    bool ocupado = false;        // = false // a slide or the automatic wait runs
    bool automatico = false;     // = false // closes by itself
    float seconWait = 2.f;       // = 2 s open before closing by itself
    std::string abrir = "open";  // label keys
    std::string cerrar = "close";
    engine::Ref<engine::BoxCollider> miBox;        // own, at set-up
    engine::Ref<OrvInteraccionActivar> miInterac;  // own, at set-up

    void AbreCajon();

  protected:
    void OnStart() override;

  private:
    void Setup();
    void BeginSlide(bool opening);
    engine::Sequence Sliding(bool opening);
    engine::Sequence SlideTo(engine::Vec3 destination);

    bool ready_ = false;  // set-up done
};

}  // namespace umbravox
