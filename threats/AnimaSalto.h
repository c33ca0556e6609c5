#pragma once
// The camera's scripted jumps: through the hatch into the kitchen (Cocina1, back out with Cocina2) and down
// into the basement (Sotano), and the waking-up shot (AnimSotano).
//
// - A scene component beside the legacy clip player that times the rig's shots; the rig is `camController`,
//   or the registered rig when that is empty, taken once before the first frame. Scene events start the
//   jumps; each clip ("mcocina", "mcocina2", "msotano", "Despertar") calls EndAnima at its end, which gives
//   look and interaction back.
// - A jump: the boss forgets the player, interaction pauses, look input goes off, the player's body is put
//   at the jump's end point at once; 0.1 s later the rig flies for `waitTime` to the start point (position
//   and rotation), lands exactly, and the next frame plays the jump's clip.
// - A jump point left empty is a missing reference: logged, and that jump does not run.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animation;
class Object;
}  // namespace engine

namespace umbravox {

class CamController;

class AnimaSalto : public engine::Component {
  public:
    static constexpr float kFlightDelay = 0.1f;  // s from the jump to the rig's flight

    engine::Ref<CamController> camController;  // scene // the rig; empty: the registered rig
    engine::Ref<engine::Animation> animacion;  // the clip player on this object, taken before the first frame
    engine::Ref<engine::Object> posIniCocina;  // scene // where the rig flies for the hatch jump
    engine::Ref<engine::Object> posEndCocina;  // scene // where the body lands
    engine::Ref<engine::Object> posIniCocina2;  // scene // the way back out
    engine::Ref<engine::Object> posEndCocina2;  // scene
    engine::Ref<engine::Object> pIniSotano;     // scene // the basement jump
    engine::Ref<engine::Object> pEndSotano;     // scene
    float elapsedTime = 0.f;                    // s into the current flight
    float waitTime = 1.f;                       // = 1 // s the flight takes

    void OnStart() override;

    void Cocina1();     // into the kitchen: the player's enCocina set
    void Cocina2();     // out of it: enCocina cleared
    void Sotano();      // into the basement
    void AnimSotano();  // the waking-up shot "Despertar"
    void EndAnima();    // the end of every clip: look and interaction back

  private:
    void Jump(engine::Object& start, engine::Object& end, std::string clip);
    engine::Sequence Flight(engine::Ref<engine::Object> start, std::string clip);
};

}  // namespace umbravox
