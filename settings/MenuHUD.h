#pragma once
// The holder of the in-game windows and labels of the game scene, and of the black screen cover.
//
// - One per game scene, registered at creation in `Instance` (also spelled `instance`); a second one logs the
//   warning " deleting second one (called '<its name>')." and destroys its own object.
// - Widgets are referenced by their objects: showing or hiding one is activating or deactivating its object;
//   its UI parts (label, button, image) are looked up on that object. `FadeBackBlack` is the black cover:
//   fade in 0.5 s to opaque and blocking, fade out 0.5 s, total black at once.
// - Its operations are bound to the windows' buttons.

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class UIEffects;

class MenuHUD : public engine::Component {
  public:
    static inline engine::Ref<MenuHUD> Instance = InstanceSlot<MenuHUD>("MenuHUD::Instance");
    static inline engine::Ref<MenuHUD>& instance = Instance;  // the same handle, both spellings in use

    bool initialized = false;
    engine::Ref<engine::Object> botonSkip;   // skip a cinematic
    engine::Ref<engine::Object> botonAMenu;  // back to the menu
    engine::Ref<engine::Object> botonRate;   // rate the game
    engine::Ref<engine::Object> btnVideo;    // rewarded video
    engine::Ref<engine::Object> scoresEnd;
    engine::Ref<engine::Object> dias;  // day banner label
    engine::Ref<engine::Object> txtEndChapter;
    engine::Ref<engine::Object> pistasFondo;  // hint line background
    engine::Ref<engine::Object> pistas;       // hint line label
    engine::Ref<UIEffects> FadeBackBlack;     // the black screen cover
    engine::Ref<engine::Object> wdContinue;   // continue offer after a death
    engine::Ref<engine::Object> wdEndPart1;   // end of the first part / end of game
    engine::Ref<engine::Object> wdEndChapter;
    engine::Ref<engine::Object> msgFinal;  // label of wdEndPart1
    engine::Ref<engine::Object> LoreWin;   // lore note reader
    engine::Ref<engine::Object> loretxt;
    engine::Ref<engine::Object> Titleloretxt;
    engine::Ref<engine::Object> HudCamara;  // camera-view frame while hiding
    engine::Ref<engine::Object> wdTrivia;   // trivia window
    engine::Ref<engine::Object> askFrase;
    engine::Ref<engine::Object> reply1;
    engine::Ref<engine::Object> reply2;
    engine::Ref<engine::Object> reply3;

    void RateME();    // the rating prompt
    void Continua();  // back from a window: interaction on, controls on, time scale 1
    void Continue();  // accept the rewarded video that continues after a death
    void Cancela();   // decline it
    void ToMenu();    // back to the main menu

  protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace umbravox
