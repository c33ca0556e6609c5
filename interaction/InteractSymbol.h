#pragma once
// An activatable symbol that can say it needs something.

#include "interaction/OrvInteraccionActivar.h"

namespace umbravox {

class InteractSymbol : public OrvInteraccionActivar {
  public:
    void NecesitoCosas();  // logs "necesito cosas"
};

}  // namespace umbravox
