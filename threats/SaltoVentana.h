#pragma once
// A window (or gap) the player leaps through: scene events call Saltando, which starts the player's leap
// (TwinFuny on the player object) along the tween path named `camino`.
//
// - A scene component in the level; the player is the registered player singleton. Without one, or
//   without a TwinFuny on it, the leap is logged and skipped.

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class SaltoVentana : public engine::Component {
  public:
    std::string camino;  // scene // the tween path's name

    void Saltando();
};

}  // namespace umbravox
