#pragma once
// Declares the HUD and menu component types to the registry (idempotent).

namespace umbravox {
void RegisterUiTypes();
}
