#pragma once
// The ray the player's weapons aim along: from the main camera through the centre of the screen.

#include "platform/render/Ray.h"

namespace engine {
class World;
}

namespace umbravox {

// Throws engine::MissingReference (logged at the caller's dispatch boundary) when no main camera is enabled.
[[nodiscard]] engine::Ray ScreenCentreRay(const engine::World& world);

}  // namespace umbravox
