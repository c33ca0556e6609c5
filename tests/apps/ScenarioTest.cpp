// The scripts of the real game data played start to finish by the program: the demo walk and the scenes of
// putting back, the wall check, stacking, a death, a seat, the fuse box, the guards' patrol, a noise that
// draws the girl, a chase, a capture, the first wagon's staged look with its subtitles, a level hint, the
// gas vent's rhythm at two difficulties, the corner figure and the walkers of the engine room, the flashlight
// and the robot that wakes under it, the crew compartment behind its door, its hatch and its closing
// dialogue, the item markers, and the menus' settings kept across two runs of the program; the
// advertisements: four deaths and a paid continue, a continue without fill or reward, a hint paid by an
// advertisement, the periodic interstitial, and the rating prompt with the chapter analytics. Each must end
// with every expectation held, tell its story in the transcript and log no error, under several seeds: the
// enemies draw their waypoints at random, and a player meets every draw.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/apps/ProgramRun.h"

namespace umbravox::app {
namespace {

namespace fs = std::filesystem;

struct Scenario {
    const char* script;              // under data/scripts/
    const char* scene;               // where it starts; "" for where the game starts
    std::vector<const char*> story;  // transcript fragments, in the order they must appear
    // A second run of the program on the same preference file, from where the game starts: what the first
    // run stored must be there.
    const char* then = nullptr;               // under data/scripts/; none when empty
    std::vector<const char*> thenStory = {};  // its transcript fragments, in order
};

constexpr const char* kGameScene = "ASalaLoader";

// Fragments name what a player would see or hear: the banner, labels, hints, sounds.
const Scenario kScenarios[] = {
    {"demo.txt",
     "",
     {"scene loaded MainMenu", "scene loaded ASalaLoader", "scene loaded Level1",
      "text Panel/dias \"A new day on the train: 100 km to the end of the line\"",
      "text HUD/InteractionTextLabel Bottle", "sound play 14PickHeavy2", "sound play boxHit",
      "text HUD/InteractionTextLabel Fuse", "text HUD/InteractionTextLabel \"Fit a fuse\"",
      "sound play circuit at FuseBox", "sound play hide", "text HUD/Touch/UnDock/HintText \"Stand up\"",
      "run end"}},
    {"putback.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel Cup", "text HUD/InteractionTextLabel \"Put the cup back\"",
      "sound play Golpe", "run end"}},
    {"wallcheck.txt",
     kGameScene,
     {"log.info no lanzar", "text Panel/pistasFondo/pistas \"Too close to the wall to throw it\"",
      "sound play boxHit", "run end"}},
    {"stacking.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel Fuse", "text HUD/InteractionTextLabel Key", "run end"}},
    {"seat.txt",
     kGameScene,
     {"sound play hide", "text Panel/dias \"A new day on the train: 50 km to the end of the line\"",
      "run end"}},
    {"fusebox.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel Bottle", "text HUD/InteractionTextLabel \"Fit a fuse\"",
      "sound play circuit at FuseBox", "text HUD/InteractionTextLabel \"The fuse is in place\"",
      "text HUD/InteractionTextLabel \"Unlock the locker\"",
      "text HUD/InteractionTextLabel \"The locker is open\"", "run end"}},
    {"death.txt",
     kGameScene,
     {"text Panel/dias \"A new day on the train: 100 km to the end of the line\"", "music Playing",
      "text Panel/dias \"A new day on the train: 50 km to the end of the line\"", "run end"}},
    {"patrol.txt",
     kGameScene,
     {"state Captain ai/CinemaState -> ai/GuardPoseState", "text Panel/textPatroltime 00:07",
      "state Captain ai/GuardPoseState -> ai/GuardPatrolState", "text Panel/textPatrol \"Patrol ends in\"",
      "text Panel/pistasFondo/pistas \"The guards go back to their pianos\"",
      "state Captain ai/GuardInvestState -> ai/GuardPoseState", "run end"}},
    {"noise.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel Bottle", "sound play boxHit", "-> ai/BossInvestState",
      "sound play g1paso at Girl", "state Girl ai/BossInvestState -> ai/BossPoseState", "run end"}},
    {"chase.txt",
     kGameScene,
     {"state Captain ai/GuardPoseState -> ai/GuardPatrolState", "sound play ComeHere at Captain",
      "state Captain ai/GuardPoseState -> ai/GuardChaseState", "music Chase", "run end"}},
    {"capture.txt",
     kGameScene,
     {"music Chase", "state Vice ai/GuardChaseState -> ai/CinemaState", "sound play attack",
      "sound play patrolkidding", "sound play porraGolpe",
      "text Panel/dias \"A new day on the train: 50 km to the end of the line\"",
      "text Panel/textPatrol \"Next patrol in\"", "text Panel/textPatrol \"Patrol ends in\"", "run end"}},
    {"wagonscene.txt",
     kGameScene,
     {"show Bars", "text Panel/pistasFondo/pistas \"The lights flicker. Someone sat here a moment ago.\"",
      "text Panel/pistasFondo/pistas \"Something moves behind the door at the end of the wagon.\"",
      "hide Bars", "run end"}},
    {"seathint.txt",
     kGameScene,
     {"text Panel/pistasFondo/pistas \"Search the seats: someone left something behind\"", "run end"}},
    {"ventghost.txt",
     kGameScene,
     {"sound source play sfx/Pressure_Release at GasCloud",
      "t=2.283 f=137 sound source stop sfx/Pressure_Release",
      "t=3.983 f=239 sound source play sfx/Pressure_Release", "run end"}},
    {"ventextreme.txt",
     kGameScene,
     {"sound source play sfx/Pressure_Release at GasCloud",
      "t=2.283 f=137 sound source stop sfx/Pressure_Release",
      "t=3.383 f=203 sound source play sfx/Pressure_Release", "run end"}},
    {"cornerscare.txt", kGameScene, {"scene loaded Level2", "run end"}},
    {"walkers.txt", kGameScene, {"scene loaded Level2", "run end"}},
    {"drawer.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel \"Open the drawer\"", "sound play Open volume 1",
      "text HUD/InteractionTextLabel \"Close the drawer\"", "text HUD/InteractionTextLabel Battery",
      "run end"}},
    {"pullout.txt",
     kGameScene,
     {"music Chase", "text HUD/Touch/UnDock/HintText \"Come out\"", "ai/GuardChaseState -> ai/CinemaState",
      "sound play attack", "text Panel/dias \"A new day on the train: 50 km to the end of the line\"",
      "run end"}},
    {"wardrobe.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel Hide", "text HUD/Touch/UnDock/HintText \"Come out\"",
      "text Panel/pistasFondo/pistas \"The guards are on patrol\"",
      "text Panel/pistasFondo/pistas \"The guards go back to their pianos\"", "music Chase", "run end"}},
    {"guarddoor.txt",
     kGameScene,
     {"state Captain ai/GuardPoseState -> ai/GuardPatrolState", "sound play Open at GuardDoor", "run end"}},
    {"flashlight.txt",
     kGameScene,
     {"sound play flashlight volume 1", "pref set qtBatery 0", "text HUD/Touch/FlashLight/Battery 0",
      "pref set qtBatery 1", "text HUD/Touch/FlashLight/Battery 1", "run end"}},
    {"cyborg.txt",
     kGameScene,
     {"sound play flashlight volume 1", "text Panel/pistasFondo/pistas \"Its eyes are lighting up\"",
      "sound play alertac at Mesh", "state Cyborg ai/CinemaState -> ai/CyborgPatrolState", "run end"}},
    {"crew.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel \"Open the door\"", "sound play Open at CrewDoor", "sound play soloRisa",
      "text Panel/pistasFondo/pistas \"It laughed and was gone\"",
      "text Panel/pistasFondo/pistas \"Nobody walks these wagons at night\"",
      "text HUD/InteractionTextLabel \"Open the locker\"", "sound play JumpInside", "run end"}},
    {"galleyhatch.txt", kGameScene, {"text HUD/InteractionTextLabel \"Crawl through the hatch\"", "run end"}},
    {"closing.txt",
     kGameScene,
     {"text CrewCompartment/ClosingScene/Panels/Danee/frase \"Who is there?\"",
      "text CrewCompartment/ClosingScene/Panels/Hari/fraseHari \"You should not have come this far.\"",
      "text CrewCompartment/ClosingScene/Panels/Hari/fraseHari \"Tomorrow. If you are still here.\"",
      "scene loaded MainMenu", "run end"}},
    // Wagon puzzles: the hatch keypad, the sequence board at two difficulties, the robot line, the
    // levers and the relays.
    {"keypad.txt",
     kGameScene,
     {"text Wagon1Puzzles/Keypad/Display 123", "text Wagon1Puzzles/Keypad/Display Error",
      "text Wagon1Puzzles/Keypad/Display 371", "sound play PuzzleOK",
      "text Panel/pistasFondo/pistas \"End of the wagon\"",
      "text Panel/pistasFondo/pistas \"End of the wagon\"", "run end"}},
    {"sequence.txt",
     kGameScene,
     {"sound play beep1", "log.info Se acabo Completado", "sound play PuzzleOk",
      "text Panel/pistasFondo/pistas \"The board is solved\"", "show Panel/wdTrivia",
      "text Panel/wdTrivia/Reply3 \"1 km\"", "log.info presse 3", "hide Panel/wdTrivia",
      "sound play Open at TriviaDoor", "run end"}},
    {"sequencerounds.txt",
     kGameScene,
     {"sound play error", "text Panel/pistasFondo/pistas \"Try again!\"",
      "text Panel/pistasFondo/pistas \"Well done! Watch the longer sequence\"", "sound play Tip_New",
      "log.info Se acabo Completado", "text Panel/pistasFondo/pistas \"The board is solved\"", "run end"}},
    {"levers.txt",
     kGameScene,
     {"sound play PuzzleOK", "text Panel/pistasFondo/pistas \"The night train never stops\"",
      "text HUD/InteractionTextLabel \"Sit at the assembly line\"", "run end"}},
    {"robot.txt",
     kGameScene,
     {"text Panel/pistasFondo/pistas \"Pick the right part for each stage of the robot\"",
      "show Wagon2Puzzles/Factory/RailControls", "sound play 11RobotOk", "sound play 10MotorStart",
      "sound play 10LoopMotor", "sound stop 10LoopMotor", "sound play 10StopMotor", "sound play 11RobotFail",
      "hide Wagon2Puzzles/Factory/RailControls", "sound play 11RobotOk",
      "text Panel/pistasFondo/pistas \"The robot is ready\"", "run end"}},
    {"relays.txt",
     kGameScene,
     {"sound play relleno", "text Panel/pistasFondo/pistas \"The machine has power: raise the small relays\"",
      "sound play Pressure_Release", "service request analytics Lv1Done", "run end"}},
    {"terminal.txt",
     kGameScene,
     {"keyboard open", "keyboard Done VELDA", "sound play error",
      "text Wagon4/MachinesTerminal/Screen \"Access denied\"", "keyboard Canceled \"\"",
      "keyboard Done velda", "sound play PuzzleOK",
      "text Wagon4/MachinesTerminal/Screen \"Doors powered. Safe code: 5093\"",
      "text HUD/InteractionTextLabel \"The safe is open\"", "run end"}},
    {"nameterminal.txt",
     kGameScene,
     {"keyboard Done Conductor", "log.info Yep.0",
      "service request download get https://pictures.umbravox.game/eggs/conductor.png",
      "service event download failed: network", "the renderers keep what they show",
      "keyboard LostFocus nobody", "log.info Hemos ganado", "log.info pass metido ilsa",
      "log.info pass metido estacion1", "run end"}},
    {"tutorial.txt",
     kGameScene,
     {"text HUD/Dialogue/Line \"Wake up. You are on the night train.\"", "hide Panel/Black",
      "text HUD/Dialogue/Line \"That panel is the way out.\"", "text HUD/Dialogue/Line Go.",
      "pref set showtuto 0", "text Panel/dias \"A new day on the train: 100 km", "run end"}},
    {"tutorialskip.txt",
     kGameScene,
     {"text HUD/Dialogue/Line \"Wake up. You are on the night train.\"", "pref set showtuto 0",
      "text Panel/dias \"A new day on the train: 100 km", "run end"}},
    {"usbstick.txt",
     kGameScene,
     {"pref set HackLevel 4", "text Panel/pistasFondo/pistas \"You learned a new hack\"", "run end"}},
    {"hacking.txt",
     kGameScene,
     {"show HackPanel/Panel", "sound play hack1",
      "text HackPanel/Panel/Message/Text \"Your hacking level is too low for this hack\"",
      "hide HackPanel/Panel", "sound play hackOk", "pref set HackLevel 4",
      "state Wagon4/Robot puzzles/RobotPoseState -> ai/CinemaState", "sound play BuggyRobot at Robot",
      "text HackPanel/Panel/Message/Text \"Hack complete\"", "run end"}},
    {"weapon.txt",
     kGameScene,
     {"state Vice ai/GuardPoseState -> ai/CinemaState", "text Panel/pistasFondo/pistas \"Weapon part: 1/3\"",
      "text Panel/pistasFondo/pistas \"Weapon part: 3/3\"",
      "text Panel/pistasFondo/pistas \"The tomato shotgun is ready: aim at an enemy and shoot\"",
      "sound play Disparo volume 1", "state Captain ai/GuardPoseState -> ai/CinemaState", "run end"}},
    {"charge.txt",
     kGameScene,
     {"text BossWagon/Charge/Sign 00:9", "sound source play sfx/clock at Charge",
      "text BossWagon/Charge/Sign 00:00", "sound source play sfx/explosion at Charge", "run end"}},
    {"bosswin.txt",
     kGameScene,
     {"music Final", "text Panel/pistasFondo/pistas \"It is time. Come and face me\"", "sound play Laser",
      "sound play Hahaha at Lord", "sound play damage at Lord", "sound play damage at Lord",
      "sound play damage at Lord", "sound play damage at Lord", "sound play damage at Lord",
      "text EndMenu/cvGameOVer/textEnd \"Thanks for playing", "run end"}},
    {"bosslose.txt",
     kGameScene,
     {"music Final", "sound play damage at Lord", "sound play ComeHere at Lord", "sound play Golpe",
      "text Panel/dias \"A new day on the train: 1 km to the end of the line\"", "run end"}},
    {"window.txt",
     kGameScene,
     {"text Panel/dias \"A new day on the train: 100 km to the end of the line\"", "screenshot day not taken",
      "text HUD/InteractionTextLabel Bottle", "screenshot bottle not taken", "run end"}},
    {"markers.txt", kGameScene, {"scene loaded Level1", "show ItemMarkers/Icons", "run end"}},
    {"securityconsole.txt",
     kGameScene,
     {"text SecurityRoom/Terminal/Screen \"The security terminal needs the USB card\"", "keyboard Done 4321",
      "show SecurityRoom/Console", "sound play hackOk", "sound play dumb1",
      "text SecurityRoom/Console/Notice/Label \"Wrong code\"",
      "text Panel/pistasFondo/pistas \"New doors available on the security console\"",
      "hide SecurityRoom/Console",
      "service request download get https://pictures.umbravox.game/eggs/stoker.png",
      "keyboard Done Conductor", "sound play PuzzleOk",
      "text Panel/pistasFondo/pistas \"This screen has given its secret already\"", "run end"}},
    {"securitykeys.txt",
     kGameScene,
     {"sound play Open at Slot1", "sound play Open at Slot2", "show EndMenu",
      "text EndMenu/cvGameOVer/textEnd \"You left the train at the last station. The others did not.\"",
      "run end"}},
    {"securitytrap.txt", kGameScene, {"hide HUD", "show Panel/Black", "run end"}},
    {"settings.txt",
     "",
     {"scene loaded MainMenu", "pref set showintro 1", "pref set language es",
      "text MainMenu/MenuCanvas/NewGameButton/Label \"Nueva partida\"", "pref set Dificil 2",
      "pref set skinChoosed 1", "scene loaded ASalaLoader", "pref set showintro 0",
      "text Panel/dias \"Un nuevo día en el tren: faltan 100 km para el final del trayecto\"", "timescale 0",
      "pref set looksensitivity 14.3", "scene loaded MainMenu", "scene loaded ASalaLoader", "run end"},
     "settingsback.txt",
     {"scene loaded MainMenu", "text MainMenu/Settings/DifficultyText \"Normal: el viaje tal como se pensó\"",
      "scene loaded ASalaLoader", "text Panel/dias \"Un nuevo día en el tren",
      "text PauseMenu/Panel/Resume/Label Seguir", "run end"}},
    {"continue.txt",
     kGameScene,
     {"show Ads/CanvasEdad", "pref set Edad 30", "ads request privacy ageRestricted=false",
      "ads event rewarded loaded", "text Panel/dias \"A new day on the train: 50 km to the end of the line\"",
      "ads show interstitial \"Ghost QM7\"", "timescale 0", "ads event interstitial \"Ghost QM7\" closed",
      "timescale 1", "ads show rewarded \"QM7 Reward\"", "ads event rewarded \"QM7 Reward\" reward",
      "text Panel/dias \"A new day on the train: 1 km to the end of the line\"", "run end"}},
    {"continuenofill.txt",
     kGameScene,
     {"ads event rewarded failed to load: 4 No fill", "request dropped",
      "ads event rewarded \"QM7 Reward\" opened", "ads event rewarded \"QM7 Reward\" closed",
      "scene loaded MainMenu", "run end"}},
    {"hintreveal.txt",
     kGameScene,
     {"ads event rewarded loaded", "show Panel/cvPistas", "timescale 0", "ads show rewarded \"QM7 Reward\"",
      "ads event rewarded \"QM7 Reward\" reward", "hide Panel/cvPistas", "timescale 1",
      "text HUD/Dialogue/Line \"Find a way forward through the train\"", "run end"}},
    {"interstitial.txt",
     kGameScene,
     {"ads event interstitial loaded", "hide HUD", "ads show interstitial \"Ghost QM7\"", "timescale 0",
      "ads event interstitial \"Ghost QM7\" closed", "timescale 1", "show HUD", "run end"}},
    {"rating.txt",
     kGameScene,
     {"log.info llamada", "service request review flow requested", "log.info mostrando rate",
      "service request review shown", "service request review flow request failed",
      "log.info error solcitando", "service request review launch failed", "log.info lanzado da error",
      "service request analytics Lv1Done {\"Level\":2}", "run end"}},
    {"scenery.txt",
     kGameScene,
     {"scene loaded Level1", "script 12: axis Vertical 1",
      "script 35: call Scenery/Pool ObjectPool StopFloor", "run end"}},
    {"guideline.txt",
     kGameScene,
     {"script 24: axis Vertical 1",
      "call WorldProps/GuideLine CollectableSpawner SpawnNewObject /Props/FuseBox",
      "sound play PuzzleOK volume 1", "text Panel/pistasFondo/pistas \"You found it\"", "run end"}},
    {"cables.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel \"Press the key\"", "show CableOverlay", "show CableOverlay",
      "sound play PuzzleOK", "text CableOverlay/CompletedBtn/Label Done",
      "text Panel/pistasFondo/pistas \"The cables are fixed", "run end"}},
    {"cabins.txt",
     kGameScene,
     {"text Panel/pistasFondo/pistas \"The gun needs a battery\"", "sound play inocular", "hide HUD",
      "sound play lockpick", "text Cabins/ActionHud/Counter \"Citizens inoculated :1 / 12\"",
      "sound play 14PickHeavy2", "show HUD", "text Cabins/ActionHud/Counter \"Citizens inoculated :10 / 12\"",
      "text Panel/pistasFondo/pistas \"The gun needs a battery\"", "sound play PuzzleOK",
      "text Cabins/ActionHud/Counter \"Citizens inoculated :12 / 12\"",
      "text Panel/pistasFondo/pistas \"Door 15 of the console is open\"", "run end"}},
    {"platform.txt",
     kGameScene,
     {"sound play PuzzleOk", "sound play Pressure_Release",
      "text Panel/pistasFondo/pistas \"The platform moves out\"", "sound play PuzzleOk",
      "text Panel/pistasFondo/pistas \"The platform moves back\"", "run end"}},
    // The wheel wagon: the wheels' count and the freed way; the crane steered with the second stick; the
    // finished robot driven with it; the machines and the welded hook.
    {"wheels.txt",
     kGameScene,
     {"text Panel/pistasFondo/pistas \"Wheels broken: 1/4\"",
      "text Panel/pistasFondo/pistas \"Wheels broken: 3/4\"", "service request analytics Lv1Done",
      "text Panel/pistasFondo/pistas \"Wheels broken: 4/4\"", "run end"}},
    {"crane.txt", kGameScene, {"script 28: axis CamControl -1", "script 34: axis CamControl2 1", "run end"}},
    {"cranebox.txt",
     kGameScene,
     {"script 34: click-on HUD/Touch/DropBox", "script 57: click-on HUD/Touch/DropBox", "sound play PuzzleOK",
      "text Panel/pistasFondo/pistas \"The box is in place: the door ahead opens\"", "run end"}},
    {"robotdrive.txt",
     kGameScene,
     {"sound play 11InitRobotMove", "sound play 12RobotMove", "sound stop 12RobotMove", "run end"}},
    {"machines.txt",
     kGameScene,
     {"text Panel/pistasFondo/pistas \"A machine is off\"", "sound play PuzzOK",
      "sound play Pressure_Release at Player", "text Panel/pistasFondo/pistas \"Joint welded: 3/4\"",
      "sound play PuzzleOK", "text Panel/pistasFondo/pistas \"The hook holds: the way is open\"", "run end"}},
    {"workers.txt",
     kGameScene,
     {"text Panel/pistasFondo/pistas \"A machine is off\"", "sound play Pressure_Release at Player",
      "state Wagon6/Welder puzzles/RobotPoseState -> puzzles/WorkerMealState",
      "text Panel/pistasFondo/pistas \"The workers stop for their meal",
      "text HUD/InteractionTextLabel \"You need a welding torch\"",
      "text HUD/InteractionTextLabel \"Welding torch\"", "sound play 3soplete",
      "text Panel/pistasFondo/pistas \"Joint welded: 1/4\"",
      "text Panel/pistasFondo/pistas \"Keep out of the workers' sight\"", "run end"}},
    {"welder.txt",
     kGameScene,
     {"state Wagon6/Welder puzzles/RobotPoseState -> puzzles/WorkerMealState",
      "text Panel/pistasFondo/pistas \"Keep out of the workers' sight\"",
      "state Wagon6/Welder puzzles/WorkerMealState -> ai/GuardChaseState", "sound play porraGolpe",
      "text Panel/dias \"A new day on the train: 50 km to the end of the line\"", "run end"}},
    {"clothes.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel Clothes", "text HUD/InteractionTextLabel Clothes",
      "text HUD/InteractionTextLabel Clothes", "sound play PuzzleOK", "run end"}},
    {"route/1-wagons12-alone.txt",
     "",
     {"scene loaded MainMenu",
      "text MainMenu/Settings/DifficultyLabel Easy",
      "text MainMenu/Settings/DifficultyLabel Ghost",
      "scene loaded ASalaLoader",
      "pref set Edad 30",
      "text Panel/dias \"A new day on the train: 100 km to the end of the line\"",
      "text Panel/pistasFondo/pistas \"Night train timetable: departures at 3, 7, 1 and 9\"",
      "sound play PuzzleOK",
      "text Panel/pistasFondo/pistas \"The cables are fixed",
      "text Panel/pistasFondo/pistas \"End of the wagon\"",
      "text HUD/InteractionTextLabel \"Open the door\"",
      "sound play Open at GuardDoor",
      "text Panel/pistasFondo/pistas \"The night train never stops\"",
      "sound play 11RobotOk",
      "text Panel/pistasFondo/pistas \"The robot is ready\"",
      "sound play 12RobotMove",
      "text Panel/pistasFondo/pistas \"The machine has power: raise the small relays\"",
      "service request analytics Lv1Done {\"Level\":2}",
      "the way ahead is open",
      "sound play Open at CrewDoor",
      "run end"}},
    // The second stretch of the routes, on its own: the sequence board copied from its lights and its
    // question, the fourth wagon's terminals, safe, stick and hack, out through the front door.
    {"route/2-wagons34-alone.txt",
     kGameScene,
     {"sound play beep1", "log.info Se acabo Completado", "show Panel/wdTrivia",
      "sound play Open at TriviaDoor", "keyboard Done velda",
      "text Wagon4/MachinesTerminal/Screen \"Doors powered. Safe code: 5093\"",
      "text HUD/InteractionTextLabel \"The safe is open\"", "sound play Open at Door1", "keyboard Done ilsa",
      "pref set HackLevel 4", "show HackPanel/Panel",
      "state Wagon4/Robot puzzles/RobotPoseState -> ai/CinemaState",
      "text HackPanel/Panel/Message/Text \"Hack complete\"", "hide HackPanel/Panel",
      "sound play Open at Door2", "run end"}},
    // Route segment 3 on its own: the wheels, the crane's box set down on its mark opening the front door,
    // the boss wagon walked through untouched, the machines' door and the welded hook, on to the cabins.
    {"route/3-wagons56-alone.txt",
     kGameScene,
     {"text Panel/pistasFondo/pistas \"Wheels broken: 1/4\"",
      "text Panel/pistasFondo/pistas \"Wheels broken: 4/4\"", "click-on HUD/Touch/DropBox",
      "sound play PuzzleOK", "text Panel/pistasFondo/pistas \"The box is in place: the door ahead opens\"",
      "text Panel/pistasFondo/pistas \"A machine is off\"", "sound play Pressure_Release at Player",
      "text Panel/pistasFondo/pistas \"Joint welded: 1/4\"",
      "text Panel/pistasFondo/pistas \"The hook holds: the way is open\"", "run end"}},
    // The end of both routes, each segment after the state the earlier ones leave: the cabins' citizens,
    // the security room to the short ending, and with the citizens saved the boss's entry, the final fight
    // won with rewarded rounds and the long ending; both end windows lead back to the main menu.
    {"route/4-cabins-alone.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel \"Inoculation gun\"",
      "text Panel/pistasFondo/pistas \"The gun needs a battery\"", "text HUD/InteractionTextLabel Battery",
      "sound play inocular", "hide HUD", "text Cabins/ActionHud/Counter \"Citizens inoculated :10 / 12\"",
      "text HUD/InteractionTextLabel Battery", "sound play PuzzleOK",
      "text Cabins/ActionHud/Counter \"Citizens inoculated :12 / 12\"",
      "text Panel/pistasFondo/pistas \"Door 15 of the console is open\"", "run end"}},
    {"route/4-security-short-alone.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel \"USB card\"", "keyboard open", "keyboard Done ",
      "show SecurityRoom/Console", "sound play hackOk", "hide SecurityRoom/Console", "sound play Open",
      "sound play Open at Slot1", "sound play Open at Slot2", "show EndMenu",
      "text EndMenu/cvGameOVer/textEnd \"You left the train at the last station. The others did not.\"",
      "scene loaded MainMenu", "run end"}},
    {"route/4-security-long-alone.txt",
     kGameScene,
     {"text Panel/pistasFondo/pistas \"Door 15 of the console is open\"", "show SecurityRoom/Console",
      "sound play Open at Slot2", "text Panel/dias \"A new day on the train", "sound play Itstime",
      "music Final", "ads show rewarded \"QM7 Reward\"", "ads event rewarded \"QM7 Reward\" reward",
      "text HUD/Touch/Shoot/Ammo 4", "sound play damage at Lord", "text HUD/Touch/Shoot/Ammo 0",
      "ads event rewarded \"QM7 Reward\" reward", "sound play damage at Lord",
      "text EndMenu/cvGameOVer/textEnd \"Thanks for playing", "scene loaded MainMenu", "run end"}},
    // Each walk starts only when the one before it got there: past every gangway to the security room.
    {"walktrain.txt",
     kGameScene,
     {"script 18: walkto 0,0.95,26", "script 36: walkto 0,0.95,50", "script 47: walkto 0,0.95,69.8",
      "script 59: walkto 0,0.95,90", "script 67: walkto 0,0.95,110", "script 77: walkto 0,0.95,131",
      "script 82: walkto 0,0.95,151", "script 85: walkto 0,0.95,164", "run end"}},
    // The radio's dials turned by drags on the overlay, and the radio played to its answer.
    {"dial.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel \"Use the radio\"", "show RadioOverlay",
      "log.info MiniGame: dial Dial1 at 90", "log.info MiniGame: dial Dial1 at 45",
      "log.info MiniGame: dial Dial2 at 45", "run end"}},
    {"radio.txt",
     kGameScene,
     {"show RadioOverlay", "show RadioOverlay", "log.info MiniGame: dial Dial2 at 100", "sound play PuzzleOK",
      "text RadioOverlay/CompletedBtn/Label Done",
      "text Panel/pistasFondo/pistas \"The radio answers: someone is coming\"", "run end"}},
    // The small mechanisms at the rear of the machines wagon; the hint list and the wall-number hint.
    {"mechanisms.txt",
     kGameScene,
     {"text HUD/InteractionTextLabel \"Fire extinguisher\"",
      "text HUD/InteractionTextLabel \"Break the glass\"", "sound play Golpe at GlassCase",
      "text HUD/InteractionTextLabel \"Sit down\"", "run end"}},
    {"hintlist.txt",
     kGameScene,
     {"text Panel/cvPistas/list/Entry0/Label ???????????", "ads event rewarded \"QM7 Reward\" reward",
      "text Panel/cvPistas/list/Entry0/Label \"A fuse lies on a seat of the first wagon\"",
      "text Panel/cvPistas/list/Entry0/Distance \"Marked on the guide line\"",
      "text Panel/cvPistas/list/Entry2/Label ???????????", "ads event rewarded \"QM7 Reward\" reward",
      "text Panel/pistasFondo/pistas \"The number on the wall: ", "run end"}},
};

// Seed 11 is the one the scripts were first written against; the others vary the waypoint draws.
const int kSeeds[] = {1, 2, 3, 11};

// The bot's two whole games, from the program's first start to an ending and back to the menu, through
// input only. A stretch that breaks stops the run at its step (the `walkto`, `face` or `wait-until` that
// did not get there), and the failure names the stretch's file and line.
const Scenario kRoutes[] = {
    {"routeshort.txt",
     "",
     {"scene loaded MainMenu", "scene loaded ASalaLoader", "scene loaded Level2",
      "text Panel/dias \"A new day on the train: 100 km to the end of the line\"",
      "script route/2-wagons34.txt", "script route/3-wagons56.txt", "script route/4-security-short.txt",
      "text EndMenu/cvGameOVer/textEnd \"You left the train at the last station", "scene loaded MainMenu",
      "run end"}},
    {"routelong.txt",
     "",
     {"scene loaded MainMenu", "scene loaded ASalaLoader",
      "text Panel/dias \"A new day on the train: 100 km to the end of the line\"",
      "script route/4-cabins.txt", "text Panel/pistasFondo/pistas \"Door 15 of the console is open\"",
      "music Final", "sound play damage at Lord", "text EndMenu/cvGameOVer/textEnd \"Thanks for playing",
      "scene loaded MainMenu", "run end"}},
};
const int kRouteSeeds[] = {1, 2, 3, 4, 5};

// A name fit for a test and a folder: "route/3-wagons56-alone.txt" gives "route_3_wagons56_alone".
std::string StemOf(const char* script) {
    std::string name = script;
    name = name.substr(0, name.rfind('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class ScenarioTest : public ::testing::TestWithParam<std::tuple<Scenario, int>> {
  protected:
    void SetUp() override {
        const auto& [scenario, seed] = GetParam();
        // Per process and seed: several builds of the tree may play the same script at once.
        dir = fs::temp_directory_path() / ("uvx-scenario-" + StemOf(scenario.script) + "-" +
                                           std::to_string(seed) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The analytics sink lives under the user's data folder: keep the runs' events out of the real one.
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Play(const std::string& script, const std::string& scene, int seed,
             const std::string& transcriptName = "t.txt") {
        std::vector<std::string> args = {"run",
                                         "--data",
                                         UVX_SOURCE_DATA_DIR,
                                         "--script",
                                         (fs::path(UVX_SOURCE_DATA_DIR) / "scripts" / script).string(),
                                         "--prefs",
                                         (dir / "prefs.json").string(),
                                         "--transcript",
                                         (dir / transcriptName).string(),
                                         "--quiet",
                                         "--seed",
                                         std::to_string(seed)};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        testing::ProgramRun run = testing::RunProgram(args, (dir / transcriptName).string());
        errors = run.errors;
        transcript = run.transcript;
        return run.status;
    }

    fs::path dir;
    std::string transcript;
    std::string errors;
};

// Every fragment of `story` in `transcript`, in order; then no error and no failed expectation in it.
void ExpectStory(const std::string& transcript, const std::vector<const char*>& story) {
    size_t at = 0;
    for (const char* fragment : story) {
        size_t found = transcript.find(fragment, at);
        ASSERT_NE(found, std::string::npos) << "'" << fragment << "' missing or out of order in\n"
                                            << transcript;
        at = found;
    }
    // The kind is the third field of a line; a script line that merely names "log.error" does not count.
    std::istringstream lines(transcript);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string time, frame, kind;
        fields >> time >> frame >> kind;
        EXPECT_NE(kind, "log.error") << line;
        EXPECT_NE(kind, "expect") << line;
    }
}

TEST_P(ScenarioTest, PlaysToTheEndAndTellsItsStory) {
    const auto& [scenario, seed] = GetParam();
    ASSERT_EQ(Play(scenario.script, scenario.scene, seed), 0) << errors << transcript;
    ASSERT_NO_FATAL_FAILURE(ExpectStory(transcript, scenario.story));
    if (scenario.then == nullptr) return;
    SCOPED_TRACE(std::string("then ") + scenario.then);
    ASSERT_EQ(Play(scenario.then, "", seed, "then.txt"), 0) << errors << transcript;
    ExpectStory(transcript, scenario.thenStory);
}

std::string NameOf(const ::testing::TestParamInfo<ScenarioTest::ParamType>& param) {
    return StemOf(std::get<0>(param.param).script) + "_seed" + std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(GameData, ScenarioTest,
                         ::testing::Combine(::testing::ValuesIn(kScenarios), ::testing::ValuesIn(kSeeds)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Bot, ScenarioTest,
                         ::testing::Combine(::testing::ValuesIn(kRoutes), ::testing::ValuesIn(kRouteSeeds)),
                         NameOf);

}  // namespace
}  // namespace umbravox::app
