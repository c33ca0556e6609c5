#pragma once
// The camera-blending component that cinematics drive on the camera rig. The runtime draws nothing, so it
// is only its enabled flag: the level flow switches it on for cinematics and off after them, and a
// Director may bind a track to its object.

#include "platform/core/Component.h"

namespace engine {

class CameraBlend : public Component {};

}  // namespace engine
