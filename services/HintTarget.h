#pragma once
// Marks a level-content object as the trail target of a hint entry. Level content cannot reference the game
// scene's coordinator, so the target hands itself over when it starts (AdsGestion.ReplaceObjectByIndex).
//
// - Without a game manager or coordinator it logs and does nothing.

#include "platform/core/Component.h"

namespace umbravox {

class HintTarget : public engine::Component {
  public:
    int entry = 0;  // = 0 // the hint entry whose trail leads here

  protected:
    void OnStart() override;
};

}  // namespace umbravox
