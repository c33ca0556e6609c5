#pragma once

namespace umbravox {

// Declares the world's reacting props (guide line, flickering light, outline on gaze, spinning and moving
// props) to the registry.
void RegisterWorldPropsTypes();

}  // namespace umbravox
