#pragma once
// A harmless walker's stroll: it walks to a random one of its points, and on nearing it (under 1.5 m left)
// picks another, repeats allowed, while `canPatrol` holds.
//
// - A scene component beside the walker's NavMeshAgent and Animator (both taken at creation). The crowd
//   spawner (AgentManager) hands its points to the walkers it creates.
// - Mueve (start, scene events) sets it walking with the animator's "walk"; Tekepor (scene events) stops it
//   and stands it at its fifth point with "pose". Too few points for either is warned about and skipped.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Object;
}  // namespace engine

namespace umbravox {

class Patrol : public engine::Component {
  public:
    static constexpr float kNextPointDistance = 1.5f;  // m left at which it picks the next point
    static constexpr int kPosePoint = 4;               // index of the point Tekepor stands it at

    std::vector<engine::Ref<engine::Object>> points;  // scene or the crowd spawner // where it strolls
    int destPoint = 0;                                // = 0 // index of the point it walks to
    engine::Ref<engine::NavMeshAgent> agent;          // taken at creation
    engine::Ref<engine::Animator> mAnim;              // taken at creation
    bool canPatrol = false;                           // = false // it strolls
    std::string trWalk = "walk";                      // = "walk" // animator trigger while walking
    std::string trPose = "pose";                      // = "pose" // animator trigger while posing

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Mueve();    // walk on to a random point
    void Tekepor();  // stop and pose at the fifth point

  private:
    void GoToRandomPoint();
};

}  // namespace umbravox
