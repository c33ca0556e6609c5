#pragma once
// An object that keeps turning toward another: every frame `mObject` turns toward `mDestino` by the share
// frame time / `time` (the tween system's look update).
//
// - A scene component; `easeType` is kept for the data and does not shape the turn.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class LookGuia : public engine::Component {
  public:
    engine::Ref<engine::Object> mObject;   // scene // what turns
    engine::Ref<engine::Object> mDestino;  // scene // what it looks at
    std::string easeType;                  // scene // kept, unused
    float time = 1.f;                      // = 1 s // how slowly it catches up

    void OnUpdate() override;
};

}  // namespace umbravox
