#pragma once
// An object (a breaking glass) that removes itself from play 3 s after each time it is enabled.

#include "platform/core/Component.h"

namespace umbravox {

class DisableCristal : public engine::Component {
  public:
    static constexpr float kLifetime = 3.f;  // s from enabling to deactivation

    void Apaga();

  protected:
    void OnEnable() override;
};

}  // namespace umbravox
