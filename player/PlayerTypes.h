#pragma once
// Declares the player subsystem's component types to the registry (idempotent).

namespace umbravox {
void RegisterPlayerTypes();
}  // namespace umbravox
