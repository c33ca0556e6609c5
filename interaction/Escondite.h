#pragma once
// A place that docks the player and hands the view back to him: hiding places and seats. Its operations are
// bound to the dock's event lists in the scene, each to one moment of the dock sequence.
//
// - DockStarted (docking starts): the director's decoy stands where the player was, and the player leaves
//   the enemies' sight (layer 12).
// - DockFactory: the interaction manager is told a scripted docking runs; the decoy goes to its factory
//   point unless the player is docked already.
// - SoloEsconde: hidden without the dock's camera; the main enemy forgets it saw him.
// - DockCompleted: the hiding-place frame shows and `cullDisabled` hides.
// - PuedeMirar (dock finished): the player faces the dock's focus from where he now sits and may look
//   around within the current dock's limits; with no current dock it does nothing.
// - UnDockCompleted: the view turns to the hiding place; the frame goes and `cullDisabled` shows again.
// - LiberaPlayer (undock finished): the decoy is put away, the rig released and the player visible again;
//   the view is free again even when the player stood up before the dock's look was granted (unless a
//   capture has it).
// - A chasing enemy within attack range pulls a docked player out through the director (CheckPlayerDock).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Renderer;
}

namespace umbravox {

class Escondite : public engine::Component {
  public:
    engine::Ref<engine::Renderer> cullDisabled;  // scene, optional // hidden while the player is inside

    void DockStarted();
    void DockFactory();
    void SoloEsconde();
    void DockCompleted();
    void PuedeMirar();
    void UnDockCompleted();
    void LiberaPlayer();
    void QuitaFade();
    void ShowHari(const std::string& /*msg*/) {}  // kept for scene lists; shows nothing

  private:
    void HidePlayer(bool hide);
    void ShowCull(bool show);
};

}  // namespace umbravox
