#pragma once
// Declares the settings subsystem's component types (the in-game window holder) to the registry
// (idempotent).

namespace umbravox {
void RegisterSettingsTypes();
}  // namespace umbravox
