#pragma once
// Class-wide instances of the scene managers.
//
// - An instance is a weak handle (engine::Ref): it reads as empty once its object is destroyed, so the next
//   scene's manager registers, and a caller that uses an empty one gets one logged missing reference and
//   play goes on.
// - Each slot carries its own name ("GameGestor::Instance") so that error says which singleton was missing.

#include "platform/core/Handle.h"

namespace umbravox {

// An empty instance slot that names itself in missing-reference errors.
template <class T>
[[nodiscard]] engine::Ref<T> InstanceSlot(const char* name) {
    engine::Ref<T> slot;
    slot.SetFieldName(name);
    return slot;
}

// Empties `slot` when it holds `self`: for OnDestroy, so a dying duplicate never clears the live one.
template <class T>
void ReleaseInstance(engine::Ref<T>& slot, const T* self) {
    if (slot.TryGet() == self) slot.Reset();
}

}  // namespace umbravox
