/*
 * Gathers the registration of the threats behind one call. It declares the capture scare and its
 * ragdoll record directly, then passes on to the scare and combat registrations, so a caller needs
 * only RegisterThreatTypes.
 */
#include "threats/ThreatTypes.h"

#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Rigidbody.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "threats/CombatTypes.h"
#include "threats/JumpScare.h"
#include "threats/ScareTypes.h"

namespace umbravox {

void RegisterThreatTypes() {
    // Declared as a record, not a component: it is plain data with one named field.
    engine::DeclareRecord<RagDollElement>("RagDollElement").Field("rb", &RagDollElement::rb);
    using J = JumpScare;
    // The strings are the names that lookups by name depend on. A C++ member can be renamed freely
    // as long as its string stays; changing the string breaks whatever still uses the old name.
    engine::DeclareComponent<J>("JumpScare")
        .Field("gameCamera", &J::gameCamera)
        .Field("boneCamera", &J::boneCamera)
        .Field("boneCameraSpecial", &J::boneCameraSpecial)
        .Field("ragdollJoints", &J::ragdollJoints)
        .Field("elapsedTime", &J::elapsedTime)
        .Field("waitTime", &J::waitTime)
        .Field("camShake", &J::camShake)
        .Field("worker", &J::worker)
        .Field("QuitRigidSound", &J::QuitRigidSound)
        .Field("initJumpScare", &J::initJumpScare)
        .Field("playwithme", &J::playwithme)
        .Field("PartxEyes", &J::PartxEyes)
        .Field("porra", &J::porra)
        .Field("ac_porra", &J::ac_porra)
        .Field("chispas", &J::chispas)
        .Field("specialBoss", &J::specialBoss)
        .Field("posPorra", &J::posPorra)
        .Op("Jumpscare1", &J::Jumpscare1)
        .Op("JumpSpecial", &J::JumpSpecial)
        .Op("JumpWorker", &J::JumpWorker)
        .Op("JumpCyborg", &J::JumpCyborg)
        .Op("QuitaRigid", &J::QuitaRigid)
        .Op("ThirdPorra", &J::ThirdPorra)
        .Op("HitSound", &J::HitSound)
        .Op("InitPorra", &J::InitPorra)
        .Op("SecondPorra", &J::SecondPorra)
        .Op("SetKinematic", &J::SetKinematic)
        .Op("LaterCyborg", &J::LaterCyborg);
    // A new scare type belongs in RegisterScareTypes, which this call already reaches.
    RegisterScareTypes();
    RegisterCombatTypes();
}

}  // namespace umbravox
