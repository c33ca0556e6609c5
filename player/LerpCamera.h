#pragma once
// The main menu camera's glides between its views.
//
// - At start the camera is put at `posPlay`. Each glide moves it, after each frame, from where it was toward
//   a view over `tiempo` seconds (position in a straight line, rotation by spherical interpolation), then
//   snaps it onto the glide's final view, which may differ from the one it glided toward.
// - A new glide replaces the one running.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace umbravox {

class LerpCamera : public engine::Component {
  public:
    engine::Ref<engine::Object> posSettings;   // glide target of the settings view
    engine::Ref<engine::Object> posSettings2;  // where the settings glide ends
    engine::Ref<engine::Object> posPlay;       // the play view, start and end of its glide
    engine::Ref<engine::Object> posMision;     // glide target of the mission view
    engine::Ref<engine::Object> posMision2;    // where the mission glide ends
    float tiempo = 1.f;                        // s per glide

    void LerpToPlay();
    void LerpToSettings();
    void LerpToMision();
    void MoveToPosition(engine::Object* target, float time, engine::Object* final);

    void OnStart() override;

  private:
    engine::Sequence Glide(engine::Ref<engine::Object> target, float time, engine::Ref<engine::Object> final);
};

}  // namespace umbravox
