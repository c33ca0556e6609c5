#pragma once
// A pickup that grows while held: PickSize / DropSize switch its scale between `pickScale` and its scale at
// start; RetornPos puts it back where it started, lying turned -90 degrees about x.
//
// - A scene component on the pickup; the level's pickup events call the three operations.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace umbravox {

class ChgSize : public engine::Component {
  public:
    static constexpr float kLyingTurn = -90.f;  // degrees about x when put back

    engine::Vec3 pickScale{1.f};  // scene // the scale while held
    engine::Vec3 dropScale{1.f};  // at start // the scale otherwise
    engine::Vec3 posinit{0.f};    // m, at start // where it started

    void PickSize();
    void DropSize();
    void RetornPos();

    void OnStart() override;
};

}  // namespace umbravox
