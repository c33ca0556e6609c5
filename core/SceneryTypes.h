#pragma once
// Declares the scenery outside the train (pools, spawner, moving pieces) to the registry; called by
// RegisterCoreTypes.

namespace umbravox {
void DeclareSceneryTypes();
}  // namespace umbravox
