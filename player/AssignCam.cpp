/*
 * Serves a cinematic: shortly after being enabled it hands the rig's camera to the Director's
 * camera tracks, and its other methods pass timeline signals on to the object Links finds for the
 * world. The subtitle counters live in the component and only count up here.
 */
#include "player/AssignCam.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/timeline/CameraBlend.h"
#include "platform/timeline/Director.h"
#include "player/CamController.h"
#include "player/PlayerLinks.h"

namespace umbravox {

namespace {
constexpr float kBindDelay = 0.1f;  // s after enabling
}  // namespace

void AssignCam::OnEnable() {
    InvokeCall("BindCameraTracks", kBindDelay, [this] { BindCameraTracks(); });
}

void AssignCam::BindCameraTracks() {
    // The rig is dereferenced unchecked, so a CamController must have registered itself before the
    // delay runs out.
    mBrain = CamController::instance->object().GetComponentInChildren<engine::CameraBlend>(true);
    mDirector = GetComponent<engine::Director>();
    engine::Director& director = *mDirector;
    engine::Object& rigCamera = mBrain->object();
    for (const std::string& track : director.TrackNames())
        if (track == kCameraTrack) director.SetBinding(track, &rigCamera);
}

void AssignCam::FinVideo() {
    Links(world()).ComunFinCinematic();
}

void AssignCam::PonFade() {
    Links(world()).PongoFade();
}

void AssignCam::QuitaFade() {
    Links(world()).QuitaFade();
}

void AssignCam::FrasesIntro() {
    // The counter is used before it grows: the first call sends "Cutscene/introQM0", the second
    // "Cutscene/introQM1".
    Links(world()).SacaTexto("Cutscene/introQM" + std::to_string(numer++));
}

void AssignCam::FraseGameOver() {
    // Counting starts at 1, so the first key ends in "qm71".
    Links(world()).SacaTexto("Cutscene/endqm7" + std::to_string(gvnumer++));
}

void AssignCam::FrasesGoodEnd() {
    Links(world()).SacaTexto("Cutscene/endGoodqm7" + std::to_string(numberEnd++));
}

void AssignCam::SendhintHari(const std::string& key) {
    Links(world()).AbreDialogo(key);
}

}  // namespace umbravox
