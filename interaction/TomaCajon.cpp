/*
 * Slides a drawer between two local positions taken once at set-up. AbreCajon starts Sliding
 * towards the opposite of abierto; Sliding calls BeginSlide for the label, the sound and the busy
 * flag, then waits for SlideTo to move the object. Setup has to run first, since it fills both
 * positions and the label handle.
 */
#include "interaction/TomaCajon.h"

#include "interaction/InteractionHelpers.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/SoundOut.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace umbravox {

void TomaCajon::OnStart() {
    InvokeCall("Setup", kSetupDelay, [this] { Setup(); });
}

void TomaCajon::Setup() {
    miBox = GetComponent<engine::BoxCollider>();
    miInterac = GetComponent<OrvInteraccionActivar>();
    backPosition = object().localPosition();
    // With backPosition (1, 0, 0) and the default offsets, open is (1.3, 0.3, 0.3).
    Gotoposition = backPosition + engine::Vec3(destinoX, destinoY, destinoZ);
    if (OrvInteraccionActivar* label = miInterac.TryGet())
        label->interactionString = Localize(world(), abrir);
    ready_ = true;
}

void TomaCajon::AbreCajon() {
    if (!ready_ || ocupado) return;
    StartSequence(Sliding(!abierto));
}

void TomaCajon::BeginSlide(bool opening) {
    // The label offers what the next press does; each way has its own sound.
    if (OrvInteraccionActivar* label = miInterac.TryGet())
        label->interactionString = Localize(world(), opening ? cerrar : abrir);
    if (opening) {
        PlaySoundFlat(world(), cierraCajon);
    } else {
        PlaySoundFlat(world(), abreCajon);
    }
    ocupado = true;
}

engine::Sequence TomaCajon::Sliding(bool opening) {
    BeginSlide(opening);
    co_await SlideTo(opening ? Gotoposition : backPosition);
    co_await engine::NextFrame();
    abierto = opening;
    if (!opening || !automatico) {
        ocupado = false;
        co_return;
    }
    // ocupado stays set through this wait, so a press cannot start a second slide beside this
    // sequence.
    co_await engine::Wait(seconWait);
    BeginSlide(false);
    co_await SlideTo(backPosition);
    abierto = false;
    ocupado = false;
}

engine::Sequence TomaCajon::SlideTo(engine::Vec3 destination) {
    currentPos = object().localPosition();
    for (float t = 0.f; t < kSlideTime; t += world().time().deltaTime) {
        object().SetLocalPosition(glm::mix(currentPos, destination, engine::math::Clamp01(t / kSlideTime)));
        co_await engine::NextFrame();
    }
    // The loop stops short of the end: with 0.25 s frames its last step is at 0.5 of 0.6 s, so the
    // exact position is written here.
    object().SetLocalPosition(destination);
}

}  // namespace umbravox
