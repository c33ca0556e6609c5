/*
 * Passes the boss to the session's game manager and holds the arena's triggers back until the
 * final fight. OnStart begins a hand-over that reschedules itself by name until a manager is
 * registered, and both trigger entry points ask FightBegun before they act. Arming takes two
 * steps: the gun is added at once and equipped after a delay.
 */
#include "threats/LordArena.h"

#include "ai/GestorIA.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "threats/Disparando.h"

namespace umbravox {

namespace {
constexpr const char* kFirePoint = "FirePoint";
}  // namespace

void LordArena::OnStart() {
    HandOverLord();
}

void LordArena::HandOverLord() {
    GameGestor* manager = GameGestor::Instance.TryGet();
    if (manager == nullptr) {
        // The manager registers 0.25 s into the session; level content loaded sooner waits for it.
        Invoke("HandOverLord", kHandOverRetry);
        return;
    }
    // A boss the manager already holds is kept, so a repeated hand-over changes nothing.
    if (!manager->myLord) manager->myLord = lord.Get();
}

bool LordArena::FightBegun() {
    const GestorIA* director = GestorIA::Instance.TryGet();
    return director != nullptr && director->finalFight;
}

void LordArena::EquipaArma() {
    if (!FightBegun()) return;
    engine::Object& player = OrvPlayer::instance->object();
    if (player.GetComponent<Disparando>() == nullptr) {
        engine::Object* muzzle = player.FindChild(kFirePoint);
        // A fire point the player already has is reused where it stands; only a new one gets his
        // layer and the offset.
        if (muzzle == nullptr) {
            muzzle = &world().CreateObject(kFirePoint, &player);
            muzzle->SetLayer(player.layer());
            muzzle->SetLocalPosition(firePointOffset);
        }
        auto* gun = player.AddComponent<Disparando>();
        gun->municion = municion;
        gun->reloImg = reloImg;
        gun->shootImg = shootImg;
        gun->firePoint = muzzle;
    }
    // Walking in again within 1.1 s restarts the wait instead of queuing a second equip.
    CancelInvoke("Equipa");
    Invoke("Equipa", kEquipDelay);
}

void LordArena::Equipa() {
    if (auto* gun = OrvPlayer::instance->GetComponent<Disparando>()) gun->Equipados(true);
}

void LordArena::Enciende(engine::Object* target) {
    if (!FightBegun() || encendido) return;
    // Tested before `encendido` is set, so a call without an object throws and leaves the single
    // switching-on unspent.
    if (target == nullptr) throw engine::MissingReference("Enciende's object", false);
    encendido = true;
    target->SetActive(true);
}

}  // namespace umbravox
