/*
 * Runs two separate sequences: a wheel count that frees the way once, and a crane session that
 * borrows the player's camera, controls and drop button and later gives them back. The session
 * starts in PanelGancho, which docks the player after a short delay, and ends with DejaGancho and
 * then LiberaGancho. In between, CogeCaja stores the hooked box in `boxEnPinza` and AbrePinza
 * frees it and empties the handle. Scene objects and managers are looked up at each use, and a
 * missing one skips only its own step.
 */
#include "puzzles/PuzzVagon4.h"

#include <string>

#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/ObjectPool.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/CamController.h"
#include "player/TouchActions.h"
#include "puzzles/CameraHold.h"
#include "puzzles/CtrlGancho.h"
#include "puzzles/LinkedPart.h"
#include "services/AdsGestion.h"
#include "services/CustomAnalytics.h"
#include "settings/MenuHUD.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

namespace umbravox {

namespace {
constexpr const char* kCaller = "PuzzVagon4";

// Null when no game manager is registered; RotaRueda passes that on to LinkedPart and skips the
// analytics call if no component comes back.
engine::Object* CoreObject() {
    GameGestor* gg = GameGestor::Instance.TryGet();
    return gg != nullptr ? &gg->object() : nullptr;
}

UIEffects* BlackCover() {
    MenuHUD* menu = MenuHUD::Instance.TryGet();
    return menu != nullptr ? menu->FadeBackBlack.TryGet() : nullptr;
}
}  // namespace

void PuzzVagon4::OnEnable() {
    mGesCasa = GestorVagon::instance;
}

void PuzzVagon4::OnStart() {
    InvokeCall("StartLinks", kStartDelay, [this] { StartLinks(); });
}

void PuzzVagon4::StartLinks() {
    if (OrvHud* hud = OrvHud::Instance.TryGet())
        if (auto* touch = hud->object().GetComponent<TouchActions>()) mBtnSoltar = touch->dropBox;
    // Without a HUD, or without TouchActions on it, `mBtnSoltar` keeps the value it had; an empty
    // one gets no listener, and SetDropButton skips it too.
    if (mBtnSoltar) widget::AddClickListener(mBtnSoltar, [this] { AbrePinza(); });
    if (chapterAtStart) DaLlaves();
}

void PuzzVagon4::DaLlaves() {
    AdsGestion* ads = AdsGestion::OfSession();
    if (ads == nullptr) return;
    ads->Capitulo(4);
    ads->palanca = crowbar;
    ads->metal1 = metal1;
    ads->metal2 = metal2;
    ads->metal3 = metal3;
    ads->metal4 = metal4;
}

// [SECTION] Wheels

void PuzzVagon4::RotaRueda() {
    ++puertaRota;
    if (puertaRota >= kWheels && !finRuedas) {
        // Once: a later wheel or the shortcut must not replay the cutscene or resend the analytics event.
        finRuedas = true;
        for (const auto& block : bloqueRueda)
            if (engine::Object* o = block.TryGet()) world().Destroy(o);
        if (engine::Object* floor = FloorFijo.TryGet()) floor->SetActive(true);
        if (ObjectPool* pool = ObjectPool::SharedInstance.TryGet()) pool->StopFloor();
        // With `finRuedas` already set, a listener that calls RotaRueda again can't enter this
        // block a second time.
        onFinRuedas.Invoke();
        if (GestorVagon* flow = mGesCasa.TryGet(); flow != nullptr && cinematicaRuedas >= 0)
            flow->PlayCutscene(cinematicaRuedas);
        if (auto* analytics = LinkedPart<CustomAnalytics>(CoreObject(), kCaller, "the game manager"))
            analytics->Lv1Done(4);
    }
    // The count keeps growing past the fourth wheel, so the text uses a capped copy: a fifth call
    // has `puertaRota` 5 and still shows 4/4.
    const int shown = puertaRota < kWheels ? puertaRota : kWheels;
    if (GameGestor* gg = GameGestor::Instance.TryGet())
        gg->SacaTextoLimpio(widget::Localize(world(), "mshWhelBro") + std::to_string(shown) + "/4");
}

void PuzzVagon4::FinRuedas() {
    // Stops one short so that RotaRueda adds the last wheel and runs the finish by its usual path:
    // 1 becomes 3, then 4. A count of 4 or more is left alone, because lowering it would lose
    // wheels already counted.
    if (puertaRota < kWheels - 1) puertaRota = kWheels - 1;
    RotaRueda();
}

void PuzzVagon4::QuitaTapaRuedas() {
    for (const auto* cover : {&Tapa1, &Tapa2})
        if (engine::Object* o = cover->TryGet()) world().Destroy(o);
}

void PuzzVagon4::SubeColumna() {
    InvokeCall("SubeColumna", kColumnDelay, [this] {
        if (engine::Animator* column = Columna.TryGet()) column->Play("Loop");
    });
}

// [SECTION] Crane

void PuzzVagon4::DropHeld() {
    InteractionManagerScript* im = InteractionManagerScript::Instance.TryGet();
    if (im != nullptr && im->getHeldObject() != nullptr) im->DropToMaquinas();
}

void PuzzVagon4::SetSteering(bool on) {
    if (CtrlGancho* crane = mCtrlGancho.TryGet()) crane->SetEnabled(on);
}

void PuzzVagon4::SetDropButton(bool on) {
    // Label, image and button go together: a visible label on a dead button would mislead.
    if (mBtnSoltar) widget::Show(mBtnSoltar, on);
}

void PuzzVagon4::SetControlsShown(bool on) {
    if (GameGestor* gg = GameGestor::Instance.TryGet()) {
        gg->CVControlMenu(on);
        if (gg->CVMenu) widget::SetLayerEnabled(gg->CVMenu, on);
    }
}

void PuzzVagon4::PanelGancho() {
    DropHeld();
    if (UIEffects* cover = BlackCover()) cover->TotalBlack();
    SetSteering(true);
    if (OrvInteraccionActivar* panel = mBox.TryGet()) panel->RequiereItem(false);
    // Dock is the step that fades the black cover out again and switches on the panel collider, so
    // an early return added before this line would leave the screen covered.
    InvokeCall("Dock", kPanelDelay, [this] { Dock(); });
}

void PuzzVagon4::Dock() {
    if (UIEffects* cover = BlackCover()) cover->DoFadeOut();
    if (InteractionManagerScript* im = InteractionManagerScript::Instance.TryGet())
        im->DockForced(xcv.TryGet());
    // Replaces the whole local rotation with a 90 degree turn about x, so no earlier yaw or roll
    // is left in the camera's downward view.
    if (CamController* cam = CamController::instance.TryGet())
        cam->object().SetLocalRotation(glm::angleAxis(glm::radians(90.f), engine::Vec3(1.f, 0.f, 0.f)));
    if (engine::BoxCollider* box = mBoxGancho.TryGet()) box->SetEnabled(true);
}

void PuzzVagon4::TomaControlGancho() {
    // DejaGancho is the counterpart: the field of view goes to 70 degrees here and back to 60
    // there.
    HoldCamera(posCamGancho.TryGet(), engine::Vec3(0.f), {xt, yt, zt}, kCraneFov, false);
    InvokeCall("Pickup", kPickupDelay, [] { SetCameraPickup(true); });
}

// Takes the controls, the drop button and the steering away together while the hook goes down;
// ControlesGrua must follow to return all three. The box is only remembered here, neither parented
// nor made kinematic.
void PuzzVagon4::CogeCaja(engine::Object* cajita) {
    SetDropButton(false);
    boxEnPinza = cajita;
    SetControlsShown(false);
    SetSteering(false);
    if (engine::Animator* hook = mAnimGancho.TryGet()) hook->SetTrigger("Baja");
}

void PuzzVagon4::ControlesGrua() {
    SetControlsShown(true);
    SetDropButton(true);
    SetSteering(true);
}

// Also works with an empty hook: the animation plays and the button is hidden, but there is no box
// to free.
void PuzzVagon4::AbrePinza() {
    Suelta();
    if (engine::Object* box = boxEnPinza.TryGet()) {
        box->SetParent(nullptr, true);
        // A kinematic body ignores gravity, so the box would stay in the air after being
        // unparented if this were not cleared.
        if (auto* body = box->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    }
    // Forgets the box, so a later call can't unparent it again after it has been let go.
    boxEnPinza = nullptr;
}

void PuzzVagon4::Suelta() {
    SetControlsShown(true);
    if (engine::Animator* hook = mAnimGancho.TryGet()) hook->SetTrigger("Suelta");
    SetDropButton(false);
}

// Undoes the panel's item setting, the steering and the camera hold, but leaves the look frozen;
// LiberaGancho restores that separately.
void PuzzVagon4::DejaGancho() {
    if (OrvInteraccionActivar* panel = mBox.TryGet()) panel->RequiereItem(true);
    SetSteering(false);
    ReleaseCamera(kPlayerFov);
    DropHeld();
    SetDropButton(false);
}

void PuzzVagon4::LiberaGancho() {
    CamController* rig = CamController::instance.TryGet();
    if (rig == nullptr) return;
    // The dock clamped and froze the look; no seat gives it back here.
    rig->docked = false;
    rig->soloFollow = false;
    // During a jumpscare `canLook` stays as it is, so standing up doesn't hand the look back in
    // the middle of one.
    if (!rig->jumpscare) rig->canLook = true;
    // The view hung looking down from the carrier: he stands up looking level along his heading.
    engine::Object& view = rig->object();
    view.SetEulerAngles(engine::Vec3(0.f, view.EulerAngles().y, 0.f));
    rig->UpdateCameraToCurrentRotation();
}

}  // namespace umbravox
