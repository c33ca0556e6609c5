#pragma once
// The base of the in-game menus: what the interaction manager opens and closes.
//
// - Exactly one menu for the whole run (`Instance`); it survives scene loads. A later one (the next game
//   scene's) logs ":: Duplicate instance of KyvMenu called '<first>', deleting." and destroys itself.
// - The interaction manager opens and closes it (activateMenu, deactivateMenu) and owns the time scale and
//   the player freeze; a menu only shows and hides itself. The base versions only warn.

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class OrvMenu : public engine::Component {
  public:
    static inline engine::Ref<OrvMenu> Instance =
        InstanceSlot<OrvMenu>("OrvMenu::Instance");  // set at creation

    bool menuActive = false;  // the menu shows

    void OnCreate() override;
    void OnDestroy() override;
    virtual void SacaNotasAntes();
    virtual void activateMenu();
    virtual void deactivateMenu();
};

}  // namespace umbravox
