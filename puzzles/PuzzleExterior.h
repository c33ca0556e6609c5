#pragma once
// Puts the two workers outside the train: one copy each of `worker1` and `worker2`, before the first frame.

#include "platform/core/Component.h"
#include "platform/core/TemplateRef.h"

namespace umbravox {

class PuzzleExterior : public engine::Component {
  public:
    engine::TemplateRef worker1;  // scene // the first worker's template
    engine::TemplateRef worker2;  // scene

  protected:
    void OnStart() override;
};

}  // namespace umbravox
