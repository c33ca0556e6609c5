#pragma once

namespace umbravox {

// Declares the enemy AI's component types to the registry (idempotent).
void RegisterAiTypes();

}  // namespace umbravox
