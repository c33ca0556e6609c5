#pragma once
// The player's death and knock-out sequences. The player has no hit points: a threat kills at once or is
// survived.
//
// - Sits on the player object beside ControlPlayer. Each sequence takes control away, plays its screen and
//   sound effects on scaled time, and at the end hands over to the game manager's death rule (Muerto),
//   except electrocution, which wakes the player at the start point without counting an attempt.
// - `muriendo` guards MueroRestart and DeadLord against a second start; the boss reads it. The game manager
//   clears it when an attempt starts or resumes.
// - A sequence already running ignores a second start of itself.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace umbravox {

class ControlPlayer;

class Salud : public engine::Component {
  public:
    bool muriendo = false;                // a death sequence of this component is running
    engine::Ref<ControlPlayer> mCtrlPla;  // the controller on this object, taken when enabled

    void MueroRestart();  // plain death (scene events)
    void DeadLord();      // death by the boss's blow (boss fight scene events)
    void QuitaRigid();    // blow effects, then SecuenciaAtaque
    void Electrocuta();   // knock-out on a "Finish" surface (player controller)
    void MuertoSpiral();  // death by hypnosis (player controller)

    void OnEnable() override;

    // The closing of a blow: black cover at 1.1 s, the death rule (Muerto) at 2.3 s, over 1 s later. Also
    // the end of the boss's capture (CustomLord), which runs it inside its own.
    engine::Sequence SecuenciaAtaque();

  private:
    engine::Sequence MueroRestartSequence();
    engine::Sequence ElectrocutaSequence();
    engine::Sequence MuertoSpiralSequence();
};

}  // namespace umbravox
