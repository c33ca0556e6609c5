#pragma once
// The title screen panel: new game, continue and quit buttons and the new-game confirmation panel. What
// the buttons start is wired in the scene; this finds the parts and keeps the buttons' states.
//
// - Once before its first frame it finds the child "MenuCanvas" and its "ErrorText", the menu buttons named
//   "NewGameButton", "ContinueGameButton" and "QuitGameButton" under the panel, and the panel's
//   "NewGameConfirmationPanel" with its buttons (then hidden). A missing part is logged; the rest works.
// - Refreshing the buttons enables new game and quit; continue keeps its scene state.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace umbravox {

class OrvMenuButton;

class OrvMainMenu : public engine::Component {
  public:
    engine::Ref<engine::Object> menuCanvas;  // the child "MenuCanvas"
    engine::Ref<OrvMenuButton> newGameButton;
    engine::Ref<OrvMenuButton> continueGameButton;
    engine::Ref<OrvMenuButton> quitGameButton;
    engine::Ref<engine::Object> newGameConfirmationPanel;                // child of the panel
    std::vector<engine::Ref<OrvMenuButton>> newGameConfirmationButtons;  // the buttons inside it
    engine::Ref<engine::Text> errorText;                                 // the panel's "ErrorText"

    void showNewGameConfirmationDialog();  // the confirmation panel over the menu
    void hideNewGameConfirmationDialog();
    void exitGame();

  protected:
    void OnStart() override;

  private:
    void RefreshButtons();
};

}  // namespace umbravox
