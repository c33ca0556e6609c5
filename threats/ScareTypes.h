#pragma once

namespace umbravox {

// Declares the scripted scares' component types (the waking cyborg, the corner figure, the gas vent).
void RegisterScareTypes();

}  // namespace umbravox
