/*
 * Closes a door by polling distances and blinks its colour, both on named timers. Enabling
 * schedules the gathering of characters, NowCheckDoor starts the repeating check over them, and a
 * check that finds one too far ends in CloseDoor. Blinking follows visibility and alternates
 * between black and a stored base colour, which DoorOnOff replaces when the lock state changes.
 */
#include "interaction/CheckDoor.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "core/OrvPlayer.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace umbravox {

namespace {
// Timer names: they let the checks and the blinking be cancelled separately.
constexpr const char* kChecks = "CheckNpcs";
constexpr const char* kBlink = "Blink";
constexpr const char* kColor = "_Color";
}  // namespace

void CheckDoor::OnEnable() {
    InvokeCall("TrackCharacters", kTrackDelay, [this] { TrackCharacters(); });
}

void CheckDoor::TrackCharacters() {
    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) AddNpc(&player->object());
    if (GestorIA* director = GestorIA::Instance.TryGet())
        for (const auto* enemy :
             {&director->bossController, &director->capiController, &director->viceController})
            if (StateController* controller = enemy->TryGet()) AddNpc(&controller->object());
    // Has to precede StartBlink, whose first step paints the renderer black; the base colour would
    // otherwise be lost.
    if (engine::Renderer* mesh = _mesh.TryGet()) originalMaterial = mesh->GetColor(kColor);
    if (isVisible) StartBlink();
    if (closeMe) Cerrado(true);
}

void CheckDoor::AddNpc(engine::Object* character) {
    if (character == nullptr) return;
    // Every enable adds the cast again; a character is tracked once.
    const bool known =
        std::any_of(npcs.begin(), npcs.end(),
                    [character](const engine::Ref<engine::Object>& n) { return n.TryGet() == character; });
    // Entries whose object is gone read as null and so never equal the character being added.
    if (!known) npcs.emplace_back(character);
}

void CheckDoor::NowCheckDoor() {
    // Cancelling first keeps a single repeating check; a new call also moves the next check to 2 s
    // from now.
    CancelInvoke(kChecks);
    InvokeCall(
        kChecks, kCheckPeriod, [this] { CheckNpcs(); }, kCheckPeriod);
}

void CheckDoor::CheckNpcs() {
    const engine::Object& door = thisDoor ? *thisDoor : object();
    for (const engine::Ref<engine::Object>& npc : npcs) {
        const engine::Object* character = npc.TryGet();
        if (character == nullptr) continue;
        // A distance equal to distancia still counts as near. Returning leaves the timer running,
        // so the next check comes 2 s later.
        if (glm::distance(character->Position(), door.Position()) <= distancia) return;
        CloseDoor();
    }
}

void CheckDoor::CloseDoor() {
    // Without a name this also drops a pending TrackCharacters. The blinking stays off until
    // StartBlink is called again, for example when the door comes back on screen.
    CancelInvoke();
    // The blink may have stopped on its black half.
    blackShown_ = false;
    SetColor(originalMaterial);
    engine::Animator* animator = anim ? anim.TryGet() : GetComponent<engine::Animator>();
    if (animator == nullptr) {
        engine::Log::Warning("CheckDoor: " + object().name() + " has no animator to close");
        return;
    }
    // A trigger stays set until a transition uses it, so a leftover "Open" could open the door
    // again after it closes.
    animator->ResetTrigger("Open");
    animator->SetTrigger("Close");
}

void CheckDoor::DoorOnOff(bool open) {
    const engine::Color& color = open ? doorOpen : doorClose;
    if (engine::Renderer* mesh = _mesh.TryGet()) mesh->SetColor(kColor, color);
    if (OrvInteraccionActivar* guard = doorReq.TryGet()) guard->RequiereItem(!open);
    Cerrado(!open);
    // The blink returns to this colour, so without the update it would bring back the previous
    // lock state's colour.
    originalMaterial = color;
}

void CheckDoor::Cerrado(bool closed) {
    if (engine::Object* red = meshRojo.TryGet()) red->SetActive(closed);
    if (engine::Object* green = meshVerde.TryGet()) green->SetActive(!closed);
}

void CheckDoor::StartBlink() {
    // Two running timers would both flip the same flag and upset the rhythm, so the old one goes
    // first.
    CancelInvoke(kBlink);
    blackShown_ = false;  // each run starts on the black half
    // The first call comes without delay: black at 0 s, base colour at 0.5 s, black at 1 s with
    // the default interval.
    InvokeCall(
        kBlink, 0.f, [this] { Blink(); }, blinkInterval);
}

void CheckDoor::StopBlink() {
    CancelInvoke(kBlink);
    blackShown_ = false;
    SetColor(originalMaterial);
}

void CheckDoor::Blink() {
    blackShown_ = !blackShown_;
    SetColor(blackShown_ ? blackMaterial : originalMaterial);
}

void CheckDoor::SetColor(const engine::Color& color) {
    if (engine::Renderer* mesh = _mesh.TryGet()) mesh->SetColor(kColor, color);
}

void CheckDoor::OnBecameVisible() {
    // Kept as well as acted on, because TrackCharacters reads it to decide whether to start
    // blinking.
    isVisible = true;
    StartBlink();
}

void CheckDoor::OnBecameInvisible() {
    isVisible = false;
    StopBlink();
}

}  // namespace umbravox
