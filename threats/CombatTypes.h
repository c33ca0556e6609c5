#pragma once

namespace umbravox {

// Declares the combat types (the boss fight, the weapons and their projectiles) to the registry; called by
// RegisterThreatTypes.
void RegisterCombatTypes();

}  // namespace umbravox
