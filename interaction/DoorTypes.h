#pragma once
// Declares the doors, drawers, cabinets and hiding places to the registry; called by
// RegisterInteractionTypes after the activatable they build on.

namespace umbravox {
void RegisterDoorTypes();
}
