#pragma once

namespace umbravox {

// Declares the security room's console and the special-word screen to the registry (idempotent).
void RegisterConsoleTypes();

}  // namespace umbravox
