#pragma once
// A harmless character that can give a hint: it stands idle a moment after it is enabled, then, if
// `canPatrol`, strolls with its Patrol; talking to it (SoloPista) shows a hint and, 5 s later, lets it be
// talked to again.
//
// - A scene component beside the character's Animator and talk box (a BoxCollider), both taken at creation;
//   its agent and Patrol are set in the scene and switched on when it starts strolling.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class BoxCollider;
class NavMeshAgent;
}  // namespace engine

namespace umbravox {

class Patrol;

class GestorNPC : public engine::Component {
  public:
    static constexpr float kMinIdleDelay = 0.2f;  // s, the random wait before the idle pose, from
    static constexpr float kMaxIdleDelay = 0.4f;  // s, to
    static constexpr float kWalkDelay = 1.f;      // s from the idle pose to the stroll
    static constexpr float kHintPause = 5.f;      // s from a hint to the next talk
    static constexpr float kIdleFade = 0.2f;      // s of cross-fade back to idle

    engine::Ref<engine::Animator> anim;       // taken at creation
    engine::Ref<engine::BoxCollider> miBox;   // taken at creation // the talk box
    std::string animIdle;                     // scene // idle state name
    std::string animWalk;                     // scene // walking state name
    engine::Ref<engine::NavMeshAgent> agent;  // scene
    engine::Ref<Patrol> mPatrol;              // scene
    bool canPatrol = false;                   // scene // it strolls after its idle pose

    void OnCreate() override;
    void OnEnable() override;

    void SoloPista(const std::string& pista);  // scene events: the hint `pista` on the hint line
    void FinPista();                           // timed: talkable again, back to idle

  private:
    engine::Sequence StartUp();
};

}  // namespace umbravox
