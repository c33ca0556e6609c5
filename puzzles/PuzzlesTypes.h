#pragma once

namespace umbravox {

// Declares the puzzle component types (the sequence board, the wagon scripts, the lever cabinet, the small
// relays) to the registry (idempotent).
void RegisterPuzzlesTypes();

}  // namespace umbravox
