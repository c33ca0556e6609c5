#pragma once
// The cinema bars that frame short staged scenes.
//
// - Only the entry the game manager calls is here; the bars' movement comes with the cutscene pieces.

#include "platform/core/Component.h"

namespace umbravox {

class BandasCine : public engine::Component {
  public:
    virtual void moveInLetterBox();  // bars slide in
};

}  // namespace umbravox
