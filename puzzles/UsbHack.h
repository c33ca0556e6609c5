#pragma once
// A USB stick that teaches a hack: picking it up shows the learning message, plays "hackOk", makes the
// learning effect under the stick and, a second later, puts the stick into the inventory.
//
// - A scene component on the stick, beside its InteractableInventoryItemScript; its pick-up event calls
//   UpdateHackLv. The hacking level itself is raised by a separate ManagerHacks.HackEarned call in the same
//   event list, so the stick only teaches.
// - Storing the stick never destroys another object the player took into his hand in the meantime, and a
//   stick the player already stored himself within that second is not stored twice.

#include "platform/core/Component.h"
#include "platform/core/TemplateRef.h"

namespace umbravox {

class UsbHack : public engine::Component {
  public:
    static constexpr float kStoreDelay = 1.f;  // s from the pick-up to the inventory

    engine::TemplateRef efectoAprende;  // scene // the learning effect, made under the stick

    void UpdateHackLv(int level);  // `level` is the events' business (HackEarned); the stick only teaches
    void GuardaStick();            // into the inventory, out of the hand
};

}  // namespace umbravox
