#pragma once
// The main menu's settings screen and its buttons. For now it carries the one operation a player needs to
// leave the menu: Play, which starts the game through the persistent level loader.
//
// - LoadGame runs once per menu (`loading`): time scale 1, the music fades out, the level loader's
//   LoadGamePlay. The menu scene's own level loader is gone by then (a duplicate of the persistent one), so
//   the menu reaches the loader through its class-wide instance, never through a scene reference.

#include "platform/core/Component.h"

namespace umbravox {

class AjustesMenu : public engine::Component {
  public:
    bool loading = false;  // = false // Play was pressed; later presses do nothing

    void LoadGame();
};

}  // namespace umbravox
