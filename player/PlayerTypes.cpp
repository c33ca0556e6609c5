/*
 * Declares the player subsystem's components to the engine's reflection layer, tying text names to
 * C++ members. Each Declare function builds one chain: the component's name, sometimes an update
 * order or a base type, then data members through Field and methods through Op.
 * RegisterPlayerTypes is the single entry point and runs them all. The compiler checks the member
 * pointers but not the strings, so renaming a member leaves its text name as it was, and a wrong
 * string still compiles. Members must be accessible from these free functions, which private ones
 * are not.
 */
#include "player/PlayerTypes.h"

#include "core/ExecutionOrder.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/timeline/CameraBlend.h"
#include "platform/timeline/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "player/AssignCam.h"
#include "player/CamControlFactory.h"
#include "player/CamController.h"
#include "player/CameraMotor.h"
#include "player/CameraShake.h"
#include "player/ControlPlayer.h"
#include "player/DragRotate.h"
#include "player/DraggingZone.h"
#include "player/FlashLight.h"
#include "player/InputManager.h"
#include "player/LerpCamera.h"
#include "player/MyVirtualButton.h"
#include "player/Salud.h"
#include "player/TouchActions.h"

namespace umbravox {

namespace {

using engine::DeclareComponent;

// The button and axis maps are left out, since the manager builds them itself at creation. The
// queries that take an eInput are not declared either; only the three methods without arguments
// are. Fields bind the data members directly, so "lookSmoothing" does not pass through the
// LookSmoothing accessors, which do nothing beyond reading or assigning the same member.
// "gamepadAnalogStickSensitivityMultplier" repeats the member's spelling and must be kept wherever
// that text name is used. A value written to "appliedGamepadBoost" lasts only until the manager
// next recomputes it.
void DeclareInputManager() {
    // The explicit order puts the manager first in the frame. Edges would survive another order,
    // because they are compared by frame number: a press stamped in frame 10 reads as down in
    // frame 11 for every reader. Held states and axis values carry no stamp, so a component that
    // ran before the manager would read the previous frame's values.
    DeclareComponent<InputManager>("InputManager")
        .Order(order::kInputManager)
        .Field("flipGamepadYAxis", &InputManager::flipGamepadYAxis)
        .Field("lookSensitivity", &InputManager::lookSensitivity)
        .Field("gamepadAnalogStickSensitivityMultplier",
               &InputManager::gamepadAnalogStickSensitivityMultplier)
        .Field("lookSmoothing", &InputManager::lookSmoothing)
        .Field("useGamepad", &InputManager::useGamepad)
        .Field("gamepadBoostMultiplier", &InputManager::gamepadBoostMultiplier)
        .Field("appliedGamepadBoost", &InputManager::appliedGamepadBoost)
        .Field("lookSmoothFactor", &InputManager::lookSmoothFactor)
        .Field("rightStickButtonThreshold", &InputManager::rightStickButtonThreshold)
        .Field("rightStickButtonRepeatTime", &InputManager::rightStickButtonRepeatTime)
        .Field("rightStickButtonRepeatCounter", &InputManager::rightStickButtonRepeatCounter)
        .Field("analogStickDeadzone", &InputManager::analogStickDeadzone)
        .Field("triggerDeadzone", &InputManager::triggerDeadzone)
        .Op("FlushInputs", &InputManager::FlushInputs)
        .Op("DoSentarse", &InputManager::DoSentarse)
        .Op("QuitaSentado", &InputManager::QuitaSentado);
}

// "btnUnDock" and "btnUndockbtn" are two separate members, as are "btnVideoItem", "btnVideoPuzz"
// and "btnVideoText". If two members have the same type, pairing a string with the wrong pointer
// compiles without complaint, so compare both halves of a line when editing it.
// "flashGreyCoutdown" and "txtBatery" are spelled as in the class, and text lookups need that
// exact form.
void DeclareTouchActions() {
    DeclareComponent<TouchActions>("TouchActions")
        .Field("btnTirar", &TouchActions::btnTirar)
        .Field("btnActiva", &TouchActions::btnActiva)
        .Field("btnUnDock", &TouchActions::btnUnDock)
        .Field("btnUndockbtn", &TouchActions::btnUndockbtn)
        .Field("btnCrouch", &TouchActions::btnCrouch)
        .Field("btnMenu", &TouchActions::btnMenu)
        .Field("btnVideoItem", &TouchActions::btnVideoItem)
        .Field("btnVideoPuzz", &TouchActions::btnVideoPuzz)
        .Field("btnVideoText", &TouchActions::btnVideoText)
        .Field("basejoy", &TouchActions::basejoy)
        .Field("extjoy", &TouchActions::extjoy)
        .Field("dragZone", &TouchActions::dragZone)
        .Field("btnImageFlashLight", &TouchActions::btnImageFlashLight)
        .Field("flashGreyCoutdown", &TouchActions::flashGreyCoutdown)
        .Field("txtBatery", &TouchActions::txtBatery)
        .Field("btnShoot", &TouchActions::btnShoot)
        .Field("fondoHari", &TouchActions::fondoHari)
        .Field("IconHari", &TouchActions::IconHari)
        .Field("pistas2", &TouchActions::pistas2)
        .Field("btnHari", &TouchActions::btnHari)
        .Field("dropBox", &TouchActions::dropBox)
        .Field("iconDrop", &TouchActions::iconDrop)
        .Field("iconActivate", &TouchActions::iconActivate)
        .Field("iconExit", &TouchActions::iconExit)
        .Op("DoGetAction", &TouchActions::DoGetAction)
        .Op("DejarObjeto", &TouchActions::DejarObjeto)
        .Op("Levantate", &TouchActions::Levantate)
        .Op("DoOpenMenu", &TouchActions::DoOpenMenu)
        .Op("DoOpenNotas", &TouchActions::DoOpenNotas)
        .Op("ActivaVideos", &TouchActions::ActivaVideos)
        .Op("ActRewPuzz", &TouchActions::ActRewPuzz)
        .Op("Sentados", &TouchActions::Sentados)
        .Op("UseControls", &TouchActions::UseControls)
        .Op("HideCirculo", &TouchActions::HideCirculo)
        .Op("DisableVideoBtn", &TouchActions::DisableVideoBtn)
        .Op("CambiaHud", &TouchActions::CambiaHud)
        .Op("QuitarArma", &TouchActions::QuitarArma);
}

// Declares the name alone: no field or method of this component can be reached by a text name
// through this entry.
void DeclareDraggingZone() {
    DeclareComponent<DraggingZone>("DraggingZone");
}

// The only declaration here that names a base. It matches the C++ inheritance, and the overridden
// pointer handlers rely on that base as well, calling it before they invoke their lists. A change
// of base class has to be made here too.
void DeclareMyVirtualButton() {
    // Both event lists are fields because scene data fills them; without these two entries the
    // names would not lead to the lists, and a press or release would find no listeners from the
    // scene.
    DeclareComponent<MyVirtualButton>("MyVirtualButton")
        .Base<engine::Selectable>()
        .Field("OnPressEvent", &MyVirtualButton::OnPressEvent)
        .Field("OnReleaseEvent", &MyVirtualButton::OnReleaseEvent);
}

// Besides tuning values, the list holds members named as running state, such as "currentSpeed" and
// "playerDocked". A field entry points at the member itself, so writing "movementEnabled" or
// "crouchEnabled" is not the same as calling the methods "enableMovement" or "enableCrouch", whose
// bodies then do not run. Some names carry the m_ prefix and others do not; the strings follow the
// members exactly, so "m_WalkSpeedStanding" and "walkCrouching" must both stay as they are.
void DeclareControlPlayer() {
    // The other declaration with an explicit order. The input manager comes first in the frame, so
    // by the time this component updates, held buttons and axes already hold the current frame's
    // values. The constant is called kPlayerController although the component is ControlPlayer.
    DeclareComponent<ControlPlayer>("ControlPlayer")
        .Order(order::kPlayerController)
        .Field("walkCrouching", &ControlPlayer::walkCrouching)
        .Field("m_WalkSpeedStanding", &ControlPlayer::m_WalkSpeedStanding)
        .Field("walkStepLengthCrouching", &ControlPlayer::walkStepLengthCrouching)
        .Field("walkStepLengthStanding", &ControlPlayer::walkStepLengthStanding)
        .Field("m_StickToGroundForce", &ControlPlayer::m_StickToGroundForce)
        .Field("m_GravityMultiplier", &ControlPlayer::m_GravityMultiplier)
        .Field("cumulativeStepCycleCount", &ControlPlayer::cumulativeStepCycleCount)
        .Field("nextStepInCycle", &ControlPlayer::nextStepInCycle)
        .Field("stepInterval", &ControlPlayer::stepInterval)
        .Field("m_Input", &ControlPlayer::m_Input)
        .Field("m_MoveDir", &ControlPlayer::m_MoveDir)
        .Field("m_PreviouslyGrounded", &ControlPlayer::m_PreviouslyGrounded)
        .Field("tipoSuelo", &ControlPlayer::tipoSuelo)
        .Field("imgsentado", &ControlPlayer::imgsentado)
        .Field("imgdepie", &ControlPlayer::imgdepie)
        .Field("dificil", &ControlPlayer::dificil)
        .Field("isCrouching", &ControlPlayer::isCrouching)
        .Field("standingHeight", &ControlPlayer::standingHeight)
        .Field("crouchingHeight", &ControlPlayer::crouchingHeight)
        .Field("previousCharacterHeight", &ControlPlayer::previousCharacterHeight)
        .Field("characterCrouchDivisor", &ControlPlayer::characterCrouchDivisor)
        .Field("cameraOffsetStanding", &ControlPlayer::cameraOffsetStanding)
        .Field("StepCrouch", &ControlPlayer::StepCrouch)
        .Field("misOjos", &ControlPlayer::misOjos)
        .Field("misPies", &ControlPlayer::misPies)
        .Field("IgnoreMe", &ControlPlayer::IgnoreMe)
        .Field("CameraBobCurve", &ControlPlayer::CameraBobCurve)
        .Field("bobCurveTime", &ControlPlayer::bobCurveTime)
        .Field("bobCycleX", &ControlPlayer::bobCycleX)
        .Field("bobCycleY", &ControlPlayer::bobCycleY)
        .Field("bobRangeStanding", &ControlPlayer::bobRangeStanding)
        .Field("movementEnabled", &ControlPlayer::movementEnabled)
        .Field("currentSpeed", &ControlPlayer::currentSpeed)
        .Field("movementStarted", &ControlPlayer::movementStarted)
        .Field("enableMovementSounds", &ControlPlayer::enableMovementSounds)
        .Field("crouchEnabled", &ControlPlayer::crouchEnabled)
        .Field("crouchAsToggle", &ControlPlayer::crouchAsToggle)
        .Field("dockSnapDistance", &ControlPlayer::dockSnapDistance)
        .Field("dockingLerpFactor", &ControlPlayer::dockingLerpFactor)
        .Field("playerDocked", &ControlPlayer::playerDocked)
        .Field("currentDockingState", &ControlPlayer::currentDockingState)
        .Field("targetFocalPoint", &ControlPlayer::targetFocalPoint)
        .Field("targetDockPosition", &ControlPlayer::targetDockPosition)
        .Field("previousFocalPoint", &ControlPlayer::previousFocalPoint)
        .Field("previousWorldPosition", &ControlPlayer::previousWorldPosition)
        .Field("playerFrozen", &ControlPlayer::playerFrozen)
        .Field("climbing", &ControlPlayer::climbing)
        .Field("hipnotizado", &ControlPlayer::hipnotizado)
        .Field("walkCesped", &ControlPlayer::walkCesped)
        .Field("walkMadera", &ControlPlayer::walkMadera)
        .Field("walkPiedra", &ControlPlayer::walkPiedra)
        .Field("mouseSensi", &ControlPlayer::mouseSensi)
        .Field("canPlay", &ControlPlayer::canPlay)
        .Field("isWalkingBackwards", &ControlPlayer::isWalkingBackwards)
        .Field("isStrafing", &ControlPlayer::isStrafing)
        .Field("soundHipno", &ControlPlayer::soundHipno)
        .Field("speed", &ControlPlayer::speed)
        .Field("newFoV", &ControlPlayer::newFoV)
        .Field("horizontal", &ControlPlayer::horizontal)
        .Field("vertical", &ControlPlayer::vertical)
        .Field("speedDock", &ControlPlayer::speedDock)
        .Field("pushPower", &ControlPlayer::pushPower)
        .Op("unDockThePlayer", &ControlPlayer::unDockThePlayer)
        .Op("enableMovement", &ControlPlayer::enableMovement)
        .Op("disableMovement", &ControlPlayer::disableMovement)
        .Op("enableCrouch", &ControlPlayer::enableCrouch)
        .Op("disableCrouch", &ControlPlayer::disableCrouch)
        .Op("Sentarse", &ControlPlayer::Sentarse)
        .Op("SiqueSientas", &ControlPlayer::SiqueSientas)
        .Op("NoSientas", &ControlPlayer::NoSientas)
        .Op("EnPieRapid", &ControlPlayer::EnPieRapid)
        .Op("BajoSprayAtaque", &ControlPlayer::BajoSprayAtaque)
        .Op("resetPlayerForMainMenu", &ControlPlayer::resetPlayerForMainMenu)
        .Op("setPlayerLookToNeutralLevelLoadedPosition",
            &ControlPlayer::setPlayerLookToNeutralLevelLoadedPosition);
}

// One field against five methods: this component is reached by name mostly through its operations.
// Giving one of them an overload can make its plain member pointer ambiguous here, and the entry
// would then need a cast to the wanted signature.
void DeclareSalud() {
    DeclareComponent<Salud>("Salud")
        .Field("muriendo", &Salud::muriendo)
        .Op("MueroRestart", &Salud::MueroRestart)
        .Op("DeadLord", &Salud::DeadLord)
        .Op("QuitaRigid", &Salud::QuitaRigid)
        .Op("Electrocuta", &Salud::Electrocuta)
        .Op("MuertoSpiral", &Salud::MuertoSpiral);
}

// Several names differ by little: "mCamera" and "mCam", "docked" and "docking", "draging" and
// "driving". Each pair is two distinct members, so a mix-up would redirect a value without a
// compile error where the types agree. "PrePreJump", "PrevJump" and "AfterJump" are likewise three
// separate methods, each with its own entry.
void DeclareCamController() {
    DeclareComponent<CamController>("CamController")
        .Field("camPickup", &CamController::camPickup)
        .Field("mCamera", &CamController::mCamera)
        .Field("sensivityValue", &CamController::sensivityValue)
        .Field("player", &CamController::player)
        .Field("eyesPosition", &CamController::eyesPosition)
        .Field("camTransform", &CamController::camTransform)
        .Field("desiredX", &CamController::desiredX)
        .Field("desiredY", &CamController::desiredY)
        .Field("canLook", &CamController::canLook)
        .Field("docked", &CamController::docked)
        .Field("cub1", &CamController::cub1)
        .Field("cub2", &CamController::cub2)
        .Field("ragDoll", &CamController::ragDoll)
        .Field("soloFollow", &CamController::soloFollow)
        .Field("mCam", &CamController::mCam)
        .Field("target", &CamController::target)
        .Field("jumpscare", &CamController::jumpscare)
        .Field("docking", &CamController::docking)
        .Field("useClamp", &CamController::useClamp)
        .Field("publicCarEyes", &CamController::publicCarEyes)
        .Field("rotX", &CamController::rotX)
        .Field("rotY", &CamController::rotY)
        .Field("clampX", &CamController::clampX)
        .Field("clampY", &CamController::clampY)
        .Field("draging", &CamController::draging)
        .Field("driving", &CamController::driving)
        .Op("Inicializa", &CamController::Inicializa)
        .Op("UpdateCameraToCurrentRotation", &CamController::UpdateCameraToCurrentRotation)
        .Op("LookNPC", &CamController::LookNPC)
        .Op("CamDockFinish", &CamController::CamDockFinish)
        .Op("FollowCar", &CamController::FollowCar)
        .Op("FollowPlayer", &CamController::FollowPlayer)
        .Op("PrePreJump", &CamController::PrePreJump)
        .Op("PrevJump", &CamController::PrevJump)
        .Op("AfterJump", &CamController::AfterJump)
        .Op("TiemBla", &CamController::TiemBla);
}

// "eyesTranform" and "DetenSahke" match the class's own spelling. Correcting only the C++ side
// would still need the old strings here for anything that looks them up.
void DeclareCameraShake() {
    DeclareComponent<CameraShake>("CameraShake")
        .Field("eyesTranform", &CameraShake::eyesTranform)
        .Field("originalPos", &CameraShake::originalPos)
        .Op("ShakeJump", &CameraShake::ShakeJump)
        .Op("DetenSahke", &CameraShake::DetenSahke);
}

// "speed" is also a field name of ControlPlayer. The two do not clash, because each entry belongs
// to the component named at the head of its own chain.
void DeclareCamControlFactory() {
    DeclareComponent<CamControlFactory>("CamControlFactory")
        .Field("posTarget", &CamControlFactory::posTarget)
        .Field("controlPath", &CamControlFactory::controlPath)
        .Field("pathPosition", &CamControlFactory::pathPosition)
        .Field("mirando", &CamControlFactory::mirando)
        .Field("posInit", &CamControlFactory::posInit)
        .Field("camino", &CamControlFactory::camino)
        .Field("movedown", &CamControlFactory::movedown)
        .Field("speed", &CamControlFactory::speed)
        .Field("disabled", &CamControlFactory::disabled)
        .Field("usandoCamFactory", &CamControlFactory::usandoCamFactory)
        .Field("presionado", &CamControlFactory::presionado)
        .Op("Avanza", &CamControlFactory::Avanza)
        .Op("Retrocede", &CamControlFactory::Retrocede)
        .Op("Acople", &CamControlFactory::Acople)
        .Op("ResetCamGuia", &CamControlFactory::ResetCamGuia);
}

// The method names are not uniform: "FraseGameOver" is singular, while "FrasesIntro" and
// "FrasesGoodEnd" are plural. "numer" and "gvnumer" are separate fields too, so copy the names
// rather than retyping them from memory.
void DeclareAssignCam() {
    DeclareComponent<AssignCam>("AssignCam")
        .Field("mBrain", &AssignCam::mBrain)
        .Field("mDirector", &AssignCam::mDirector)
        .Field("numer", &AssignCam::numer)
        .Field("gvnumer", &AssignCam::gvnumer)
        .Field("numberEnd", &AssignCam::numberEnd)
        .Op("FinVideo", &AssignCam::FinVideo)
        .Op("PonFade", &AssignCam::PonFade)
        .Op("QuitaFade", &AssignCam::QuitaFade)
        .Op("FrasesIntro", &AssignCam::FrasesIntro)
        .Op("FraseGameOver", &AssignCam::FraseGameOver)
        .Op("FrasesGoodEnd", &AssignCam::FrasesGoodEnd)
        .Op("SendhintHari", &AssignCam::SendhintHari);
}

// The settings and mission glides each need both of their references, since MoveToPosition refuses
// a glide with a missing final view; the play glide uses "posPlay" for both. "tiempo" is handed
// over by value when a glide starts, so a new value affects the next glide and not the running
// one. MoveToPosition itself is not declared, as it needs arguments that the three short methods
// fill in.
void DeclareLerpCamera() {
    DeclareComponent<LerpCamera>("LerpCamera")
        .Field("posSettings", &LerpCamera::posSettings)
        .Field("posSettings2", &LerpCamera::posSettings2)
        .Field("posPlay", &LerpCamera::posPlay)
        .Field("posMision", &LerpCamera::posMision)
        .Field("posMision2", &LerpCamera::posMision2)
        .Field("tiempo", &LerpCamera::tiempo)
        .Op("LerpToPlay", &LerpCamera::LerpToPlay)
        .Op("LerpToSettings", &LerpCamera::LerpToSettings)
        .Op("LerpToMision", &LerpCamera::LerpToMision);
}

// A single field and no methods, so the animation reference is all that can be set by name.
void DeclareCameraMotor() {
    DeclareComponent<CameraMotor>("CameraMotor").Field("anim", &CameraMotor::anim);
}

// The alias F is local to this function and only shortens the member pointers. "txtBatery" and
// "canPlay" also occur in other components' lists, where they name those components' own members.
void DeclareFlashLight() {
    using F = FlashLight;
    DeclareComponent<F>("FlashLight")
        .Field("puedeUsarla", &F::puedeUsarla)
        .Field("flashLightBtn", &F::flashLightBtn)
        .Field("imgFlash", &F::imgFlash)
        .Field("obFlash", &F::obFlash)
        .Field("linterOn", &F::linterOn)
        .Field("videoLanter", &F::videoLanter)
        .Field("lanterBatery", &F::lanterBatery)
        .Field("tengoFlashLight", &F::tengoFlashLight)
        .Field("qtBatery", &F::qtBatery)
        .Field("txtBatery", &F::txtBatery)
        .Field("canPlay", &F::canPlay)
        .Op("SetUp", &F::SetUp)
        .Op("SwitchFlash", &F::SwitchFlash)
        .Op("ApagaFlash", &F::ApagaFlash)
        .Op("CogeFlashLight", &F::CogeFlashLight)
        .Op("PickBatery", &F::PickBatery)
        .Op("TengoBateria", &F::TengoBateria)
        .Op("OnlyIncreaseBatery", &F::OnlyIncreaseBatery)
        .Op("NoBateria", &F::NoBateria);
}

// Fields only. The start rotation and its inverse are two independent entries, so writing one by
// name does not update the other.
void DeclareDragRotate() {
    DeclareComponent<DragRotate>("DragRotate")
        .Field("dragStartRotation", &DragRotate::dragStartRotation)
        .Field("dragStartInverseRotation", &DragRotate::dragStartInverseRotation)
        .Field("mPuzzVg6", &DragRotate::mPuzzVg6);
}

}  // namespace

// Runs each Declare function above once. They take no arguments, return nothing and share no
// variables, so all their effect lies in what DeclareComponent and its chain record. A new player
// component needs both its own Declare function and a call here: the functions have internal
// linkage, so nothing outside this source can call one that is left off the list.
void RegisterPlayerTypes() {
    DeclareInputManager();
    DeclareTouchActions();
    DeclareDraggingZone();
    DeclareMyVirtualButton();
    DeclareControlPlayer();
    DeclareSalud();
    DeclareCamController();
    DeclareCameraShake();
    DeclareCamControlFactory();
    DeclareAssignCam();
    DeclareLerpCamera();
    DeclareCameraMotor();
    DeclareFlashLight();
    DeclareDragRotate();
}

}  // namespace umbravox
