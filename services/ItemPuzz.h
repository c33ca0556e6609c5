#pragma once
// One entry of the rewarded-hint window: its button asks the coordinator for hint `numItem`; once earned it
// shows its tick and its button no longer takes taps.
//
// - Updates itself each time it is enabled (the window opening).
// - Tachame raises `onEarned` (scene data: the hint list unlocks the entry's line).
// - DameItem without a game manager or coordinator does nothing and logs.

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Handle.h"

namespace umbravox {

class ItemPuzz : public engine::Component {
  public:
    bool gastado = false;               // = false // the hint has been earned
    int numItem = 0;                    // = 0 // the entry number
    engine::Ref<engine::Object> touch;  // the entry's button
    engine::Ref<engine::Object> check;  // its tick image
    engine::EventList onEarned;         // scene // raised when the entry is earned

    void DameItem();  // the button
    void Tachame();   // earned: crossed out
    void SetEstado();

  protected:
    void OnEnable() override;
};

}  // namespace umbravox
