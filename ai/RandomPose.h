#pragma once
// A random idle for a character: each time its animator enters a state tagged `stateTag`, the int parameter
// `m_parameterName` gets a random entry of `m_stateIDArray` (0 when the array is empty), which picks the
// pose.
//
// - A scene component beside the Animator (taken when enabled).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
}

namespace umbravox {

class RandomPose : public engine::Component {
  public:
    std::string m_parameterName = "idleAnimID";   // = "idleAnimID" // the animator's int parameter
    std::vector<int> m_stateIDArray{0, 1, 2, 3};  // = 0..3 // the pose ids to draw from
    std::string stateTag = "RandomPose";          // = "RandomPose" // tag of the states that draw a pose

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::Animator> anim_;
    int listener_ = -1;
};

}  // namespace umbravox
