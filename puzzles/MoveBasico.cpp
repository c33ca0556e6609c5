/*
 * Moves the player's camera between the guide, the crane view and the player's own control.
 * EnganceCamara starts the docking, and its later steps, Ajusta and EnableControles, run on timers
 * that DesacoplaCamara has to cancel. RotandoZ and RotandoX choose a side position, Slide stores
 * it as a target with a time, and OnUpdate moves the camera until that time is used up and busy
 * clears.
 */
#include "puzzles/MoveBasico.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/CamControlFactory.h"
#include "player/CamController.h"
#include "puzzles/CameraHold.h"
#include "puzzles/PuzzVagon2.h"

namespace umbravox {

namespace {
constexpr float kRailFov = 120.f;   // degrees
constexpr float kCraneFov = 90.f;   // degrees
constexpr float kPlayerFov = 60.f;  // degrees

engine::Object* Camera() {
    CamController* cam = CamController::instance.TryGet();
    return cam != nullptr ? &cam->object() : nullptr;
}
}  // namespace

void MoveBasico::ShowControls(bool on) {
    if (engine::Object* controls = cvMoveCam.TryGet()) controls->SetActive(on);
}

void MoveBasico::EnganceCamara(bool estado) {
    if (GameGestor* gg = GameGestor::Instance.TryGet()) {
        gg->CVControlMenu(false);
        gg->SacaTexto("m2stepinfo");
    }
    HoldCamera(CamaraGuia.TryGet(), engine::Vec3(0.f), {90.f, -180.f, -180.f}, kRailFov, estado);
    if (CamControlFactory* factory = mCamCtrl.TryGet()) {
        factory->Acople();
        factory->disabled = estado;
    }
    // Both delays count from this call, so EnableControles comes 4.0 s after Ajusta.
    InvokeCall("Ajusta", kAdjustDelay, [this] { Ajusta(); });
    Invoke("EnableControles", kControlsDelay);
}

void MoveBasico::Ajusta() {
    if (PuzzVagon2* wagon = puzVg2.TryGet()) wagon->AvanzaPaso();
    if (engine::Object* guide = CamaraGuia.TryGet()) guide->SetEulerAngles({0.f, -90.f, 0.f});
    if (engine::Object* cam = Camera()) {
        // The pose is local, so it means a few centimetres off the guide only while the camera
        // hangs from it.
        cam->SetLocalEulerAngles({90.f, 0.f, 0.f});
        cam->SetLocalPosition({-0.033f, 0.06f, 0.045f});
    }
}

void MoveBasico::EnableControles() {
    usandoCamFactory = true;
    if (CamControlFactory* factory = mCamCtrl.TryGet()) factory->usandoCamFactory = true;
    ShowControls(true);
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->CVControlMenu(true);
    if (InteractionManagerScript* im = InteractionManagerScript::Instance.TryGet()) im->busyDocking = false;
}

void MoveBasico::DisableControl() {
    ShowControls(false);
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->CVControlMenu(false);
}

void MoveBasico::EngancheGrua() {
    ShowControls(true);
    if (CamControlFactory* factory = mCamCtrl.TryGet()) factory->disabled = true;
    HoldCamera(GruaTransform.TryGet(), engine::Vec3(0.f), {90.f, 0.f, 0.f}, kCraneFov, false);
}

void MoveBasico::DesacoplaCamara() {
    // Left early, the guide's adjustment would pull the freed camera to the world's origin and the
    // controls would come up over the walk.
    CancelInvoke("Ajusta");
    CancelInvoke("EnableControles");
    usandoCamFactory = false;
    if (CamControlFactory* factory = mCamCtrl.TryGet()) {
        factory->usandoCamFactory = false;
        // Its hold button hides with the controls and never hears the release: the motor would run on.
        if (factory->movedown > 0.f) factory->Avanza(false);
        // The sign of movedown picks the button to let go, so at 0 neither call is made.
        if (factory->movedown < 0.f) factory->Retrocede(false);
    }
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->StopSound("12RobotMove");
    ReleaseCamera(kPlayerFov);
    ShowControls(false);
    if (engine::Object* cam = Camera())
        if (auto* own = cam->GetComponent<CamControlFactory>()) own->SetEnabled(false);
    if (CamController* cam = CamController::instance.TryGet()) cam->canLook = true;
}

void MoveBasico::RotandoZ(bool pressed) {
    // Releases are ignored. Both side flags start false, so the first press may go either way; a
    // flag is set as the slide begins, so it also covers the way there.
    if (!pressed || toLeft || busy) return;
    toLeft = true;
    toRight = false;
    Slide(positionToMoveTo.TryGet());
}

void MoveBasico::RotandoX(bool pressed) {
    if (!pressed || toRight || busy) return;
    toRight = true;
    toLeft = false;
    Slide(positionToMoveTo2.TryGet());
}

void MoveBasico::Slide(engine::Object* target) {
    busy = true;
    // With no target the camera slides to local x 0.
    slideTarget_ = target != nullptr ? target->localPosition().x : 0.f;
    slideLeft_ = kSlideTime;
}

void MoveBasico::OnUpdate() {
    if (!busy) return;
    engine::Object* cam = Camera();
    const float dt = world().time().deltaTime;
    slideLeft_ -= dt;
    if (cam == nullptr) {
        // The time runs out even without a camera, so busy cannot stay set and block both buttons.
        busy = slideLeft_ > 0.f;
        return;
    }
    engine::Vec3 p = cam->localPosition();
    // Each frame closes a share dt of the gap still left, so the slide starts fast and slows down.
    // At 60 frames a second about 63% of the way is covered gradually, and the last frame puts x
    // exactly on the target.
    p.x = slideLeft_ > 0.f ? p.x + (slideTarget_ - p.x) * std::min(dt, 1.f) : slideTarget_;
    cam->SetLocalPosition(p);
    if (slideLeft_ <= 0.f) busy = false;
}

}  // namespace umbravox
