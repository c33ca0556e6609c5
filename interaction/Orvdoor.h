#pragma once
// The activatable front-end of a player's swinging door (`AbreDoor` on the same object).
//
// - activate() goes by `myEventType`, not the inherited fire type: EVERYTIME and ONCE both open or close
//   the door each time (ONCE raises its list only the first time); TOGGLE only switches the lists and
//   leaves the door where it is.
// - The item requirements are the interaction manager's business, as for every activatable.

#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Handle.h"

namespace umbravox {

class AbreDoor;

class Orvdoor : public OrvInteraccionActivar {
  public:
    GenericEvent::eEventFireType myEventType = GenericEvent::eEventFireType::EVERYTIME;  // = EVERYTIME
    engine::Ref<AbreDoor> mDoor;                                                         // own, at creation

    void OnCreate() override;
    void activate() override;
    [[nodiscard]] bool CanFire() const override { return true; }  // a ONCE door still swings every time
};

}  // namespace umbravox
