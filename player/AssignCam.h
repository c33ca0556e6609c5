#pragma once
// The glue on each cinematic: binds the cinematic's camera tracks to the camera rig's blending component and
// turns timeline signals into calls (subtitles, fades, end of the cinematic).
//
// - 0.1 s after the cinematic is enabled, every track named kCameraTrack of its Director is bound to the
//   object of the rig's CameraBlend, so the cinematic drives the rig's camera.
// - Subtitles are hint keys built from a stem and a counter that grows with each line.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class CameraBlend;
class Director;
}  // namespace engine

namespace umbravox {

class AssignCam : public engine::Component {
  public:
    static constexpr const char* kCameraTrack = "Camera Track";  // tracks that drive the rig's camera

    engine::Ref<engine::CameraBlend> mBrain;  // the rig's camera blending, taken 0.1 s after enabling
    engine::Ref<engine::Director> mDirector;  // this cinematic's player, taken with it
    int numer = 0;                            // next intro line
    int gvnumer = 1;                          // next game-over line
    int numberEnd = 0;                        // next good-ending line

    void FinVideo();       // the cinematic is over
    void PonFade();        // the flow's fade in
    void QuitaFade();      // the flow's fade out
    void FrasesIntro();    // "Cutscene/introQM" + numer
    void FraseGameOver();  // "Cutscene/endqm7" + gvnumer
    void FrasesGoodEnd();  // "Cutscene/endGoodqm7" + numberEnd
    void SendhintHari(const std::string& key);

    void OnEnable() override;

  private:
    void BindCameraTracks();
};

}  // namespace umbravox
