#pragma once
// A collaborator the design says is always there (the patrol schedule beside the game manager, the health
// beside the player): found on its object or reported like any missing scene reference.

#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace umbravox {

// The first T on `object`; throws engine::MissingReference naming `what` when there is none.
template <class T>
T& Require(const engine::Object& object, const char* what) {
    if (T* found = object.GetComponent<T>()) return *found;
    throw engine::MissingReference(what, false);
}

}  // namespace umbravox
