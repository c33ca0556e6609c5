#pragma once
// The switch of a moving platform: a scene event calls ActivaPlataforma, which starts the platform's move
// (or nothing, while one runs) and plays the switch's two sounds flat either way.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class MoverPlataforma;

class ActivadorPlataforma : public engine::Component {
  public:
    engine::Ref<MoverPlataforma> myPlataforma;    // scene // the platform
    std::string puzz = "PuzzleOk";                // sound name
    std::string openSystem = "Pressure_Release";  // sound name

    void ActivaPlataforma();
    void MandaMensaje(const std::string& mesg);  // the hint `mesg`
};

}  // namespace umbravox
