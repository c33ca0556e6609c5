#pragma once
// The capture of the player by a navigation-mesh enemy, in four variants: the boss girl's standard attack,
// her attack in the special skin, the worker guards' baton attack and the cyborg's blow. Also the switch of
// the enemy's ragdoll bodies between animated and physical.
//
// - A scene component on each enemy with a StateController. The controller's DaleKill picks the variant by
//   the enemy's kind (Jumpscare1, JumpSpecial, JumpWorker, JumpCyborg); the capture is then this
//   component's: control off (the game manager's MuertoQuitaControl), the camera fastened to a bone and
//   pulled onto it in 0.35 s, sounds and shakes, the black cover, and the death hand-off (Muerto) 3.1 s
//   after the closing sequence starts (3.2 s for a worker, whose guards are reset and sent back first).
//   The camera is given back 1 s later.
// - The closing sequence (SecuenciaAtaque) starts from the attack clip's events (AnimController SueltaCam
//   or Aterriza), from the worker's second baton step, or from the special and cyborg variants. Nothing
//   stops it once started.
// - The game manager, the sound manager and the black cover are reached through the player links
//   (player/PlayerLinks.h), so a test can watch the hand-off; the director through GestorIA::Instance.
// - The runtime has no physics joints: the ragdoll is its bodies only.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"
#include "platform/core/TemplateRef.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace umbravox {

class CamController;
class CameraShake;

// One ragdoll body of an enemy.
struct RagDollElement {
    engine::Ref<engine::Rigidbody> rb;  // scene
};

class JumpScare : public engine::Component {
  public:
    static constexpr float kPullStartDelay = 0.01f;   // s before the camera pull starts
    static constexpr float kSpecialDropDelay = 1.5f;  // s from the special pull's end to QuitaRigid
    static constexpr float kBatonOpenDelay = 0.65f;   // s: InitPorra
    static constexpr float kBatonSecondDelay = 0.6f;  // s: SecondPorra
    static constexpr float kCyborgTextDelay = 4.f;    // s: LaterCyborg

    engine::Ref<CamController> gameCamera;          // found when enabled // the camera rig
    engine::Ref<engine::Object> boneCamera;         // scene // bone the camera is fastened to
    engine::Ref<engine::Object> boneCameraSpecial;  // scene // bone of the special-skin variant
    std::vector<RagDollElement> ragdollJoints;      // = empty // the ragdoll bodies
    float elapsedTime = 0.f;                        // = 0 s // progress of the camera pull
    float waitTime = 0.35f;                         // = 0.35 s // length of the camera pull
    engine::Ref<CameraShake> camShake;              // scene ("ASalaLoader:CameraRig") // the rig's shake
    bool worker = false;                            // scene // a guard's baton capture
    std::string QuitRigidSound = "[None]";          // = "[None]" // played by HitSound (cyborg)
    std::string initJumpScare = "attack";           // = "attack" // played as the capture starts
    std::string playwithme;                         // scene // played when the enemy spots the player
    engine::Ref<engine::Object> PartxEyes;          // scene // eye particles (special skin)
    engine::Ref<engine::Object> porra;              // scene // the worker's baton
    engine::Ref<engine::Animator> ac_porra;         // scene // the baton's animator ("Open", "Close")
    engine::TemplateRef chispas;                    // scene // sparks spawned on the baton
    bool specialBoss = false;                       // = false // a special-skin capture ran
    engine::Ref<engine::Object> posPorra;           // scene // where the sparks sit on the baton

    // [SECTION] Ragdoll
    // true: every ragdoll body kinematic (follows the skeleton); false: they fall under physics.
    void SetKinematic(bool newValue);

    // [SECTION] Capture variants (DaleKill)
    void Jumpscare1();   // standard: camera to `boneCamera`, pull, "CamJump"; the clip's event drops it
    void JumpSpecial();  // special skin: camera to `boneCameraSpecial`, pull, shake, eyes, drop 1.5 s later
    void JumpWorker();   // baton: the standard opening, the baton opens, the second blow ends it
    void JumpCyborg();   // blow where the player stands; "Hint/deadcyborg" 4 s later

    // [SECTION] Steps the clips and the variants call
    void QuitaRigid();  // the camera drops (PrevJump), then the closing sequence
    // The closing sequence: black cover at 1.1 s, the death hand-off at 3.1 s (3.2 s for a worker), the
    // camera back at 4.1 s. Started on this component by QuitaRigid and SecondPorra; AnimController
    // runs it on itself for the Aterriza event.
    engine::Sequence SecuenciaAtaque();
    void ThirdPorra();  // the worker's second blow: "porraGolpe" and the camera drop
    void HitSound();    // `QuitRigidSound` flat
    void InitPorra();
    void SecondPorra();
    void LaterCyborg();

    void OnEnable() override;

  private:
    void PreJump();                                       // the common opening of every variant
    void TakeCamera(engine::Object& bone, bool special);  // the opening of the two that fasten the camera
    void FastenCamera(engine::Object& bone);
    void StartPull(bool special);
    engine::Sequence TeleportAnim(bool special);
};

}  // namespace umbravox
