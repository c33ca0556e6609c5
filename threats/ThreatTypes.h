#pragma once

namespace umbravox {

// Declares the threats' component types (the capture JumpScare) to the registry (idempotent).
void RegisterThreatTypes();

}  // namespace umbravox
