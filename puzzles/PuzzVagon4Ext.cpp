/*
 * Moves the chapter on through scene changes and two counters, one for machines switched off and
 * one for joints welded. The public operations don't call one another, so their order comes from
 * the callers. Targets are looked up when an operation runs, and an empty one skips only its own
 * step.
 */
#include "puzzles/PuzzVagon4Ext.h"

#include <string>

#include "ai/StateController.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/OrvCore.h"
#include "core/OrvPlayer.h"
#include "core/PlayerStart.h"
#include "core/Widgets.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "puzzles/LinkedPart.h"

namespace umbravox {

namespace {
void Hint(const std::string& key) {
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->SacaTexto(key);
}

void Sound(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido(clip);
}
}  // namespace

void PuzzVagon4Ext::MotorRoto() {
    for (const auto* o : {&cuboBlocqueo, &worker1})
        if (engine::Object* gone = o->TryGet()) world().Destroy(gone);
}

void PuzzVagon4Ext::ApagaMaquinas() {
    ++maquiOff;
    Hint("lv5HintEngine");
    if (maquiOff < kMachines) return;
    Sound("PuzzOK");
    if (engine::Animator* door = mAnim.TryGet()) door->SetTrigger("Open");
    SoundManager* sound = SoundManager::Instance.TryGet();
    OrvPlayer* player = OrvPlayer::instance.TryGet();
    // The release sound is placed at the player, so it needs both the sound manager and a player;
    // the door opens without either.
    if (sound != nullptr && player != nullptr) sound->SoundSonido3D("Pressure_Release", &player->object());
}

void PuzzVagon4Ext::ActivaWorkersComer() {
    if (engine::Object* gone = worker2.TryGet()) world().Destroy(gone);
    Hint("lv5step1");
    if (engine::Object* torch = antorcha.TryGet()) torch->SetActive(true);
    if (engine::Object* gone = antorchaWorker.TryGet()) world().Destroy(gone);
    // This is a different worker from the one destroyed above: `worker` stays in the scene and is
    // sent to `posUno`.
    if (auto* eats = LinkedPart<StateController>(worker.TryGet(), "PuzzVagon4Ext", "worker"))
        eats->ToComer(posUno.TryGet());
}

void PuzzVagon4Ext::ActivaRuedas() {
    InvokeCall("ShowWheels", kWheelsDelay, [this] { ShowWheels(); });
    Hint("m4stepIntro");
    // The start point moves at once, without waiting for the wheels, which appear a second later.
    if (OrvCore* core = OrvCore::instance.TryGet())
        if (PlayerStart* start = core->puntoIni.TryGet()) start->MoveInit(kReloadPoint);
}

void PuzzVagon4Ext::ShowWheels() {
    for (const auto& wheel : ruedas)
        if (engine::Renderer* r = wheel.TryGet()) r->SetEnabled(true);
}

void PuzzVagon4Ext::QuemaGancho() {
    Sound("3soplete");
    // The guard stops the count at 4, so the text needs no cap. The fourth use goes from 3 to 4,
    // shows 4/4 and falls through to the finish; a fifth skips this block and goes straight there.
    if (uniones < kJoints) {
        ++uniones;
        Sound("10StopMotor");
        if (GameGestor* gg = GameGestor::Instance.TryGet())
            gg->SacaTextoLimpio(widget::Localize(world(), "mr4ok1") + " " + std::to_string(uniones) + "/4");
        if (uniones < kJoints) return;
    }
    Hint("m4step7");
    Sound("PuzzleOK");
    if (engine::Object* door = Door6.TryGet()) world().Destroy(door);
}

void PuzzVagon4Ext::AvisaWorker() {
    Hint("m4stepIntro");
}

}  // namespace umbravox
