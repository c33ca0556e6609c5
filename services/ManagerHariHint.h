#pragma once
// The guide's line on the HUD: the guide's portrait beside a localized text on the lower dialogue line, which
// hides itself after a while (GameGestor.SacaTextoLimpioBajoAuto).
//
// - On the HUD manager's object of the game scene; registered in `Instance` for level code that calls it.
// - Who calls it: the level scripts for their guide hints, timeline signals (AssignCam.SendhintHari).
// - The HUD and its touch panel are found 1 s after start; a line asked for before then looks them up.
// - The guide button (btnHari) is hidden while a line appears and comes back 2 s later.

#include <string>

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class OrvHud;
class TouchActions;

class ManagerHariHint : public engine::Component {
  public:
    static inline engine::Ref<ManagerHariHint> Instance =
        InstanceSlot<ManagerHariHint>("ManagerHariHint::Instance");

    static constexpr float kFindHudDelay = 1.f;     // s after start
    static constexpr float kGuideButtonBack = 2.f;  // s the guide button stays hidden

    std::string hariIco;                   // the guide's portrait (sprite name)
    engine::Ref<OrvHud> myHUD;             // found 1 s after start
    engine::Ref<TouchActions> myTouchHud;  // the touch panel on the HUD's object
    std::string category = "Cutscene/";    // = "Cutscene/" // stem of numbered lines
    std::string fraseSumada;               // middle part of numbered lines
    int fraseEnd1 = 0;                     // = 0 // counter of numbered lines

    void AbreDialogo(const std::string& Frase);  // the guide's line `Frase` (a localization key)
    void BuscaHud();                             // timed: finds the HUD
    void MuestraBotonHari();                     // timed: the guide button back

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] TouchActions& Touch();
};

}  // namespace umbravox
