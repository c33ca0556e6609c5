#pragma once

namespace umbravox {

// Declares the code lock terminals, the saved item positions and the hacking panel to the registry
// (idempotent).
void RegisterTerminalTypes();

}  // namespace umbravox
