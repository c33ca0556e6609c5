#pragma once
// The level script of the wheel wagon: wheels to break, and a crane whose hook the player steers from
// above to carry boxes (each liftable box has a MiniCaja). The level's scene events call its operations.
//
// - Wheels: each RotaRueda counts a broken wheel and shows "<mshWhelBro> n/4". The fourth one frees the
//   way (the blocks removed, the fixed floor shown, the wagon's cutscene, the chapter's analytics event)
//   once only: a later wheel or FinRuedas shows 4/4 again and nothing more. FinRuedas breaks every wheel
//   at once. Where all wagons share one level the flow's cinematic 5 is the long ending, so the data there
//   sets `cinematicaRuedas` below 0 and the freed way plays none. The freed way stops the train: the floor
//   pieces outside go (ObjectPool.StopFloor) and `onFinRuedas` lets the level stop the rest of its scenery.
// - Crane: PanelGancho docks the player at the panel and enables the steering (CtrlGancho); a box the hook
//   reaches takes the steering away while it is hooked (CogeCaja), hands it back when it hangs
//   (ControlesGrua); the drop button (AbrePinza) lets it fall; DejaGancho gives the camera back when he
//   starts to stand up, and LiberaGancho (the dock's undock finished) gives him his free look again.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class BoxCollider;
class Object;
}  // namespace engine

namespace umbravox {

class CtrlGancho;
class GestorVagon;
class InteractableDockScript;
class OrvInteraccionActivar;

class PuzzVagon4 : public engine::Component {
  public:
    static constexpr int kWheels = 4;            // wheels to break
    static constexpr float kStartDelay = 1.f;    // s from start to the HUD and ads hand-over
    static constexpr float kPanelDelay = 0.85f;  // s from the panel to the dock
    static constexpr float kPickupDelay = 2.f;   // s from TomaControlGancho to the pickup camera
    static constexpr float kColumnDelay = 5.f;   // s from SubeColumna to the column's loop
    static constexpr float kCraneFov = 70.f;     // degrees of the crane view
    static constexpr float kPlayerFov = 60.f;    // degrees

    // = true: the wagon is a level of its own, so its start is the player's arrival. Where one level holds
    // several wagons, false, and the wagon's entry trigger calls DaLlaves.
    bool chapterAtStart = true;
    engine::Ref<engine::Object> crowbar;  // scene: chapter 4's rewarded items
    engine::Ref<engine::Object> metal1;
    engine::Ref<engine::Object> metal2;
    engine::Ref<engine::Object> metal3;
    engine::Ref<engine::Object> metal4;
    engine::Ref<GestorVagon> mGesCasa;                     // the level flow, taken when enabled
    engine::Ref<engine::Object> FloorFijo;                 // scene: shown once the wheels are broken
    int puertaRota = 0;                                    // = 0 // wheels broken
    std::vector<engine::Ref<engine::Object>> bloqueRueda;  // scene: removed once the wheels are broken
    engine::Ref<engine::Object> mBtnSoltar;                // the touch HUD's drop-box button, found at start
    engine::Ref<engine::Object> boxEnPinza;                // the box hanging in the hook
    float xt = 0.f;                                        // = 0 // degrees: camera rotation on the crane
    float yt = 180.f;                                      // = 180
    float zt = 0.f;                                        // = 0
    engine::Ref<engine::Object> Tapa1;                     // scene: wheel covers
    engine::Ref<engine::Object> Tapa2;
    engine::Ref<CtrlGancho> mCtrlGancho;          // scene: the crane's steering
    engine::Ref<engine::Animator> mAnimGancho;    // scene: the hook ("Baja", "Suelta")
    engine::Ref<engine::Object> posCamGancho;     // scene: the camera's place on the crane
    engine::Ref<engine::BoxCollider> mBoxGancho;  // scene: the crane panel's collider
    engine::Ref<InteractableDockScript> xcv;      // scene: where the player docks to steer
    engine::Ref<OrvInteraccionActivar> mBox;      // scene: the crane panel's activatable
    engine::Ref<engine::Animator> Columna;        // scene: a column that rises
    bool finRuedas = false;                       // = false // the wheels' finish ran
    int cinematicaRuedas = 5;                     // = 5 // the flow's cinematic the finish plays; < 0: none
    engine::EventList onFinRuedas;                // scene // raised once, when the wheels free the way

    // --- Wheels ---
    // Tells the ads manager this chapter and hands it the chapter's rewarded items.
    void DaLlaves();
    void RotaRueda();
    void FinRuedas();
    void QuitaTapaRuedas();
    void SubeColumna();

    // --- Crane ---
    void PanelGancho();
    void TomaControlGancho();
    void CogeCaja(engine::Object* cajita);
    void ControlesGrua();
    void AbrePinza();
    void Suelta();
    void DejaGancho();
    void LiberaGancho();

  protected:
    void OnEnable() override;
    void OnStart() override;

  private:
    void StartLinks();
    void Dock();
    void SetSteering(bool on);
    void SetDropButton(bool on);
    void SetControlsShown(bool on);
    void DropHeld();
};

}  // namespace umbravox
