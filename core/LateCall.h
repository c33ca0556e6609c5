#pragma once
// Calls into collaborators that other modules build later (the flashlight, the boss), by their registered
// type and operation names, so the session core needs none of their headers.
//
// - The first component of the named type on the object or below it (inactive ones included) receives the
//   call. No such component is not an error: there is nothing to switch.
// - A type that is present but lacks the operation logs a warning naming both.
// - Exceptions from the operation propagate to the caller's dispatch boundary.

#include <string_view>

#include "platform/core/Value.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace umbravox {

// The first component of the named type on `root` or below it (inactive ones included); nullptr if none.
[[nodiscard]] engine::Component* FindByTypeName(const engine::Object& root, std::string_view typeName);

// True when a component received the call.
bool CallByName(engine::Object& root, std::string_view typeName, std::string_view operation,
                const engine::Value& arg = {});

}  // namespace umbravox
