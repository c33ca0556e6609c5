#pragma once
// The short look-at cutscene that puzzles start through the game manager's `myCutScene`.
//
// - A placeholder for the staged look-at scenes: nothing in the session core calls into it yet.

#include "platform/core/Component.h"

namespace umbravox {

class GestorCutScn : public engine::Component {};

}  // namespace umbravox
