#pragma once
// Declares the sound manager, the button click sound and the item-status asset to the registry (idempotent).

namespace umbravox {
void RegisterAudioTypes();
}  // namespace umbravox
