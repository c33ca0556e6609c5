#pragma once
// The part a puzzle calls into, found by type where the scene links it: on the object a field names (or
// below it, inactive ones included), or the scene-wide instance the part registered.
//
// - Who uses it: the wagon scripts and the cabins, for calls into the driven devices, the analytics
//   reporter, the guide's dialogue, the enemies and the security console.
// - A missing part is a configuration fault, not a crash: a warning "<caller>: <link> has no <Type>" (or
//   "<caller>: no <Type> registered") and a null result, so the caller skips the call and play goes on.

#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace umbravox {

// The first T on `root` or below it; `link` names what should carry it (a field, "the game manager").
template <class T>
[[nodiscard]] T* LinkedPart(const engine::Object* root, std::string_view caller, std::string_view link) {
    if (T* part = root != nullptr ? root->GetComponentInChildren<T>(true) : nullptr) return part;
    engine::Log::Warning(std::string(caller) + ": " + std::string(link) + " has no " +
                         engine::TypeOf<T>().name);
    return nullptr;
}

// The instance T registered in its class-wide slot.
template <class T>
[[nodiscard]] T* RegisteredPart(const engine::Ref<T>& instance, std::string_view caller) {
    if (T* part = instance.TryGet()) return part;
    engine::Log::Warning(std::string(caller) + ": no " + engine::TypeOf<T>().name + " registered");
    return nullptr;
}

}  // namespace umbravox
