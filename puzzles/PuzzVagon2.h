#pragma once
// The level script of wagon 2: the robot assembled on the factory line, the robot panel and the driving,
// the relays that power the machine and the small relays whose overload ends the chapter, and the rewarded
// skips of steps 3 to 5. Its operations are called by the level's scene events and by MoveRele.
//
// - Assembly: each stage enables two choice hotspots; MontaRobot(0) is the right part, anything else the
//   wrong one, which resets the line (black cover, player out of the dock, ResetRobot 1 s later). Stage 5
//   finishes the robot for good (`roombaCompleto`). ResetRobot stops the body's path tween before it
//   places it, so a move still running never drags it off its start again.
// - Relays: only the second placed relay powers the machine. The fourth raised small relay ends the
//   chapter (FinWG2): markers cleared, the boss activated, cutscene 2 (the level's `cineEscape`), the
//   chapter's analytics event. It runs once, however often the count is raised afterwards.
// - The finished robot's controller, the camera rail, the factory camera and the analytics reporter are
//   found by type on the objects the fields name (the reporter beside the game manager); a missing one is
//   a warning and the call is skipped.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace engine {
class BoxCollider;
class Director;
class Object;
class Renderer;
}  // namespace engine

namespace umbravox {

class GestorVagon;
class InteractableDockScript;
class PuzzArmarioVG2;

class PuzzVagon2 : public engine::Component {
  public:
    static constexpr int kStages = 4;               // parts fitted before the robot is finished
    static constexpr int kFinished = 5;             // `stepMontaje` of the finished robot
    static constexpr int kOverload = 4;             // small relays that end the chapter
    static constexpr float kFirstMove = 4.f;        // s of the body's move to stage 1
    static constexpr float kStageMove = 6.f;        // s of the body's later moves
    static constexpr float kMoveSoundDelay = 2.f;   // s from a right part to the move sound
    static constexpr float kWrongResetDelay = 1.f;  // s from a wrong part to ResetRobot
    static constexpr float kActivateDelay = 5.f;    // s from the finished robot to ActivaRoomba
    static constexpr float kPanelRetry = 4.f;       // s between re-enablings of the panel collider
    static constexpr float kPanelFirstRetry = 1.f;  // s
    static constexpr float kDriveDelay = 0.85f;     // s from the panel to the driving
    static constexpr float kAdsDelay = 1.f;         // s from start to the ads manager hand-over
    static constexpr const char* kPathPrefix = "Parte";

    engine::Vec3 posInitromba{0.f};      // start of the robot body, taken at start
    engine::Ref<engine::Object> llave2;  // scene: chapter 2's rewarded key item
    // = true: the wagon is a level of its own, so its start is the player's arrival. Where one level holds
    // several wagons, false, and the wagon's entry trigger calls DaLlave.
    bool chapterAtStart = true;
    int repeatfina = 0;                            // = 0: development shortcut calls
    engine::Ref<engine::Object> objPanel;          // scene: shown by ActivadoCheat
    engine::Ref<engine::Object> doorElectro;       // scene: shown by ActivadoCheat
    engine::Ease easeType = engine::Ease::Linear;  // = linear: ease of the body's moves
    engine::Ref<engine::Object> RoombaOB;          // scene: the body on the line
    engine::Ref<engine::Object> RoombaCompleto;    // scene: the finished robot (its CtrlRobot)
    engine::Ref<engine::Object> roomba1;           // scene: parts shown stage by stage
    engine::Ref<engine::Object> roomba2;
    engine::Ref<engine::Object> roomba3;
    engine::Ref<engine::Object> roomba4;
    int stepMontaje = 0;                                        // = 0: assembly stage
    bool acierta = false;                                       // = false: the last part was right
    std::vector<engine::Ref<engine::BoxCollider>> activadores;  // scene: 8 hotspots, two per stage
    engine::Ref<engine::Object> mvCamRail;                      // scene: the camera rail (its MoveBasico)
    engine::Ref<engine::Object> mCamFac;                   // scene: the factory camera (CamControlFactory)
    bool roombaCompleto = false;                           // = false: the robot is finished, for good
    engine::Ref<InteractableDockScript> xcv;               // scene: the driving dock
    engine::Ref<engine::BoxCollider> boxPanel;             // scene: the robot panel's collider
    int RelePuesto = 0;                                    // = 0: relays placed
    int miniRele = 0;                                      // = 0: small relays raised
    engine::Ref<engine::Object> tapaNoBatery;              // scene: cover removed by the power
    std::vector<engine::Ref<engine::Object>> partisBoton;  // scene: sparks (particle systems)
    std::vector<engine::Ref<engine::Renderer>> maquina;    // scene: the machine's parts
    engine::Color brillando{1.f, 0.8f, 0.3f, 1.f};         // scene: glow ("_EmissionColor") when powered
    std::vector<engine::Ref<engine::Object>> brillos;      // scene: glows shown when powered
    engine::Ref<GestorVagon> mescasa;                      // the level flow, taken at start
    engine::Ref<engine::Object> door15;                    // scene: removed by PuertasVW3
    // scene: the escape cinematic placed in the level, played when the chapter ends; its end must hand
    // back to the level flow (GestorVagon.ComunFinCinematic). Without one the chapter end hands back at once.
    engine::Ref<engine::Director> cineEscape;
    bool paso3 = false;  // = false: skip steps granted
    bool paso4 = false;
    bool paso5 = false;
    engine::Ref<PuzzArmarioVG2> mPuz2;  // scene: the lever cabinet
    bool finCapitulo = false;           // = false: FinWG2 ran

    // --- Assembly ---
    void AvanzaPaso();
    void MontaRobot(int respuesta);
    void AciertaRobot();
    void MoveSound();
    void ActivaRoomba();
    void ChangeRoomba();
    void ResetRobot();
    void RoombaAutomatico();

    // --- Panel and driving ---
    void PanelRoomba();
    void PanelCollider();
    void Conduce();
    void FinVagon2();
    void DejaRobot();

    // --- Relays and overload ---
    void ActivaRele();
    void ActivaMiniRele();
    void FinWG2();
    void FinReleVideo();
    void PuertasVW3();
    void CheatFona();
    void ActivadoCheat();
    void DaLlave();

    // --- Rewarded puzzle skips (steps 3..5) ---
    void TryCompletePista(int cual);
    void AskCompleteHelp();
    void ExitComplete();
    void ObtenidoPuzz(int tipoPedido);

  protected:
    void OnStart() override;

  private:
    void SetHotspots(int first, int count, bool on);
    void MoveBody(float seconds, bool orient);
    void ShowParts(bool visible);
    void SetRobotController(bool on);
    void PlaceRobot();
    void SetRobotKinematic(bool on);
    void DropHeld();
};

}  // namespace umbravox
