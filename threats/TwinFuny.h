#pragma once
// The player's leap along a path (through a window, over a gap): the body is hidden and carried along the
// scene's tween path while the camera only follows, and an enemy that had him in sight comes to where he
// lands.
//
// - A scene component on the player object, or beside a SaltoVentana in the level (which cannot name the
//   session's player): `mPlayer` empty carries the registered player, and without one this object.
//   SaltoVentana starts it (Paseando) from scene events.
// - A leap already under way ignores a second start. A path the scene does not hold is warned about and the
//   player is given back at once rather than left hidden with the camera only following.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"

namespace engine {
class Object;
}

namespace umbravox {

class TwinFuny : public engine::Component {
  public:
    static constexpr const char* kSound = "JumpInside";

    engine::Ease easeType = engine::Ease::Linear;  // scene // the leap's easing
    float speed = 10.f;                            // = 10 // s the leap takes
    engine::Ref<engine::Object> mPlayer;           // scene // the object carried; empty: the player
    bool miraOrientado = false;                    // scene // face along the path
    bool busy = false;                             // = false // a leap runs
    bool meSeguida = false;                        // = false // an enemy saw him leave

    void Paseando(const std::string& camino);  // leaps along the tween path named `camino`
    void unactive();                           // the end of the leap

  private:
    [[nodiscard]] engine::Object& Carried() const;
};

}  // namespace umbravox
