#pragma once
// The touch action panel on the in-game HUD object: its on-screen buttons and the operations they call.
//
// - Every widget is referenced by its object; the widget's UI components (button, image, label) are looked
//   up on that object. Showing and hiding a widget is activating and deactivating its object.
// - Each operation is bound to a button press in the scene unless a caller is named in its comment. The ones
//   that forward to the interaction manager or the game manager do nothing else.
// - CambiaHud keeps each widget's colour and only changes its opacity.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class TouchActions : public engine::Component {
  public:
    engine::Ref<engine::Object> btnTirar;            // drop
    engine::Ref<engine::Object> btnActiva;           // activate
    engine::Ref<engine::Object> btnUnDock;           // leave a dock or hiding place
    engine::Ref<engine::Object> btnUndockbtn;        // the same, second button
    engine::Ref<engine::Object> btnCrouch;           // crouch
    engine::Ref<engine::Object> btnMenu;             // open the in-game menu
    engine::Ref<engine::Object> btnVideoItem;        // rewarded item video
    engine::Ref<engine::Object> btnVideoPuzz;        // rewarded puzzle video
    engine::Ref<engine::Object> btnVideoText;        // its label
    engine::Ref<engine::Object> basejoy;             // joystick base image
    engine::Ref<engine::Object> extjoy;              // joystick knob image
    engine::Ref<engine::Object> dragZone;            // the look drag zone
    engine::Ref<engine::Object> btnImageFlashLight;  // flashlight button
    engine::Ref<engine::Object> flashGreyCoutdown;   // its cool-down fill image
    engine::Ref<engine::Object> txtBatery;           // its battery label
    engine::Ref<engine::Object> btnShoot;            // weapon; its first child is the ammunition label
    engine::Ref<engine::Object> fondoHari;           // dialogue line background
    engine::Ref<engine::Object> IconHari;            // dialogue line icon
    engine::Ref<engine::Object> pistas2;             // dialogue line text
    engine::Ref<engine::Object> btnHari;             // dialogue line dismiss button
    engine::Ref<engine::Object> dropBox;
    engine::Ref<engine::Object> iconDrop;      // desktop variant only
    engine::Ref<engine::Object> iconActivate;  // desktop variant only
    engine::Ref<engine::Object> iconExit;      // desktop variant only

    void DoGetAction();                  // interaction manager: GetHeldObject
    void DejarObjeto();                  // interaction manager: Depositar
    void Levantate();                    // interaction manager: Levantate; also called by wagon puzzles
    void DoOpenMenu();                   // interaction manager: openMenu
    void DoOpenNotas();                  // the same
    void ActivaVideos();                 // game manager: ActivaVntVideo
    void ActRewPuzz();                   // game manager: ActVideoRew
    void Sentados(bool estado);          // shows or hides drop, activate and crouch
    void UseControls(bool estado);       // Sentados plus joystick base, drag zone, menu and video buttons
    void HideCirculo();                  // disables the joystick base image
    void DisableVideoBtn(bool activos);  // shows or hides both video buttons (the level flow, cinematics)
    // Opacity of the whole touch HUD (0..1), colours taken from btnTirar's first icon (in-game settings).
    void CambiaHud(float value);
    void QuitarArma() {}  // no effect: called when a held object is dropped
};

}  // namespace umbravox
