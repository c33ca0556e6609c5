#pragma once
// Declares the interaction and inventory component types to the registry (idempotent).

namespace umbravox {
void RegisterInteractionTypes();
}
