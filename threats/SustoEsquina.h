#pragma once
// A figure behind a corner that slips away when the player comes near: once the player is closer than
// `_desiredDis` (straight line), its animator gets "Hide" and the object is gone 1 s later.
//
// - A scene component on the figure's root; the animator is the first one in its children.
// - Without an animator it logs an error once at start and never fires. Without `_player` (level content
//   names the session's player as "ASalaLoader:Player") it waits.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace umbravox {

class SustoEsquina : public engine::Component {
  public:
    static constexpr float kVanishDelay = 1.f;  // s from "Hide" to the figure's removal

    float _desiredDis = 0.f;              // scene // m at which the figure hides
    engine::Ref<engine::Object> _player;  // scene // whose approach it watches; empty: nobody
    bool done = false;                    // = false // it has fired

    void OnStart() override;
    void OnUpdate() override;

  private:
    engine::Ref<engine::Animator> anim_;
};

}  // namespace umbravox
