#pragma once
// The scene's starter of short forced looks (GameGestor.myCutScene): puzzles and scene events ask it to
// turn the camera toward an object, and it lets that happen once per scene, whichever call comes first.
//
// - startMyCutscene: the look alone, for the given seconds.
// - CutsceneRuidoso: a 2 s look at something that made a noise; controls and hint line are taken away
//   first, and the caller gives control back itself (GameGestor.SecureEndTuto).
// - Both use focus factor 5 and a 0.25 s delay; an empty object is logged and nothing is marked played.

#include "platform/core/Component.h"

namespace engine {
class Object;
}

namespace umbravox {

class ForceLookMe;

class GestorCutScn : public engine::Component {
  public:
    static constexpr float kFocusFactor = 5.f;  // per second
    static constexpr float kDelay = 0.25f;      // s before the camera starts turning
    static constexpr float kNoiseGaze = 2.f;    // s of CutsceneRuidoso's look

    bool cutsceneHasPlayed = false;  // = false // a forced look already played in this scene

    void startMyCutscene(ForceLookMe* lookMe, float duracion);
    void CutsceneRuidoso(ForceLookMe* lookMe);
    void CutsceneRuidoso(engine::Object* lookAt);  // (scene) the ForceLookMe on `lookAt`

  private:
    // False (after logging) when the look cannot start; marks it played otherwise.
    bool Claim(const ForceLookMe* lookMe, const char* operation);
    void Start(ForceLookMe& lookMe, float duracion);
};

}  // namespace umbravox
