/*
 * Runs a charge's countdown as a named sequence and turns its end into an explosion. Enabling the
 * object restores the box and starts the sequence, which redraws the label and ticks until the
 * count runs out, then calls the same detonation method that can also be called from outside.
 * Detonating stops that sequence and schedules the deferred call that deactivates the object.
 */
#include "core/GestorTimming.h"

#include "core/OrvPlayer.h"
#include "core/Widgets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "player/Salud.h"

namespace umbravox {

namespace {
constexpr const char* kCountdown = "Cuenta";
constexpr const char* kSwitchOffCall = "Apaga";
constexpr int kDefaultLayer = 0;
}  // namespace

void GestorTimming::OnCreate() {
    miRigi = GetComponent<engine::Rigidbody>();
    miMesh = GetComponent<engine::Renderer>();
    mSource = GetComponent<engine::AudioSource>();
    for (int i = 0; i < object().ChildCount(); ++i) {
        engine::Object* child = object().Child(i);
        if (child->GetComponent<engine::Text>() != nullptr) {
            miContador = child;
            break;
        }
    }
    // Taken before any blast has enlarged the box, so OnEnable can undo the growth and it doesn't
    // build up from one use to the next.
    if (engine::BoxCollider* box = miBox.TryGet()) miSize = box->size;
}

void GestorTimming::OnEnable() {
    if (engine::BoxCollider* box = miBox.TryGet()) box->size = miSize;
    Continua();
    object().SetTag("Untagged");
    if (autoExplota) {
        // Stopping first leaves one countdown under this name; two would both decrement `contador`
        // and halve the time.
        StopSequence(kCountdown);
        StartSequence(Cuenta(), kCountdown);
    }
}

void GestorTimming::OnStart() {
    ShowCount(false);
}

void GestorTimming::Continua() {
    misalud = OrvPlayer::instance ? OrvPlayer::instance->GetComponent<Salud>() : nullptr;
}

void GestorTimming::ShowCount(bool padded) {
    // With 9 left, the padded form gives "00:09" and the unpadded one "00:9"; 12 gives "00:12"
    // either way.
    const std::string digits = std::to_string(contador);
    widget::SetText(miContador, (padded && contador <= 9 ? "00:0" : "00:") + digits);
}

engine::Sequence GestorTimming::Cuenta() {
    ShowCount(false);
    co_await engine::Wait(kTick);
    for (;;) {
        // The count drops before it is tested, so zero is displayed for a full tick. Starting from
        // 3, the label shows 00:3, 00:02, 00:01, 00:00 and the blast comes 4 s after the start.
        --contador;
        ShowCount(true);
        mSource->PlayOneShot(clock);
        co_await engine::Wait(kTick);
        if (contador <= 0) break;
    }
    // Kept as the last statement because DetonarInmediato stops the sequence of this name, which
    // is the one running here.
    DetonarInmediato();
}

void GestorTimming::DetonarInmediato() {
    // Set off by hand during a countdown: the countdown must not explode the charge a second time.
    StopSequence(kCountdown);
    explotado = true;
    object().SetLayer(kDefaultLayer);
    object().SetTag("Dinamita");
    mSource->PlayOneShot(explosion);
    if (PartisExplo)
        (void)world().Instantiate(PartisExplo, object().Position(), engine::Quat(1.f, 0.f, 0.f, 0.f));
    else
        engine::Log::Warning("GestorTimming: '" + object().name() + "' has no template in 'PartisExplo'");
    miMesh->SetEnabled(false);
    widget::SetText(miContador, "");
    miBox->size += engine::Vec3(kBoxGrowth);
    // A repeated detonation restarts the 1.2 s delay instead of leaving an earlier switch-off
    // pending.
    CancelInvoke(kSwitchOffCall);
    InvokeCall(kSwitchOffCall, kSwitchOff, [this] { Deactivate(); });
}

void GestorTimming::Deactivate() {
    object().SetActive(false);
}

}  // namespace umbravox
