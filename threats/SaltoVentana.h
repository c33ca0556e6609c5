#pragma once
// A window (or gap) the player leaps through: scene events call Saltando, which starts the player's leap
// (the TwinFuny beside it, else the one on the registered player) along the tween path named `camino`.
//
// - A scene component in the level. With no TwinFuny to start, the leap is logged and skipped.

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class SaltoVentana : public engine::Component {
  public:
    std::string camino;  // scene // the tween path's name

    void Saltando();
};

}  // namespace umbravox
