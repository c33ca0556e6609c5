#pragma once
// Declares the session core's component types (game manager, bootstrap, player start, level flow) to the
// registry (idempotent).

namespace umbravox {
void RegisterCoreTypes();
}  // namespace umbravox
