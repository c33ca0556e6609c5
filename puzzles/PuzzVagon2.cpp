/*
 * Carries the second wagon from building a robot to driving it and to the overload that ends the
 * chapter. stepMontaje counts the assembly: AvanzaPaso begins it, MontaRobot judges each answer,
 * and AciertaRobot advances until ActivaRoomba swaps the body for the finished robot.
 * roombaCompleto then lets PanelRoomba start the drive, which Conduce completes behind a black
 * screen and DejaRobot ends. The relays are counted separately, and their overload leads to
 * FinWG2. Rewarded skips enter the same paths further along.
 */
#include "puzzles/PuzzVagon2.h"

#include "ai/GestorIA.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/OrvPlayer.h"
#include "core/Require.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/Director.h"
#include "platform/tween/TweenSystem.h"
#include "player/CamControlFactory.h"
#include "player/CamController.h"
#include "player/TouchActions.h"
#include "puzzles/CameraHold.h"
#include "puzzles/CtrlRobot.h"
#include "puzzles/LinkedPart.h"
#include "puzzles/MoveBasico.h"
#include "puzzles/PuzzArmarioVG2.h"
#include "puzzles/PuzzleSkip.h"
#include "services/AdsGestion.h"
#include "services/CustomAnalytics.h"
#include "settings/MenuHUD.h"
#include "ui/ManagerHud.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

namespace umbravox {

namespace {
constexpr const char* kCaller = "PuzzVagon2";
constexpr float kPlayerFov = 60.f;  // degrees
}  // namespace

void PuzzVagon2::OnStart() {
    mescasa = GestorVagon::instance;
    // No hotspot answers until AvanzaPaso turns on the first pair.
    SetHotspots(0, static_cast<int>(activadores.size()), false);
    // Remembered before any path move, because ResetRobot puts the body back here after a wrong
    // answer.
    posInitromba = RoombaOB->Position();
    if (chapterAtStart) Invoke("DaLlave", kAdsDelay);
}

void PuzzVagon2::DaLlave() {
    if (AdsGestion* ads = AdsGestion::OfSession()) {
        ads->Capitulo(2);
        ads->llave2 = llave2;
    }
}

// Covers the indexes from first up to first + count, cut off at the end of the list; empty entries
// are passed over. On a list of five, (4, 2) touches only index 4. first must not be negative.
void PuzzVagon2::SetHotspots(int first, int count, bool on) {
    for (int i = first; i < first + count && i < static_cast<int>(activadores.size()); ++i)
        if (engine::BoxCollider* c = activadores[static_cast<std::size_t>(i)].TryGet()) c->SetEnabled(on);
}

// The path's name ends in the current stepMontaje, so callers change the step before calling: at
// step 1 the body follows the path whose name ends in "1".
void PuzzVagon2::MoveBody(float seconds, bool orient) {
    engine::TweenOptions options;
    options.duration = seconds;
    options.ease = easeType;
    options.orientToPath = orient;
    world().GetSystem<engine::TweenSystem>()->MovePath(*RoombaOB, kPathPrefix + std::to_string(stepMontaje),
                                                       options);
}

// [SECTION] Assembly

void PuzzVagon2::AvanzaPaso() {
    SetHotspots(0, 2, true);
    ++stepMontaje;
    MoveBody(kFirstMove, false);
    SoundManager::Instance->SoundSonido3D("12RobotMove", RoombaOB.TryGet());
}

void PuzzVagon2::MontaRobot(int respuesta) {
    // Answer 0 is the right one; any other number starts the assembly over.
    acierta = respuesta == 0;
    if (!acierta) {
        SoundManager::Instance->SoundSonido("11RobotFail");
        // The screen is covered first and ResetRobot lifts the cover after kWrongResetDelay, so
        // the body's jump back to its start is not seen.
        MenuHUD::Instance->FadeBackBlack->DoFadeIn();
        stepMontaje = 0;
        Require<TouchActions>(OrvHud::Instance->object(), "TouchActions on the HUD").Levantate();
        Invoke("ResetRobot", kWrongResetDelay);
        return;
    }
    // The stage's pair goes off and the next stage's pair on.
    if (stepMontaje >= 1 && stepMontaje <= kStages) {
        // stepMontaje still holds the stage just answered, since AciertaRobot raises it
        // afterwards. Stage s owns indexes (s - 1) * 2 and the one after it: leaving stage 2 turns
        // 2 and 3 off and, if another stage follows, 4 and 5 on.
        SetHotspots((stepMontaje - 1) * 2, 2, false);
        if (stepMontaje < kStages) SetHotspots(stepMontaje * 2, 2, true);
    }
    AciertaRobot();
}

void PuzzVagon2::AciertaRobot() {
    if (stepMontaje > kFinished) return;
    Invoke("MoveSound", kMoveSoundDelay);
    SoundManager::Instance->SoundSonido("11RobotOk");
    ++stepMontaje;
    const engine::Ref<engine::Object>* parts[] = {&roomba1, &roomba2, &roomba3, &roomba4};
    if (stepMontaje >= 1 && stepMontaje <= kStages) (*parts[stepMontaje - 1])->SetActive(true);
    MoveBody(kStageMove, true);
    // The finished robot is not swapped in here but by ActivaRoomba after kActivateDelay; until
    // then roombaCompleto is false and the panel still refuses.
    if (stepMontaje == kFinished) {
        if (auto* rail = LinkedPart<MoveBasico>(mvCamRail.TryGet(), kCaller, "mvCamRail"))
            rail->DisableControl();
        GameGestor::Instance->SacaTexto("m2RobotDone");
        Invoke("ActivaRoomba", kActivateDelay);
    }
}

void PuzzVagon2::MoveSound() {
    SoundManager::Instance->SoundSonido3D("12RobotMove", RoombaOB.TryGet());
}

// Levantate comes before ChangeRoomba, which switches off the object the player camera may be
// hanging from.
void PuzzVagon2::ActivaRoomba() {
    InteractionManagerScript::Instance->Levantate();
    GameGestor::Instance->CVControlMenu(true);
    ChangeRoomba();
    if (GestorIA* ai = GestorIA::Instance.TryGet()) ai->CheckPlayerDock();
}

// Shared by the normal finish and by the skip, so it cannot assume that the player has already
// left the assembly line.
void PuzzVagon2::ChangeRoomba() {
    if (engine::Object* cam = mCamFac.TryGet()) {
        // Finished by a skip while he sits at the line, the player camera still hangs from it: it would go
        // dark with it.
        CamController* rig = CamController::instance.TryGet();
        if (rig != nullptr && rig->object().IsChildOf(*cam)) InteractionManagerScript::Instance->Levantate();
        cam->SetActive(false);
        if (auto* box = cam->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    // From here on PanelRoomba allows the drive, ResetRobot leaves the body alone and the robot
    // skip counts as granted.
    roombaCompleto = true;
    RoombaCompleto->SetActive(true);
    PlaceRobot();
    RoombaOB->SetActive(false);
}

void PuzzVagon2::ShowParts(bool visible) {
    for (const auto* part : {&roomba1, &roomba2, &roomba3, &roomba4})
        (*part)->SetActive(visible);
}

void PuzzVagon2::ResetRobot() {
    SetHotspots(0, static_cast<int>(activadores.size()), false);
    // The robot can be completed by a skip during the delay after a wrong answer; its parts and
    // body are then left as they are.
    if (!roombaCompleto) {
        ShowParts(false);
        // A path move still running would carry the body off its start again.
        world().GetSystem<engine::TweenSystem>()->KillTweens(*RoombaOB);
        RoombaOB->SetPosition(posInitromba);
    }
    stepMontaje = 0;
    if (auto* camera = LinkedPart<CamControlFactory>(mCamFac.TryGet(), kCaller, "mCamFac"))
        camera->ResetCamGuia();
    MenuHUD::Instance->FadeBackBlack->DoFadeOut();
}

// The skip's finish: no stages, no delay, straight to the swap.
void PuzzVagon2::RoombaAutomatico() {
    stepMontaje = kFinished;
    GameGestor::Instance->SacaTexto("m2RobotDone");
    ChangeRoomba();
}

// [SECTION] Panel and driving

void PuzzVagon2::DropHeld() {
    if (InteractionManagerScript::Instance->getHeldObject() != nullptr)
        InteractionManagerScript::Instance->DropToMaquinas();
}

void PuzzVagon2::SetRobotController(bool on) {
    if (auto* robot = LinkedPart<CtrlRobot>(RoombaCompleto.TryGet(), kCaller, "RoombaCompleto"))
        robot->SetEnabled(on);
}

void PuzzVagon2::PlaceRobot() {
    if (auto* robot = LinkedPart<CtrlRobot>(RoombaCompleto.TryGet(), kCaller, "RoombaCompleto"))
        robot->MyOnEnable();
}

// A kinematic body is not moved by forces or gravity, which holds the robot still while it is
// placed and after the drive ends. Without a Rigidbody this does nothing.
void PuzzVagon2::SetRobotKinematic(bool on) {
    if (auto* body = RoombaCompleto->GetComponent<engine::Rigidbody>()) body->isKinematic = on;
}

void PuzzVagon2::PanelRoomba() {
    if (!roombaCompleto) {
        GameGestor::Instance->SacaTexto("m2reqRob");
        boxPanel->SetEnabled(true);
        // The check keeps repeated presses from stacking several timers on the same collider.
        if (!IsInvoking("PanelCollider")) InvokeRepeating("PanelCollider", kPanelFirstRetry, kPanelRetry);
        return;
    }
    DropHeld();
    // Black before the robot is switched on and placed; Conduce fades the picture back in after
    // kDriveDelay.
    MenuHUD::Instance->FadeBackBlack->TotalBlack();
    RoombaCompleto->SetActive(true);
    SetRobotController(true);
    SetRobotKinematic(true);
    PlaceRobot();
    Invoke("Conduce", kDriveDelay);
}

void PuzzVagon2::PanelCollider() {
    boxPanel->SetEnabled(true);
}

// Second half of PanelRoomba. The robot is placed again and the player docked while the body is
// still kinematic; only then is it given back to the physics.
void PuzzVagon2::Conduce() {
    MenuHUD::Instance->FadeBackBlack->DoFadeOut();
    PlaceRobot();
    InteractionManagerScript::Instance->DockForced(xcv.TryGet());
    SetRobotKinematic(false);
    // A local rotation, 90 degrees about the y axis relative to the camera's parent, so it is
    // applied after the docking.
    CamController::instance->object().SetLocalRotation(
        glm::angleAxis(glm::radians(90.f), engine::Vec3(0.f, 1.f, 0.f)));
    boxPanel->SetEnabled(true);
}

// The camera goes back under the player before DejaRobot switches the robot off; a camera still
// hanging from the robot would go dark with it.
void PuzzVagon2::FinVagon2() {
    engine::Object& cam = CamController::instance->object();
    cam.SetParent(&OrvPlayer::instance->object(), true);
    InteractionManagerScript::Instance->Levantate();
    DejaRobot();
}

// Reverses PanelRoomba: input off, body held still, camera released and only then the robot
// hidden. The panel's collider is turned on again so that the drive can be repeated.
void PuzzVagon2::DejaRobot() {
    DropHeld();
    boxPanel->SetEnabled(true);
    SetRobotController(false);
    SetRobotKinematic(true);
    // The driving took the camera controller and the field of view; both come back with the camera.
    ReleaseCamera(kPlayerFov);
    RoombaCompleto->SetActive(false);
}

// [SECTION] Relays and overload

void PuzzVagon2::ActivaRele() {
    // Acts exactly when the second relay goes in; a further one raises the count without repeating
    // the effects.
    ++RelePuesto;
    if (RelePuesto != 2) return;
    for (const auto& sparks : partisBoton)
        sparks->SetActive(true);
    if (engine::Object* cover = tapaNoBatery.TryGet()) world().Destroy(cover);
    GameGestor::Instance->SacaTexto("m2Step3");
    SoundManager::Instance->SoundSonido("relleno");
    for (const auto& glow : brillos)
        glow->SetActive(true);
    for (const auto& part : maquina)
        part->SetColor("_EmissionColor", brillando);
}

// Each call counts one step. Below kOverload it only makes sounds; from kOverload on it puts out
// the sparks that ActivaRele lit and ends the chapter.
void PuzzVagon2::ActivaMiniRele() {
    ++miniRele;
    SoundManager::Instance->SoundSonido("relleno");
    if (miniRele < kOverload) {
        SoundManager::Instance->SoundSonido("Pressure_Release");
        return;
    }
    for (const auto& sparks : partisBoton) {
        if (engine::Object* o = sparks.TryGet()) {
            if (auto* particles = o->GetComponent<engine::ParticleSystem>()) particles->Stop();
            o->SetActive(false);
        }
    }
    FinWG2();
}

void PuzzVagon2::FinWG2() {
    // Raising the count again (a video skip after the last relay, the shortcut) must not end the chapter
    // twice.
    if (finCapitulo) return;
    // Set before the cutscene and the analytics call, so both happen once however many times the
    // overload is reached.
    finCapitulo = true;
    if (ManagerHud* markers = ManagerHud::Instance.TryGet()) markers->CleanAll();
    if (GestorIA* ai = GestorIA::Instance.TryGet()) ai->ActivaBoss();
    mescasa->PlayCutscene(GestorVagon::kEscape);
    if (engine::Director* escape = cineEscape.TryGet()) {
        escape->Play();
    } else {
        // Nothing would ever end the cinematic mode the flow just entered: the game would stay frozen.
        engine::Log::Warning("PuzzVagon2: no escape cinematic on '" + object().name() + "', play goes on");
        mescasa->ComunFinCinematic();
    }
    if (auto* analytics =
            LinkedPart<CustomAnalytics>(&GameGestor::Instance->object(), kCaller, "the game manager"))
        analytics->Lv1Done(2);
}

// ActivaMiniRele raises the count again, to kOverload + 1, which is no longer below the limit, so
// the call goes straight to the ending.
void PuzzVagon2::FinReleVideo() {
    miniRele = kOverload;
    ActivaMiniRele();
}

void PuzzVagon2::PuertasVW3() {
    if (engine::Object* door = door15.TryGet()) world().Destroy(door);
}

void PuzzVagon2::CheatFona() {
    // Fires on the fifth call and on later ones too; finCapitulo keeps the repeats from ending the
    // chapter again.
    if (++repeatfina >= 5) FinReleVideo();
}

void PuzzVagon2::ActivadoCheat() {
    objPanel->SetActive(true);
    doorElectro->SetActive(true);
}

// [SECTION] Rewarded puzzle skips

namespace {
// The numbers go on from wagon 1's steps 0 to 2 and must match the cases in ObtenidoPuzz. The
// order is that of the granted arrays in the two functions that offer them.
constexpr PuzzleSkip::Step kSteps[] = {{3, "Hint/hintpuz2A"}, {4, "Hint/hintpuz2"}, {5, "Hint/hintpuz3"}};
}  // namespace

void PuzzVagon2::TryCompletePista(int cual) {
    // A robot already finished or an overload already done is not offered for a video again.
    const bool granted[] = {paso3, paso4 || roombaCompleto, paso5 || finCapitulo};
    PuzzleSkip::Offer(world(), kSteps, granted, cual);
}

void PuzzVagon2::AskCompleteHelp() {
    // Same conditions as in TryCompletePista, and they have to change together; here the request
    // is fixed to step 5, the overload.
    const bool granted[] = {paso3, paso4 || roombaCompleto, paso5 || finCapitulo};
    PuzzleSkip::Offer(world(), kSteps, granted, 5);
}

void PuzzVagon2::ExitComplete() {
    PuzzleSkip::Withdraw();
}

// Withdraws the offer first, then grants. Numbers other than 3, 4 and 5 change nothing.
void PuzzVagon2::ObtenidoPuzz(int tipoPedido) {
    PuzzleSkip::Withdraw();
    switch (tipoPedido) {
        case 3:
            mPuz2->OpenFactory();
            paso3 = true;
            break;
        case 4:
            RoombaAutomatico();
            paso4 = true;
            break;
        case 5:
            // Same jump as FinReleVideo, with paso5 set as well so that the step is not offered
            // again.
            miniRele = kOverload;
            ActivaMiniRele();
            paso5 = true;
            break;
        default:
            break;
    }
}

}  // namespace umbravox
