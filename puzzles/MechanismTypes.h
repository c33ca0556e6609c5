#pragma once

namespace umbravox {

// Declares the mini-game overlay, the cabins' actions, the moving platforms and the small level mechanisms
// to the registry.
void RegisterMechanismTypes();

}  // namespace umbravox
