#pragma once
// A plain menu: its child "MenuCanvas" shows while the menu is open. It does not hand play back to the
// interaction manager when it closes; its exit button quits the application.

#include "platform/core/Handle.h"
#include "ui/OrvMenu.h"

namespace umbravox {

class OrvSimpleMenu : public OrvMenu {
  public:
    engine::Ref<engine::Object> menuCanvas;  // the child "MenuCanvas"

    void activateMenu() override;
    void deactivateMenu() override;
    void SacaNotasAntes() override {}
    void exitGameButtonPressed();

    void OnCreate() override;
};

}  // namespace umbravox
