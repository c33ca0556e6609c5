#pragma once

namespace umbravox {

// Declares the puzzle component types (the sequence board, the wagon scripts, the lever cabinet, the small
// relays) to the registry (idempotent).
void RegisterPuzzlesTypes();

// The later wagons' scripts and the driven devices; called by RegisterPuzzlesTypes.
void DeclareLaterWagons();

}  // namespace umbravox
