// The puzzles of the first three wagons on the shipped data: the hatch keypad and the door it unlocks, the
// tutorial's handlers on the HUD, the sequence board's judging, the robot line's reset and its docks, the
// relays and the chapter end, the skip offers, and an object put into a hand that already holds one.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/OrvPlayer.h"
#include "core/Widgets.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/Puerta.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "player/CamControlFactory.h"
#include "player/CamController.h"
#include "player/TouchActions.h"
#include "puzzles/BtnSetting.h"
#include "puzzles/PuzzArmarioVG2.h"
#include "puzzles/PuzzSimon.h"
#include "puzzles/PuzzVagon1.h"
#include "puzzles/PuzzVagon2.h"
#include "puzzles/PuzzVagon3.h"
#include "settings/MenuHUD.h"
#include "tests/apps/GameSession.h"
#include "ui/OrvHud.h"

namespace umbravox::app::testing {
namespace {

constexpr double kSettled = 2.5;  // s: the level content has loaded and the first attempt has started

// Resolves a scene path and then a component on that object. Either step throws with the path in
// its message, so a renamed object or a moved component ends the test naming what was not found
// instead of dereferencing null. The reference is for use while the session that was searched is
// alive.
template <class T>
T& On(GameSession& game, std::string_view path) {
    engine::Object* o = game.Find(path);
    if (o == nullptr) throw std::runtime_error("no object " + std::string(path));
    T* c = o->GetComponent<T>();
    if (c == nullptr) throw std::runtime_error("no component on " + std::string(path));
    return *c;
}

// Looked up again on each call rather than kept, because some tests build several sessions in a
// row and the HUD instance has to be that of the running one. A session with its HUD must exist
// before the call.
TouchActions& Touch() {
    return *OrvHud::Instance->object().GetComponent<TouchActions>();
}

// [SECTION] Hatch keypad

TEST(HatchKeypad, OnlyTheFourDigitCodeTypedFromAnEmptyEntryOpensTheGate) {
    struct Case {
        const char* name;
        std::vector<int> digits;
        const char* display;
        bool solved;
    };
    // An entry is judged in blocks of four, not as a sliding window. In "the code begun inside a
    // wrong entry" the digits 1 3 7 1 are judged and rejected together, then 9 begins a new entry,
    // so the display shows "9" although 3 7 1 9 were typed in a row.
    const Case cases[] = {
        {"the code", {3, 7, 1, 9}, "Gate Opened!", true},
        {"four wrong digits", {1, 2, 3, 4}, "Error", false},
        {"a wrong guess, then the code", {1, 2, 3, 4, 3, 7, 1, 9}, "Gate Opened!", true},
        {"the code begun inside a wrong entry", {1, 3, 7, 1, 9}, "9", false},
        {"part of the code", {3, 7}, "37", false},
        {"digits after the gate opened", {3, 7, 1, 9, 5, 5, 5, 5}, "Gate Opened!", true},
    };
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    PuzzVagon1& wagon = On<PuzzVagon1>(game, "Wagon1Puzzles/Script");
    // The rows share one session, so what a row leaves behind is put back by hand first. The
    // fourth row ends with a 9 still entered; left there, it would come before the 3 7 of the
    // fifth row, which expects exactly "37".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wagon.resuelto = false;
        wagon.previo.clear();
        wagon.steps = 0;
        // The digits go in with no game time between them; the display is read only after the
        // short wait that follows the whole entry.
        for (int d : c.digits)
            wagon.PuzzleFinal(d);
        game.Seconds(0.1);
        EXPECT_EQ(wagon.texCode->text, c.display);
        EXPECT_EQ(wagon.resuelto, c.solved);
        // Checked for the solved rows only: a row that stops in the middle of an entry rightly
        // keeps its digits.
        if (c.solved) {
            EXPECT_TRUE(wagon.previo.empty());
        }
    }
}

TEST(HatchKeypad, TheGateCodeUnlocksTheDoorToTheEngineWagonWhichThePlayerThenOpensAndCloses) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    engine::Object* door = game.Find("Furniture/GuardDoor pivot/GuardDoor");
    ASSERT_NE(door, nullptr);
    OrvInteraccionActivar& guard = *door->GetComponent<OrvInteraccionActivar>();
    const Puerta& leaf = *door->GetComponent<Puerta>();
    ASSERT_TRUE(guard.requiereObjetoInventario) << "locked until the code";
    EXPECT_EQ(guard.interactionString, "Locked");

    On<PuzzVagon1>(game, "Wagon1Puzzles/Script").CodeCorrecto();
    // The lock is read half a second after the gate cinematic's full length, so the wait follows
    // the constant if that length is changed.
    game.Seconds(PuzzVagon1::kGateCinematic + 0.5);
    EXPECT_FALSE(guard.requiereObjetoInventario);
    EXPECT_EQ(guard.interactionString, "Open the door");
    // The door's action is called directly, so neither the player's position nor his view matters
    // here. A second is given for the leaf to move before its state is read.
    guard.activate();
    game.Seconds(1);
    EXPECT_FALSE(leaf.isClosed);
    guard.activate();  // the player's own door now: it shuts again on the next use
    game.Seconds(1);
    EXPECT_TRUE(leaf.isClosed);
}

// [SECTION] Tutorial

class Tutorial : public ::testing::Test {
  protected:
    // The attempt count is taken after the level has settled and before the tutorial is started.
    // The tests compare against it plus one, so they don't depend on how many attempts loading
    // itself has begun.
    Tutorial() : game("ASalaLoader") {
        game.Seconds(kSettled);
        wagon = &On<PuzzVagon1>(game, "Wagon1Puzzles/Script");
        attempts = GameGestor::Instance->partida;
        wagon->FaseCero();
        game.Seconds(2.6);  // the first line, and its guide button back after half a second
    }
    // Presses the button component itself, without a touch position. Whether the widget is visible
    // is not checked here, so a test has to wait for the button to be back where that matters.
    static void Press(const engine::Ref<engine::Object>& widget) {
        widget->GetComponent<engine::Button>()->Press();
    }
    GameSession game;
    PuzzVagon1* wagon = nullptr;
    int attempts = 0;
};

TEST_F(Tutorial, TheGuideButtonMovesItOnALineATapAndTheLastLineStartsOneAttempt) {
    ASSERT_TRUE(wagon->initTuto);
    ASSERT_EQ(wagon->fraseEnd1, 1);
    for (int line = 1; line < PuzzVagon1::kLastLine; ++line) {
        Press(Touch().btnHari);
        game.Seconds(line == 8 ? 4.1 : 0.6);  // line 8 looks at the panel, the button is back 2 s later
    }
    EXPECT_EQ(wagon->fraseEnd1, PuzzVagon1::kLastLine);
    EXPECT_EQ(widget::Text(Touch().pistas2), "Go.");
    // One more tap, on the last line itself, ends the tutorial. The count is compared for
    // equality, so a second attempt started by the same tap would fail as surely as none.
    Press(Touch().btnHari);
    game.Seconds(2);
    EXPECT_TRUE(wagon->endedTuto);
    EXPECT_EQ(GameGestor::Instance->partida, attempts + 1);
}

TEST_F(Tutorial, SkippingStartsExactlyOneAttempt) {
    Press(MenuHUD::Instance->botonSkip);
    game.Seconds(2);
    EXPECT_TRUE(wagon->endedTuto);
    EXPECT_FALSE(wagon->initTuto);
    EXPECT_EQ(GameGestor::Instance->partida, attempts + 1);
}

TEST_F(Tutorial, AfterItEndsTheGuideButtonAndTheSkipNoLongerStartAnAttempt) {
    // Counted while the tutorial's handler is still attached. Taken after the skip, the number
    // would already lack it and the comparison at the end would prove nothing.
    const std::size_t listeners = Touch().btnHari->GetComponent<engine::Button>()->ListenerCount();
    Press(MenuHUD::Instance->botonSkip);
    game.Seconds(2);
    const int after = GameGestor::Instance->partida;
    // A later dialogue line brings the guide button back; a tap on it is only a dismissal now.
    widget::Show(Touch().fondoHari, true);
    widget::Show(Touch().btnHari, true);
    Press(Touch().btnHari);
    // The skip is also called directly, after the tutorial has ended, so the protection against a
    // second attempt must lie in the script and not in a hidden button.
    wagon->SkipTutorial();
    game.Seconds(2);
    EXPECT_EQ(GameGestor::Instance->partida, after);
    // The tutorial was skipped on its first line, yet the line number stands at the last one:
    // skipping moves it to the end, and the later tap does not move it further.
    EXPECT_EQ(wagon->fraseEnd1, PuzzVagon1::kLastLine);
    // The tutorial's handler is gone from the guide button; the dismissal stays.
    EXPECT_EQ(Touch().btnHari->GetComponent<engine::Button>()->ListenerCount(), listeners - 1);
}

TEST(TutorialOpening, TheFirstAttemptIsHandedToTheTutorialOnlyWhenThePlayerWantsIt) {
    // A new session for each setting, because the preferences have to be written before the level
    // loads and decides who gets the first attempt.
    for (const int wanted : {1, 0}) {
        SCOPED_TRACE(wanted);
        GameSession game("ASalaLoader", [wanted](Session& session) {
            session.preferences().SetInt("showintro", 0);
            session.preferences().SetInt("showtuto", wanted);
        });
        game.Seconds(kSettled);
        PuzzVagon1& wagon = On<PuzzVagon1>(game, "Wagon1Puzzles/Script");
        EXPECT_EQ(wagon.initTuto, wanted == 1);
        // The tutorial's last line starts the first day; without it the day has begun already.
        EXPECT_EQ(GameGestor::Instance->partida, wanted == 1 ? 0 : 1);
        if (wanted == 1) {
            wagon.SkipTutorial();
            game.Seconds(2);
            EXPECT_EQ(GameGestor::Instance->partida, 1);
            // The skip also stores the preference as 0, the value with which the second pass of
            // this loop gets no tutorial.
            EXPECT_EQ(game.session().preferences().GetInt("showtuto"), 0);
        }
        // Later attempts start at once: the death rule's restart is never handed over.
        GestorVagon::instance->ComienzaCasa();
        game.Seconds(1);
        // Both settings arrive at the same count: 0, 1, 2 with the tutorial, where the skip starts
        // the first attempt, and 1, 2 without it.
        EXPECT_EQ(GameGestor::Instance->partida, 2);
    }
}

// [SECTION] Sequence board

class SequenceBoard : public ::testing::Test {
  protected:
    SequenceBoard() : game("ASalaLoader") {
        game.Seconds(kSettled);
        board = &On<PuzzSimon>(game, "Wagon3/Board");
    }
    // Starts the board with a sequence the test knows. The replacement comes after Activa, so the
    // given IDs are the ones shown and judged. On return the showing is over and the board can be
    // pressed.
    void Start(int rondasWin, const char* first) {
        board->rondasWin = rondasWin;
        board->Activa();
        game.Seconds(0.05);
        board->ReplaceSequence(first);
        WaitForInput();
    }
    // Until the next showing has begun (when one is due) and ended.
    void WaitForInput() {
        // Two waits are needed: just after a round the next showing has not begun, and waiting
        // only for its end would return at once. Each is limited to 600 steps of 1/60 s, 10 s of
        // game time, so a board that never starts or never stops cannot hang the run; the checks
        // that follow then judge the state.
        for (int i = 0; i < 600 && !board->animatingSequence; ++i)
            game.Seconds(1.0 / 60.0);
        for (int i = 0; i < 600 && board->animatingSequence; ++i)
            game.Seconds(1.0 / 60.0);
        game.Seconds(0.1);
    }
    // The presses happen without game time between them, so the board's next timed check finds the
    // whole repetition at once. The IDs must exist on the board, since the button found is used
    // without a null check.
    void Copy(const std::vector<int>& ids) {
        for (int id : ids)
            board->GetButtonFromID(id)->PressButton();
    }
    // The space after the name keeps a sound from being counted for another one whose name merely
    // begins the same way.
    int Sounds(const char* name) { return game.CountTranscript("sound", std::string("play ") + name + " "); }
    GameSession game;
    PuzzSimon* board = nullptr;
};

TEST_F(SequenceBoard, EachRightRepetitionGrowsTheSameSequenceByOneUntilTheRequiredCount) {
    Start(3, "1 2 3");
    std::vector<int> expected = {1, 2, 3};
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(board->simonSequence.size(), expected.size());
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), board->simonSequence.begin()));
        Copy(board->simonSequence);
        // Repetitions are judged by a timed check and not at the press, so the result is read
        // after a little more than a second.
        game.Seconds(1.1);
        if (round == 3) break;
        EXPECT_FALSE(board->tomaEmble);
        game.Seconds(5.5);  // praise, then one new step drawn
        // The added step is not known beforehand, so the sequence is taken over as drawn and its
        // length is checked: 4 after the first round, 5 after the second. The third round leaves
        // the loop before this, because nothing more is drawn once the board is won.
        expected = board->simonSequence;
        EXPECT_EQ(expected.size(), 3u + round);
        WaitForInput();
    }
    EXPECT_TRUE(board->tomaEmble);
    EXPECT_FALSE(board->playing);
    EXPECT_EQ(Sounds("PuzzleOk"), 1);
    EXPECT_EQ(Sounds("error"), 0);
}

TEST_F(SequenceBoard, PressesBeyondTheSequenceBetweenTwoChecksAreOneErrorAndAFreshStart) {
    Start(1, "0 0 0");
    // The first three presses are right and the fourth is one too many: four entries against a
    // sequence of three.
    Copy({0, 0, 0, 1});
    game.Seconds(1.1);
    EXPECT_EQ(Sounds("error"), 1);  // once: no comparison ran
    EXPECT_NE(widget::Text(MenuHUD::Instance->pistas), "Try again!");
    // Button 2 was not among the presses, so it is busy because of the error flash and not because
    // of its own press.
    EXPECT_TRUE(board->GetButtonFromID(2)->busy);
    // Presses during the error flash change nothing.
    board->GetButtonFromID(2)->PressButton();
    EXPECT_EQ(board->userSequence.size(), 4u);
    // Long enough for the flash to end and the board to begin again: no rounds counted, no presses
    // kept, and a sequence back at its starting length of three.
    game.Seconds(4.5);
    EXPECT_EQ(board->rondas, 0);
    EXPECT_TRUE(board->userSequence.empty());
    EXPECT_EQ(board->simonSequence.size(), 3u);
}

TEST_F(SequenceBoard, ABoardIsCompletedOnceAndPressesWithoutAnIdAreNeverRecorded) {
    Start(1, "2 1 0");
    // The ID -1 stands for a press without a button of its own; it must be ignored, not stored as
    // a wrong step that would fail the round.
    board->AddToUserSequence(-1);
    EXPECT_TRUE(board->userSequence.empty());
    board->Completado();
    board->Completado();
    game.Seconds(0.1);
    EXPECT_EQ(Sounds("PuzzleOk"), 1);
    EXPECT_FALSE(board->playing);
}

TEST_F(SequenceBoard, AReplacedSequenceMustNameButtonsOfTheBoard) {
    Start(1, "2 1 0");
    engine::LogCapture log;
    // A bad text is refused as a whole. In "1 4" the 1 would be valid, but 4 is beyond the last
    // ID, 3, so the old sequence stays complete instead of becoming a lone 1. Each refusal logs
    // one warning, which gives the four counted after the loop.
    for (const char* bad : {"", "1 4", "1 x 2", "-1"}) {
        SCOPED_TRACE(bad);
        board->ReplaceSequence(bad);
        EXPECT_EQ(board->simonSequence, (std::vector<int>{2, 1, 0}));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a sequence of button IDs 0 to 3"), 4);
}

// [SECTION] Wagon 2

class Wagon2 : public ::testing::Test {
  protected:
    Wagon2() : game("ASalaLoader") {
        game.Seconds(kSettled);
        wagon = &On<PuzzVagon2>(game, "Wagon2Puzzles/Script");
    }
    GameSession game;
    PuzzVagon2* wagon = nullptr;
};

TEST_F(Wagon2, AResetDuringTheBodysMoveLeavesItAtTheStartOfTheLine) {
    // The start is read before the first step, as the reference for the exact comparison after the
    // reset.
    const engine::Vec3 start = wagon->RoombaOB->Position();
    wagon->AvanzaPaso();
    game.Seconds(0.5);
    wagon->MontaRobot(0);  // a 6 s move down the line starts
    game.Seconds(0.5);
    // Makes sure the reset really comes in the middle of a move; with the body still at the start
    // the test would pass without testing anything.
    ASSERT_NE(wagon->RoombaOB->Position(), start);
    wagon->ResetRobot();
    // About 5.5 s of the move are left at the reset. Waiting 7 s gives a move that was not
    // cancelled the time to carry the body off again and be noticed.
    game.Seconds(7);
    EXPECT_EQ(wagon->RoombaOB->Position(), start);
    EXPECT_EQ(wagon->stepMontaje, 0);
    EXPECT_FALSE(wagon->roomba2->activeSelf());
}

TEST_F(Wagon2, OnlyTheSecondRelayPowersTheMachine) {
    wagon->ActivaRele();
    EXPECT_FALSE(wagon->brillos[0]->activeSelf());
    wagon->ActivaRele();
    EXPECT_TRUE(wagon->brillos[0]->activeSelf());
    wagon->ActivaRele();
    game.Seconds(0.1);
    // Counted over all three calls: the first must not sound yet and the third must not repeat
    // what the second did.
    EXPECT_EQ(game.CountTranscript("sound", "play relleno "), 1);
    EXPECT_EQ(game.CountTranscript("text", "The machine has power"), 1);
}

TEST_F(Wagon2, TheChapterEndsOnceHoweverOftenTheOverloadIsFinished) {
    // The end is reached for by several routes in turn, and the counts below must stay at one
    // whichever of them got there first.
    for (int i = 0; i < 4; ++i)
        wagon->ActivaMiniRele();
    wagon->FinReleVideo();
    for (int i = 0; i < 5; ++i)
        wagon->CheatFona();
    wagon->ObtenidoPuzz(5);
    game.Seconds(0.5);
    EXPECT_TRUE(wagon->finCapitulo);
    EXPECT_EQ(game.CountTranscript("service", "analytics Lv1Done {\"Level\":2}"), 1);
    EXPECT_EQ(GestorVagon::instance->numcinematic, 2);
    EXPECT_TRUE(GameGestor::Instance->enCinematica);
}

TEST(Wagon2Chapter, EndsWithItsEscapeCinematicWhichGivesPlayBackAndOpensTheWayOn) {
    struct Case {
        const char* name;
        bool linked;
        double cinematic;  // s until play goes on
    };
    const Case cases[] = {{"the level's cinematic", true, 4.5}, {"no cinematic linked", false, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession fresh("ASalaLoader");
        fresh.Seconds(kSettled);
        PuzzVagon2& w = On<PuzzVagon2>(fresh, "Wagon2Puzzles/Script");
        engine::LogCapture log;
        if (!c.linked) w.cineEscape = nullptr;
        // The door is present before the end, so its absence afterwards is the chapter's doing and
        // not a missing link in the level.
        ASSERT_NE(w.door15.TryGet(), nullptr);
        for (int i = 0; i < PuzzVagon2::kOverload; ++i)
            w.ActivaMiniRele();
        fresh.Seconds(0.1);
        EXPECT_EQ(GameGestor::Instance->enCinematica, c.linked) << "the cinematic plays";
        fresh.Seconds(c.cinematic);
        EXPECT_FALSE(GameGestor::Instance->enCinematica) << "play goes on";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no escape cinematic"), c.linked ? 0 : 1);
        if (c.linked) {
            EXPECT_EQ(w.door15.TryGet(), nullptr) << "the door at the wagon's front is gone";
            EXPECT_EQ(fresh.CountTranscript("text", "the way ahead is open"), 1);
        }
    }
}

TEST_F(Wagon2, LeavingTheRobotLineOrTheRobotPanelGivesTheViewBack) {
    const char* const docks[] = {"Wagon2Puzzles/Factory/Dock", "Wagon2Puzzles/RobotPanel/Dock"};
    InteractionManagerScript& hands = *InteractionManagerScript::Instance;
    CamController& rig = *CamController::instance;
    for (const char* path : docks) {
        SCOPED_TRACE(path);
        engine::Object* dock = game.Find(path);
        ASSERT_NE(dock, nullptr);
        // The dock is switched on by hand, since the puzzle steps leading up to it are not played
        // here.
        dock->SetActive(true);
        hands.DockForced(dock->GetComponent<InteractableDockScript>());
        game.Seconds(2);
        ASSERT_TRUE(rig.docked);
        hands.Levantate();  // what a wrong part on the line or standing up from the panel does
        game.Seconds(2);
        EXPECT_FALSE(rig.docked);
        EXPECT_FALSE(rig.soloFollow);
        EXPECT_TRUE(rig.canLook) << "he may look around again";
    }
}

// Seated at the line through the shipped data: the rail hangs the camera from the factory camera.
TEST(RobotLine, LeavingTheLineAtAnyMomentLeavesNoStepOrMotorRunning) {
    struct Case {
        const char* name;
        double seated;  // s from docking to standing up
        bool holding;   // the forward button is held as he stands up
        int stage;      // `stepMontaje` he leaves behind
    };
    const Case cases[] = {
        {"before the robot's first move", 0.1, false, 0},
        {"before the controls come up", 2.0, false, 1},
        {"holding the carriage on", 5.0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession fresh("ASalaLoader");
        fresh.Seconds(kSettled);
        engine::Object* dock = fresh.Find("Wagon2Puzzles/Factory/Dock");
        ASSERT_NE(dock, nullptr);
        dock->SetActive(true);
        InteractionManagerScript::Instance->DockForced(dock->GetComponent<InteractableDockScript>());
        auto& carriage = On<CamControlFactory>(fresh, "Wagon2Puzzles/Factory/Camera");
        engine::Object& rig = CamController::instance->object();
        // The holding case splits its 5 s: 4 s seated until the view hangs from the carriage, then
        // 1 s with the button down. The others stand up after their full time with no button
        // touched.
        fresh.Seconds(c.holding ? c.seated - 1.0 : c.seated);
        if (c.holding) {
            ASSERT_TRUE(rig.IsChildOf(carriage.object())) << "the view hangs from the carriage";
            // The button is never released by the test, so standing up alone has to stop the
            // carriage and its motor.
            carriage.Avanza(true);
            fresh.Seconds(1.0);
        }
        InteractionManagerScript::Instance->Levantate();
        fresh.Seconds(0.05);
        const engine::Vec3 parked = carriage.object().Position();
        // Longer than the 0.05 s given for standing up and as long as one move of the robot's
        // body, so a step or motor still running shows as a changed stage or a carriage away from
        // its parked place.
        fresh.Seconds(6);
        EXPECT_EQ(rig.parent(), nullptr);
        EXPECT_TRUE(CamController::instance->enabled());
        EXPECT_LT(glm::distance(rig.Position(), OrvPlayer::instance->Eyes->Position()), 0.01f)
            << "the view is at his eyes again";
        EXPECT_FALSE(fresh.Find("Wagon2Puzzles/Factory/RailControls")->activeSelf());
        EXPECT_EQ(On<PuzzVagon2>(fresh, "Wagon2Puzzles/Script").stepMontaje, c.stage)
            << "no move starts for a player who has gone: seated again he would be a stage ahead";
        EXPECT_EQ(carriage.movedown, 0.f);
        EXPECT_EQ(carriage.object().Position(), parked) << "the carriage stays where he left it";
        // Starts are compared with stops instead of with a fixed number, so the check also holds
        // for a case in which the motor never ran.
        EXPECT_EQ(fresh.CountTranscript("sound", "play 10LoopMotor "),
                  fresh.CountTranscript("sound", "stop 10LoopMotor "));
    }
}

TEST_F(Wagon2, ARobotFinishedWhileHeSitsAtTheLineGivesTheViewBackFirst) {
    engine::Object* dock = game.Find("Wagon2Puzzles/Factory/Dock");
    dock->SetActive(true);
    InteractionManagerScript::Instance->DockForced(dock->GetComponent<InteractableDockScript>());
    game.Seconds(1);
    engine::Object& rig = CamController::instance->object();
    ASSERT_TRUE(rig.IsChildOf(*game.Find("Wagon2Puzzles/Factory/Camera")));
    wagon->RoombaAutomatico();  // the robot's skip
    game.Seconds(1);
    // An inactive parent makes its children inactive in the hierarchy. The view therefore has to
    // be unhooked before the factory camera is switched off, or the player would be left without a
    // picture.
    EXPECT_FALSE(game.Find("Wagon2Puzzles/Factory/Camera")->activeSelf());
    EXPECT_TRUE(rig.activeInHierarchy()) << "the player camera did not go dark with the factory camera";
    EXPECT_EQ(rig.parent(), nullptr);
}

TEST_F(Wagon2, TheCabinetOpensForEveryReportThatLeavesAllThreeLeversRight) {
    PuzzArmarioVG2& cabinet = On<PuzzArmarioVG2>(game, "Wagon2Puzzles/Cabinet");
    // Indexed by lever - 1, so a row of the table can name its lever 1 to 3 and still call the
    // matching report.
    void (PuzzArmarioVG2::*const kReport[])(int) = {&PuzzArmarioVG2::Pos1, &PuzzArmarioVG2::Pos2,
                                                    &PuzzArmarioVG2::Pos3};
    struct Case {
        int lever;  // 1..3
        int pos;
        bool opens;
    };
    // The rows build on one another and their order matters. The right places are 1 for lever 1, 0
    // for lever 2 and 2 for lever 3; lever 2 stands at 0 from the start, which is why the cabinet
    // opens on the second row already.
    const Case steps[] = {
        {3, 2, false},  // lever 2 starts right, lever 1 is not yet
        {1, 1, true},   // all three right
        {2, 1, false},  // lever 2 moved off
        {2, 0, true},   // and back: opens again
        {3, 2, true},   // a report that keeps all three right opens it once more
        {3, 0, false},
    };
    for (const Case& c : steps) {
        SCOPED_TRACE(std::to_string(c.lever) + " to " + std::to_string(c.pos));
        // Only the difference counts, because the sounds of earlier rows stay in the transcript.
        const int before = game.CountTranscript("sound", "play PuzzleOK ");
        (cabinet.*kReport[c.lever - 1])(c.pos);
        game.Seconds(0.05);
        EXPECT_EQ(game.CountTranscript("sound", "play PuzzleOK ") - before, c.opens ? 1 : 0);
    }
    // The last row moved lever 3 away again, yet the trigger stays on: a wrong lever does not take
    // back what opening has granted.
    EXPECT_TRUE(cabinet.TrigerRobot->activeSelf());
}

// [SECTION] Wagon 3

TEST(WrongWay, EachWrongTurnWarnsMoreAndTheThirdWarningRepeats) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    PuzzVagon3& wagon = On<PuzzVagon3>(game, "Wagon3/Script");
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) {
        wagon.BadWay();
        game.Seconds(0.05);
        // Read after each wrong turn, because the next warning replaces the text. The sounds can
        // wait until after the loop, since the transcript keeps them.
        lines.push_back(widget::Text(Touch().pistas2));
    }
    std::vector<std::string> sounds;
    for (const auto& line : game.session().transcript().Lines())
        if (line.kind == "sound" && line.details.rfind("play ops", 0) == 0)
            sounds.push_back(line.details.substr(5, 4));
    EXPECT_EQ(sounds, (std::vector<std::string>{"ops1", "ops2", "ops3", "ops3"}));
    // Each warning is the guide's line on the dialogue.
    EXPECT_EQ(lines, (std::vector<std::string>{"Not that way.", "I told you, not that way!",
                                               "Turn back, now.", "Turn back, now."}));
}

// [SECTION] Skip offers

TEST(SkipOffer, AStepAlreadyGrantedIsLabelledAndRecordedButNotOfferedAgain) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    PuzzVagon1& one = On<PuzzVagon1>(game, "Wagon1Puzzles/Script");
    PuzzVagon2& two = On<PuzzVagon2>(game, "Wagon2Puzzles/Script");
    struct Case {
        const char* name;
        std::function<void()> ask;
        int recorded;
        const char* label;
        bool shown;
    };
    // The rows run in order on the same two scripts and their flags stay set. The third row
    // therefore clears paso2 again, so that resuelto alone is what withholds the offer.
    const Case cases[] = {
        {"wagon 1, step 2", [&] { one.TryCompletePista(2); }, 2, "Skip: the hatch code", true},
        {"wagon 1, step 2 granted",
         [&] {
             one.paso2 = true;
             one.TryCompletePista(2);
         },
         2, "Skip: the hatch code", false},
        {"wagon 1, step 2 solved by its code",
         [&] {
             one.paso2 = false;
             one.resuelto = true;
             one.TryCompletePista(2);
         },
         2, "Skip: the hatch code", false},
        {"wagon 2, step 4", [&] { two.TryCompletePista(4); }, 4, "Skip: the robot", true},
        {"wagon 2, step 4 with the robot finished",
         [&] {
             two.roombaCompleto = true;
             two.TryCompletePista(4);
         },
         4, "Skip: the robot", false},
        {"wagon 2, overload help granted",
         [&] {
             two.paso5 = true;
             two.AskCompleteHelp();
         },
         5, "Skip: the overload", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Button and recorded step are put back before each row; otherwise a row that offers or
        // records nothing would pass on what the row before it left.
        widget::Show(Touch().btnVideoPuzz, false);
        GestorVagon::instance->puzzlePedido = -1;
        c.ask();
        EXPECT_EQ(GestorVagon::instance->puzzlePedido, c.recorded);
        EXPECT_EQ(widget::Text(Touch().btnVideoText), c.label);
        EXPECT_EQ(Touch().btnVideoPuzz->activeSelf(), c.shown);
    }
    // A step the script does not know changes nothing.
    GestorVagon::instance->puzzlePedido = -1;
    // Step 4 is known to wagon 2 but not to wagon 1, so the numbers belong to each script and the
    // recorded step must stay at -1.
    one.TryCompletePista(4);
    EXPECT_EQ(GestorVagon::instance->puzzlePedido, -1);
}

// [SECTION] A full hand

TEST(FullHand, AnObjectPutIntoTheHandFirstStoresOrLetsGoWhatWasHeld) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    InteractionManagerScript& hands = *InteractionManagerScript::Instance;
    engine::Object* bottle = game.Find("Props/Bottle");
    engine::Object* key = game.Find("Props/Key");
    engine::Object* fuse = game.Find("Props/Fuse");
    ASSERT_TRUE(bottle && key && fuse);

    hands.holdObjectFromGameLoad(bottle);
    game.Seconds(0.2);
    hands.holdObjectFromGameLoad(key);  // a plain pickup is let go where it is
    game.Seconds(0.2);
    EXPECT_EQ(hands.getHeldObject(), key);
    // Without a parent the bottle no longer hangs from the hand, and it is still active: it was
    // let go into the world, not stored.
    EXPECT_EQ(bottle->parent(), nullptr);
    EXPECT_TRUE(bottle->activeSelf());

    hands.holdObjectFromGameLoad(fuse);  // an inventory item goes into the inventory
    game.Seconds(0.2);
    EXPECT_EQ(hands.getHeldObject(), fuse);
    // Stored means inactive and hung below the inventory's place, unlike the bottle, so the key
    // leaves the scene without being lost.
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(key->parent(), hands.interactionInventoryLocation.TryGet());

    hands.holdObjectFromGameLoad(fuse);  // the same object again changes nothing
    EXPECT_EQ(hands.getHeldObject(), fuse);
}

}  // namespace
}  // namespace umbravox::app::testing
