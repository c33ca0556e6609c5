#pragma once
// A character's head that turns toward a point by the animator's look-at: the look point swings toward the
// target at most a full turn a second, at the head's height, and the look-at weight fades in while `looking`
// and out otherwise.
//
// - A scene component beside the character's Animator; it works in the animator's look-at pass. Scene
//   events or other code set `lookAtTargetPosition` and `looking`.
// - Without a `head` it says so once before the first frame and disables itself.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace umbravox {

class LookAt : public engine::Component {
  public:
    static constexpr float kTurnRate = 6.28f;   // rad/s the look direction turns at most
    static constexpr float kBodyWeight = 0.2f;  // look-at weights passed with the fading weight
    static constexpr float kHeadWeight = 0.5f;
    static constexpr float kEyesWeight = 0.7f;
    static constexpr float kClampWeight = 0.5f;

    engine::Ref<engine::Object> head;        // scene // the head bone
    engine::Vec3 lookAtTargetPosition{0.f};  // where it wants to look
    float lookAtCoolTime = 0.2f;             // = 0.2 // s to fade the weight out
    float lookAtHeatTime = 0.2f;             // = 0.2 // s to fade it in
    bool looking = true;                     // = true // fade in (true) or out
    engine::Vec3 lookAtPosition{0.f};        // the current look point
    float lookAtWeight = 0.f;                // 0..1, the current weight

    void OnStart() override;
    void OnDestroy() override;

  private:
    void OnLookAtPass();

    engine::Ref<engine::Animator> animator_;
    int listener_ = -1;
};

}  // namespace umbravox
