#pragma once

namespace umbravox {

// Declares the AI director, the guards' schedule, the decoy, the girl's out-of-sight pull and the enemies'
// animation facade to the registry (idempotent). Called after RegisterAiTypes.
void RegisterAiDirectorTypes();

}  // namespace umbravox
