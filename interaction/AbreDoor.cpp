/*
 * Runs a door as two timed sequences, one per direction, chosen by whether it counts as open.
 * OpenDoor starts them, and the busy flag they hold until they finish keeps a second one from
 * starting on top. The angle from the closed pose is the state they share: each swing starts from
 * the last angle set. Label, collider, navigation obstacle and occlusion portal are brought into
 * line with the open flag when a sequence ends.
 */
#include "interaction/AbreDoor.h"

#include <glm/geometric.hpp>

#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "core/GameGestor.h"
#include "interaction/BaseInteraccion.h"
#include "interaction/InteractionHelpers.h"
#include "interaction/SoundOut.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/OcclusionPortal.h"
#include "settings/PrefKeys.h"

namespace umbravox {

namespace {
constexpr const char* kSwing = "Swing";
}

void AbreDoor::OnStart() {
    if (havePortal) {
        portal = GetComponent<engine::OcclusionPortal>();
        if (!portal)
            engine::Log::Warning("AbreDoor: '" + object().name() + "' has no occlusion portal to open");
    }
    miBox = GetComponent<engine::BoxCollider>();
    miString = GetComponent<BaseInteraccion>();
    // Every later angle is applied to this rotation, so the object has to stand in its closed pose
    // when it starts.
    backPosition = object().localRotation();
    capitulo = pref::Get(world(), pref::chapterGame);
    UpdatePortal();  // a door that starts shut hides what lies behind it
}

void AbreDoor::OpenDoor(bool autoClose) {
    if (!esDoor) {
        engine::Log::Info("capitulo" + std::to_string(capitulo) + "es door" + (esDoor ? "True" : "False") +
                          "ocupado" + (ocupado ? "True" : "False"));
        if (GameGestor* gestor = GameGestor::Instance.TryGet()) gestor->SacaTexto("misionFuture");
        return;
    }
    // Stored before the busy check, so even a dropped request counts: OpenDoor(false) during the
    // hold of an OpenDoor(true) leaves the door standing open.
    closeAgain = autoClose;
    if (ocupado) return;
    if (object().activeInHierarchy()) StartSequence(abierto ? Closing() : Opening(), kSwing);
    UpdateCarving();
    UpdatePortal();
}

float AbreDoor::OpeningYaw() const {
    bool behind = false;
    GestorIA* director = GestorIA::Instance.TryGet();
    StateController* boss = director != nullptr ? director->bossController.TryGet() : nullptr;
    if (boss == nullptr) {
        engine::Log::Warning("AbreDoor: no main enemy in the level; " + object().name() +
                             " opens as if it stood in front");
    } else {
        // The sign tells the side. With forward (0, 0, 1) and the enemy 3 m along -z the product
        // is -3, so it is behind and the yaw is +90; in front it is -90. Zero, exactly beside the
        // door, counts as in front.
        behind = glm::dot(object().Forward(), boss->object().Position() - object().Position()) < 0.f;
    }
    const float yaw = lateral ? 180.f : 90.f;
    return behind ? yaw : -yaw;
}

engine::Sequence AbreDoor::Opening() {
    // Turned by angle rather than interpolated rotations: a half turn has no shortest way round.
    const float yaw = OpeningYaw();
    const float fromYaw = swungYaw_;
    SetLabel(abrir);
    PlaySoundAt(world(), abrePuerta, object());
    abierto = true;
    ocupado = true;
    for (float t = 0.f; t < kSwingTime; t += world().time().deltaTime) {
        // Repeated each frame, so a collider switched on by something else in mid-swing goes off
        // again.
        SetColliderEnabled(false);
        const float k = t / kSwingTime;
        // Linear from the starting angle: from 0 to -90, at t = 0.3 s k is 0.5 and the yaw -45.
        SetYaw(fromYaw + (yaw - fromYaw) * k);
        co_await engine::NextFrame();
    }
    // The loop ends before k is set to 1, so the exact end angle is set here.
    SetYaw(yaw);
    co_await engine::NextFrame();
    co_await engine::Wait(kHoldTime);
    // The open flag is tested again because SoloCierra may have shut the door during the hold; a
    // closing swing would then have nothing to do.
    if (closeAgain && abierto) {
        // The busy flag stays set and the collider stays off across this hand-over, so no request
        // gets in between; Closing restores both at its end.
        StartSequence(Closing(), kSwing);
        co_return;
    }
    SetColliderEnabled(true);
    ocupado = false;
    SetLabel(abierto ? cerrar : abrir);
    UpdateCarving();
    UpdatePortal();
}

engine::Sequence AbreDoor::Closing() {
    PlaySoundAt(world(), cierraDoor, object());
    ocupado = true;
    // Back the way it came, so a lateral door never sweeps the far side.
    const float fromYaw = swungYaw_;
    for (float t = 0.f; t < kSwingTime; t += world().time().deltaTime) {
        SetColliderEnabled(false);
        SetYaw(fromYaw * (1.f - t / kSwingTime));
        co_await engine::NextFrame();
    }
    SetYaw(0.f);
    co_await engine::NextFrame();
    SetColliderEnabled(true);
    ocupado = false;
    // Cleared only now, after the swing, so the portal and the carving stay open while there is
    // still a gap.
    abierto = false;
    SetLabel(abrir);
    UpdateCarving();
    UpdatePortal();
}

void AbreDoor::SoloCierra() {
    abierto = false;
    SetYaw(0.f);
    SetLabel(abrir);
}

// Sets an absolute angle on top of the closed rotation instead of adding to the current one, so
// rounding errors do not build up over many swings.
void AbreDoor::SetYaw(float degrees) {
    swungYaw_ = degrees;
    object().SetLocalRotation(backPosition * engine::math::AngleAxis(degrees, engine::math::Up()));
}

void AbreDoor::SetLabel(const std::string& key) {
    // Writes the field directly, since wsetInteractionString leaves the label as it is.
    if (BaseInteraccion* label = miString.TryGet()) label->interactionString = Localize(world(), key);
}

void AbreDoor::UpdateCarving() {
    if (!canCarve) return;
    if (engine::NavMeshObstacle* obstacle = obs.TryGet()) {
        obstacle->carving = abierto;
    }
}

void AbreDoor::UpdatePortal() {
    if (!havePortal) return;
    if (engine::OcclusionPortal* p = portal.TryGet()) p->open = abierto;
}

void AbreDoor::SetColliderEnabled(bool on) {
    if (engine::BoxCollider* box = miBox.TryGet()) box->SetEnabled(on);
}

}  // namespace umbravox
