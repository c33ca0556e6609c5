#pragma once
// The level script of wagon 3: it only reacts when the player takes a wrong turn (the guide's warnings grow
// with each one) and reports the chapter done when the way on to wagon 4 is taken.

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class PuzzVagon3 : public engine::Component {
  public:
    int inMissed = 0;  // = 0: wrong turns taken

    void BadWay();
    void SendhintHari(const std::string& cual);
    void LoadVG4();
};

}  // namespace umbravox
