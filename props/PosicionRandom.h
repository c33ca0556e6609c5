#pragma once
// A key put at a random spot: before the first frame `llave8` moves to one of `posLlave8`, drawn from the
// world's seeded random source (so a run replays); an empty list leaves it where it is, with a warning.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class PosicionRandom : public engine::Component {
  public:
    engine::Ref<engine::Object> llave8;                  // scene // the key
    std::vector<engine::Ref<engine::Object>> posLlave8;  // scene // where it may lie

    void OnStart() override;
};

}  // namespace umbravox
