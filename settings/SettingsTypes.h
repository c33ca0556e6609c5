#pragma once
// Declares the settings subsystem's component types (settings screen, language buttons, skins,
// post-processing switches, the in-game window holder) to the registry
// (idempotent).

namespace umbravox {
void RegisterSettingsTypes();
}  // namespace umbravox
