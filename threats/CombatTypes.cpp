/*
 * Describes the combat components and the boss's stats asset to the engine's registry: each entry
 * pairs a text name with a pointer to the C++ field or method it stands for. One public function
 * runs three private helpers, for the boss, the weapons and the projectiles; no combat object is
 * created here. The compiler checks the pointers but not the texts, so renaming a member breaks
 * the build while a mistyped text does not. A text that is also used elsewhere, such as a method
 * name given to Invoke, has to be spelled the same in both places.
 */
#include "threats/CombatTypes.h"

#include "ai/StateController.h"
#include "interaction/InteractablePickupScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/Salud.h"
#include "threats/CustomLord.h"
#include "threats/Damage.h"
#include "threats/DestroyBullet.h"
#include "threats/Disparando.h"
#include "threats/GestorArma.h"
#include "threats/LordArena.h"
#include "threats/LordStats.h"
#include "threats/OrvProjectileMoveScript.h"

namespace umbravox {

namespace {

// LordStats is declared as an asset, the other two as components: the boss holds his stats through
// AssetRef links, `lordStats` and the list `statsByDifficulty`, and not as a component on an
// object.
void DeclareBoss() {
    engine::DeclareAsset<LordStats>("LordStats")
        .Field("idleTime", &LordStats::idleTime)
        .Field("attackTime", &LordStats::attackTime)
        .Field("reloadTime", &LordStats::reloadTime)
        .Field("damagedTime", &LordStats::damagedTime)
        .Field("distaJump", &LordStats::distaJump)
        .Field("patrolSpeed", &LordStats::patrolSpeed)
        .Field("lifes", &LordStats::lifes)
        .Field("shootSpeed", &LordStats::shootSpeed);
    using L = CustomLord;
    // Running state such as `stateTimer` and `hitsReceived` is listed beside the scene's settings.
    // `currentState` is an enum with a name table, EnumNames, at the end of CustomLord.h; the
    // table follows the order of the enum's values, so a new state needs its name at the same
    // position. Among the Ops, "DelayStart" is the text that OnStart gives to Invoke, and Shoot
    // and QuitaRigid are called by the clips. The capture, the blink and the state steps have no
    // Op: the boss's own code calls them directly.
    engine::DeclareComponent<L>("CustomLord")
        .Field("patrolPoints", &L::patrolPoints)
        .Field("stateTimer", &L::stateTimer)
        .Field("currentState", &L::currentState)
        .Field("hitsReceived", &L::hitsReceived)
        .Field("mAgent", &L::mAgent)
        .Field("mAnim", &L::mAnim)
        .Field("actived", &L::actived)
        .Field("playeruco", &L::playeruco)
        .Field("playerSalud", &L::playerSalud)
        .Field("camShake", &L::camShake)
        .Field("gameCamera", &L::gameCamera)
        .Field("elapsedTime", &L::elapsedTime)
        .Field("waitTime", &L::waitTime)
        .Field("boneCamera", &L::boneCamera)
        .Field("idleTime", &L::idleTime)
        .Field("attackTime", &L::attackTime)
        .Field("reloadTime", &L::reloadTime)
        .Field("distaJump", &L::distaJump)
        .Field("lordStats", &L::lordStats)
        .Field("shootSpeed", &L::shootSpeed)
        .Field("nextPatrol", &L::nextPatrol)
        .Field("mSkin", &L::mSkin)
        .Field("mSkinHand", &L::mSkinHand)
        .Field("matNormal", &L::matNormal)
        .Field("matRojo", &L::matRojo)
        .Field("FXImmo", &L::FXImmo)
        .Field("FXHit", &L::FXHit)
        .Field("ReloadFx", &L::ReloadFx)
        .Field("projectilePrefab", &L::projectilePrefab)
        .Field("handPos", &L::handPos)
        .Field("hitTag", &L::hitTag)
        .Field("damagedTime", &L::damagedTime)
        .Field("patrolSpeed", &L::patrolSpeed)
        .Field("lifes", &L::lifes)
        .Field("statsByDifficulty", &L::statsByDifficulty)
        .Op("UseIdle", &L::UseIdle)
        .Op("TakeDamage", &L::TakeDamage)
        .Op("Shoot", &L::Shoot)
        .Op("QuitaRigid", &L::QuitaRigid)
        .Op("DelayStart", &L::DelayStart);
    // The texts `municion`, `reloImg` and `shootImg` appear again under "Disparando"; the pointer
    // in each entry ties it to the member of its own class, so a change to one declaration leaves
    // the other as it is.
    engine::DeclareComponent<LordArena>("LordArena")
        .Field("lord", &LordArena::lord)
        .Field("municion", &LordArena::municion)
        .Field("reloImg", &LordArena::reloImg)
        .Field("shootImg", &LordArena::shootImg)
        .Field("firePointOffset", &LordArena::firePointOffset)
        .Field("encendido", &LordArena::encendido)
        .Op("EquipaArma", &LordArena::EquipaArma)
        .Op("Equipa", &LordArena::Equipa)
        .Op("HandOverLord", &LordArena::HandOverLord)
        .Op("Enciende", &LordArena::Enciende);
}

void DeclareWeapons() {
    using A = GestorArma;
    // The field `tengoBalas` and the method `TengoBalas` differ only in the case of the first
    // letter, so the texts must keep it. Shoot is also an Op of the boss, and Disparo and Reload
    // are also Ops of "Disparando"; here they point to this class's own methods.
    engine::DeclareComponent<A>("GestorArma")
        .Field("trozosPick", &A::trozosPick)
        .Field("escopeta", &A::escopeta)
        .Field("escoAnim", &A::escoAnim)
        .Field("partsEscope", &A::partsEscope)
        .Field("tengoBalas", &A::tengoBalas)
        .Field("isShooting", &A::isShooting)
        .Field("tengoArma", &A::tengoArma)
        .Field("amountBalas", &A::amountBalas)
        .Field("mCamara", &A::mCamara)
        .Field("btnShot", &A::btnShot)
        .Op("MOnEnable", &A::MOnEnable)
        .Op("GetTrozo", &A::GetTrozo)
        .Op("EquipaMe", &A::EquipaMe)
        .Op("TengoEscopeta", &A::TengoEscopeta)
        .Op("CojoEscopeta", &A::CojoEscopeta)
        .Op("MDropArma", &A::MDropArma)
        .Op("VioVideo", &A::VioVideo)
        .Op("Shoot", &A::Shoot)
        .Op("Disparo", &A::Disparo)
        .Op("AnimaShoot", &A::AnimaShoot)
        .Op("FinShoot", &A::FinShoot)
        .Op("Reloading", &A::Reloading)
        .Op("TengoBalas", &A::TengoBalas)
        .Op("ReloadVideo", &A::ReloadVideo)
        .Op("Reload", &A::Reload);
    using D = Disparando;
    engine::DeclareComponent<D>("Disparando")
        .Field("tengoBalas", &D::tengoBalas)
        .Field("municion", &D::municion)
        .Field("equipada", &D::equipada)
        .Field("reloImg", &D::reloImg)
        .Field("shootImg", &D::shootImg)
        .Field("canShoot", &D::canShoot)
        .Field("textShoot", &D::textShoot)
        .Field("balas", &D::balas)
        .Field("btnDisparo", &D::btnDisparo)
        .Field("firePoint", &D::firePoint)
        .Field("camShake", &D::camShake)
        .Op("CogeRef", &D::CogeRef)
        .Op("EnableShoot", &D::EnableShoot)
        .Op("Disparo", &D::Disparo)
        .Op("Reload", &D::Reload)
        .Op("Reward", &D::Reward)
        .Op("Equipados", &D::Equipados);
}

// These three types list fields only, with no Op among them.
void DeclareProjectiles() {
    using P = OrvProjectileMoveScript;
    engine::DeclareComponent<P>("OrvProjectileMoveScript")
        .Field("bounce", &P::bounce)
        .Field("bounceForce", &P::bounceForce)
        .Field("speed", &P::speed)
        .Field("muzzlePrefab", &P::muzzlePrefab)
        .Field("hitPrefab", &P::hitPrefab)
        .Field("hitTomatoVesk", &P::hitTomatoVesk)
        .Field("hitSFX", &P::hitSFX)
        .Field("trails", &P::trails)
        .Field("startPos", &P::startPos)
        .Field("collided", &P::collided)
        .Field("rotate", &P::rotate)
        .Field("rotateAmount", &P::rotateAmount)
        .Field("accuracy", &P::accuracy)
        .Field("fireRate", &P::fireRate)
        .Field("shotSFX", &P::shotSFX);
    engine::DeclareComponent<DestroyBullet>("DestroyBullet")
        .Field("timeDestroy", &DestroyBullet::timeDestroy);
    engine::DeclareComponent<Damage>("Damage").Field("mState", &Damage::mState);
}

}  // namespace

// The helpers sit in an unnamed namespace, so other files reach them only through this call. A
// helper added for a further group of types has no effect until it is called here as well.
void RegisterCombatTypes() {
    DeclareBoss();
    DeclareWeapons();
    DeclareProjectiles();
}

}  // namespace umbravox
