/*
 * Puts the guide's portrait and a localized line on the HUD and hides the guide button meanwhile.
 * The HUD's touch panel is looked up by timer and kept in myTouchHud, which the other methods
 * reach through Touch.
 */
#include "services/ManagerHariHint.h"

#include "core/GameGestor.h"
#include "core/Require.h"
#include "core/Widgets.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "player/TouchActions.h"
#include "ui/OrvHud.h"

namespace umbravox {

void ManagerHariHint::OnCreate() {
    if (!Instance) Instance = this;
}

void ManagerHariHint::OnStart() {
    Invoke("BuscaHud", kFindHudDelay);
}

void ManagerHariHint::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void ManagerHariHint::BuscaHud() {
    myHUD = OrvHud::Instance.Get();
    myTouchHud = &Require<TouchActions>(myHUD->object(), "OrvHud's TouchActions");
}

TouchActions& ManagerHariHint::Touch() {
    if (!myTouchHud) BuscaHud();  // a line asked for before the timed look-up
    return *myTouchHud;
}

void ManagerHariHint::AbreDialogo(const std::string& Frase) {
    TouchActions& touch = Touch();
    if (auto* portrait = touch.IconHari->GetComponent<engine::Image>()) portrait->SetSprite(hariIco);
    GameGestor::Instance->SacaTextoLimpioBajoAuto(widget::Localize(world(), Frase));
    widget::Show(touch.btnHari, false);
    // Restarts the wait: with lines at 0 s and 1.5 s the button returns at 3.5 s; without the
    // cancel the first timer would bring it back at 2 s.
    CancelInvoke("MuestraBotonHari");
    Invoke("MuestraBotonHari", kGuideButtonBack);
}

void ManagerHariHint::MuestraBotonHari() {
    widget::Show(Touch().btnHari, true);
}

}  // namespace umbravox
