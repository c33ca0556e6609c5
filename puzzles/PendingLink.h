#pragma once
// Calls from the puzzles into collaborators that come later (the later wagons' puzzles, the driven devices,
// the cable mini-game, the rewarded hints, the world item markers), by registered type and operation name,
// so the puzzles need none of their headers.
//
// - The first component of the type on `root` or below it (inactive ones included) gets the call.
// - No root, no such component or no such operation is not a fault while the collaborator is missing: it
//   is logged once per call as "<caller>: <Type>.<Operation> is not linked yet" and play goes on.

#include <string_view>

#include "platform/core/Value.h"

namespace engine {
class Object;
}

namespace umbravox {

// True when a component took the call.
bool CallPending(engine::Object* root, std::string_view typeName, std::string_view operation,
                 const engine::Value& arg, std::string_view caller);

}  // namespace umbravox
