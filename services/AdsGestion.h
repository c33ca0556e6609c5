#pragma once
// The in-game advertisement coordinator on the game manager's object: the rewarded-hint window's entries and
// what a hint reveals.
//
// - Only the entries the session core calls are here; the hint logic comes with the advertising work. They
//   are virtual so tests can stand in for the coordinator.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class GestorCabinas;

class AdsGestion : public engine::Component {
  public:
    engine::Ref<GestorCabinas> _gesCabinas;  // the cabins level manager, handed over by the level flow

    virtual void ShowPorDead() {}   // the death interstitial
    virtual void QuitoControl() {}  // closes the in-game menu and resumes
    virtual void UpdateItems() {}   // refresh the hint targets from `_gesCabinas`
};

}  // namespace umbravox
