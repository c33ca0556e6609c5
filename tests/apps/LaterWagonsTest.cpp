// The wheel wagon's wheels and crane, the trivia doors and the crane carrier's rails, on the shipped game
// scene: the wheel count and its single finish, the carrier kept on its rails whichever way round the
// bounds are given, and trivia replies that always hand play back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameGestor.h"
#include "core/GestorParallax.h"
#include "core/ObjectPool.h"
#include "core/Widgets.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "player/CamController.h"
#include "puzzles/CtrlGancho.h"
#include "puzzles/CtrlRobot.h"
#include "puzzles/MoveBasico.h"
#include "puzzles/PuzzVagon4.h"
#include "puzzles/PuzzVagon4Ext.h"
#include "puzzles/PuzzVagon5.h"
#include "puzzles/PuzzVagon6.h"
#include "settings/MenuHUD.h"
#include "tests/apps/GameSession.h"

namespace umbravox::app::testing {
namespace {

constexpr double kSettled = 2.5;  // s: the level content has loaded

// Needs a live MenuHUD, so it can be called only once a session has loaded its content.
std::string Hint() {
    return widget::Text(MenuHUD::Instance->pistas);
}

// [SECTION] Wheels

TEST(WheelWagon, EachWheelShowsItsCountAndTheFourthFinishesOnce) {
    enum Op { Wheel, Shortcut };
    // `ops` and `hints` run in parallel and must have equal length, since hints are read by the
    // operation's index.
    struct Case {
        const char* name;
        std::vector<Op> ops;
        std::vector<std::string> hints;  // the hint after each operation
        bool finished;
    };
    // The shortcut jumps to 4/4 from any count. Anything done after the finish leaves the hint at
    // 4/4, and that last case is the one that would expose a second finish.
    const Case cases[] = {
        {"four wheels",
         {Wheel, Wheel, Wheel, Wheel},
         {"Wheels broken: 1/4", "Wheels broken: 2/4", "Wheels broken: 3/4", "Wheels broken: 4/4"},
         true},
        {"three wheels",
         {Wheel, Wheel, Wheel},
         {"Wheels broken: 1/4", "Wheels broken: 2/4", "Wheels broken: 3/4"},
         false},
        {"the shortcut at once", {Shortcut}, {"Wheels broken: 4/4"}, true},
        {"the shortcut after two wheels",
         {Wheel, Wheel, Shortcut},
         {"Wheels broken: 1/4", "Wheels broken: 2/4", "Wheels broken: 4/4"},
         true},
        {"a wheel and the shortcut after the finish",
         {Wheel, Wheel, Wheel, Wheel, Wheel, Shortcut},
         {"Wheels broken: 1/4", "Wheels broken: 2/4", "Wheels broken: 3/4", "Wheels broken: 4/4",
          "Wheels broken: 4/4", "Wheels broken: 4/4"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case: the wheel count, the freed way and the transcript all
        // outlive a finish and would spill into the next case.
        GameSession game("ASalaLoader");
        game.Seconds(kSettled);
        PuzzVagon4& wagon = *game.Find("Wagon5/Script")->GetComponent<PuzzVagon4>();
        // The train has to be moving before the wheels break, or the later check that it has
        // stopped would hold without proving anything.
        game.Find("Scenery/Spawner")->GetComponent<GestorParallax>()->ActivaSuelo();  // the train is running
        game.Seconds(2.5);
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            if (c.ops[i] == Wheel)
                wagon.RotaRueda();
            else
                wagon.FinRuedas();
            EXPECT_EQ(Hint(), c.hints[i]) << "after operation " << i;
        }
        // The way is freed and the chapter reported exactly once, or not at all.
        EXPECT_EQ(game.CountTranscript("service", "analytics Lv1Done {\"Level\":4}"), c.finished ? 1 : 0);
        // The floor is looked at a few frames after the last operation, not in the same call.
        game.Seconds(0.1);
        EXPECT_EQ(game.Find("Wagon5/FixedFloor")->activeSelf(), c.finished);
        // In the one shared level the flow's cinematic 5 is the long ending: the freed way must not play it.
        EXPECT_FALSE(GameGestor::Instance->enCinematica);
        // The freed way stops the train: no floor piece passes outside any more.
        game.Seconds(2.);
        const auto& floor = game.Find("Scenery/Pool")->GetComponent<ObjectPool>()->pooledSuelo;
        // One active piece is enough to mean that the train still passes scenery; empty references
        // are skipped. The unfinished cases expect pieces to keep passing, which shows that the
        // check can tell the two apart.
        const bool passing =
            std::any_of(floor.begin(), floor.end(), [](const engine::Ref<engine::Object>& piece) {
                return piece.TryGet() != nullptr && piece->activeSelf();
            });
        EXPECT_EQ(passing, !c.finished);
    }
}

// [SECTION] Crane

TEST(CraneCarrier, StaysOnItsRailsWhicheverWayRoundTheBoundsAreGiven) {
    // `at` is the position asked for and `kept` the one expected back. Height is not clamped to a
    // range but fixed: every case comes back at 2.4, whether it asked for 0, 1 or 2.4.
    struct Case {
        const char* name;
        engine::Vec3 at;
        engine::Vec3 kept;
    };
    const Case cases[] = {
        {"inside", {0.5f, 1.f, 95.f}, {0.5f, 2.4f, 95.f}},
        {"beyond the high x", {3.f, 2.4f, 95.f}, {1.2f, 2.4f, 95.f}},
        {"beyond the low x", {-3.f, 2.4f, 95.f}, {-1.2f, 2.4f, 95.f}},
        {"beyond the high z", {0.f, 2.4f, 120.f}, {0.f, 2.4f, 99.3f}},
        {"before the low z", {0.f, 2.4f, 80.f}, {0.f, 2.4f, 94.3f}},
        {"out on both", {-9.f, 0.f, 0.f}, {-1.2f, 2.4f, 94.3f}},
    };
    // One session serves all twelve combinations, because the loop only sets the bounds and reads
    // what Clamped returns.
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    CtrlGancho& crane = *game.Find("Wagon5/Crane/Carrier")->GetComponent<CtrlGancho>();
    for (bool highFirst : {true, false}) {
        // With high bounds first x runs from 1.2 to -1.2 and z from 99.3 to 94.3; the other round
        // swaps both pairs. The expected positions stay the same, so Clamped has to sort each pair
        // itself: std::clamp, for one, is undefined when its low bound exceeds its high one.
        crane.boundx1 = highFirst ? 1.2f : -1.2f;
        crane.boundx2 = -crane.boundx1;
        crane.boundz1 = highFirst ? 99.3f : 94.3f;
        crane.boundz2 = highFirst ? 94.3f : 99.3f;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (highFirst ? ", high bounds first" : ", low bounds first"));
            const engine::Vec3 kept = crane.Clamped(c.at);
            EXPECT_FLOAT_EQ(kept.x, c.kept.x);
            EXPECT_FLOAT_EQ(kept.y, c.kept.y);
            EXPECT_FLOAT_EQ(kept.z, c.kept.z);
        }
    }
}

TEST(CraneCarrier, APushBeyondTheRailIsUndoneOnTheNextPhysicsStepAndTheStickStopsWhenDisabled) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    CtrlGancho& crane = *game.Find("Wagon5/Crane/Carrier")->GetComponent<CtrlGancho>();
    engine::Object& carrier = crane.object();
    crane.SetEnabled(true);
    // Off the rail on x and below it on y, while z = 96 is within the bounds. So x is pulled from
    // 5 to 1.2 and y from 0 to 2.4. The bounds are those of the scene, not set by the test.
    carrier.SetPosition({5.f, 0.f, 96.f});
    game.Seconds(0.05);
    EXPECT_FLOAT_EQ(carrier.Position().x, 1.2f);
    EXPECT_FLOAT_EQ(carrier.Position().y, 2.4f);
    // The same push with the component off must stay at 5, which shows that the correction comes
    // from this component and not from something else in the scene.
    crane.SetEnabled(false);
    carrier.SetPosition({5.f, 0.f, 96.f});
    game.Seconds(0.05);
    EXPECT_FLOAT_EQ(carrier.Position().x, 5.f);
}

// [SECTION] Trivia doors

class TriviaDoors : public ::testing::Test {
  protected:
    // Builds its own trivia window and four doors and points the menu and the wagon script at
    // them, so the tests do not depend on how the scene lays these out. The content has to settle
    // first because MenuHUD::Instance is used at once.
    void SetUp() override {
        game.Seconds(kSettled);
        engine::World& w = game.world();
        MenuHUD& menu = *MenuHUD::Instance;
        engine::Object& window = w.CreateObject("TriviaWindow", &menu.object());
        menu.wdTrivia = &window;
        menu.askFrase = &w.CreateObject("Ask", &window);
        menu.reply1 = &w.CreateObject("Reply1", &window);
        menu.reply2 = &w.CreateObject("Reply2", &window);
        menu.reply3 = &w.CreateObject("Reply3", &window);
        engine::Object& script = w.CreateObject("TriviaScript");
        wagon = script.AddComponent<PuzzVagon5>();
        for (int i = 0; i < 4; ++i) {
            engine::Object& door = w.CreateObject("Door" + std::to_string(i + 1));
            engine::Animator* anim = door.AddComponent<engine::Animator>();
            // LoadAsset is asked for the type information of AnimatorController, which is what
            // makes the downcast of its result valid. The doors use the game's own controller, so
            // the "Open" trigger is the real one.
            anim->controller = static_cast<engine::AnimatorController*>(w.data().LoadAsset(
                "level/GuardDoor", *engine::Registry::Instance().Find(typeid(engine::AnimatorController))));
            doors.push_back(anim);
        }
        wagon->door1 = &doors[0]->object();
        wagon->door2 = &doors[1]->object();
        wagon->door3 = &doors[2]->object();
        wagon->door4 = &doors[3]->object();
    }

    // Declared first, so the session exists before SetUp runs. The wagon and the animators below
    // are borrowed from its world and must not be deleted here.
    GameSession game{"ASalaLoader"};
    PuzzVagon5* wagon = nullptr;
    std::vector<engine::Animator*> doors;
};

TEST_F(TriviaDoors, AnyReplyOpensTheCurrentDoorAndHandsPlayBack) {
    // Capturing begins after SetUp, so the error count covers only the questions and replies.
    engine::LogCapture log;
    for (int question = 1; question <= 4; ++question) {
        for (int reply : {1, 2, 3}) {
            SCOPED_TRACE("question " + std::to_string(question) + ", reply " + std::to_string(reply));
            // The three replies to one question open the same door with no frame between them.
            // Without this reset a trigger left by reply 1 would make replies 2 and 3 pass
            // whatever they did.
            for (engine::Animator* door : doors)
                door->ResetTrigger("Open");
            GameGestor::Instance->PrevioCutscene();
            wagon->Pregunta(question);
            EXPECT_TRUE(MenuHUD::Instance->wdTrivia->activeSelf());
            wagon->Respuesta(reply);
            EXPECT_FALSE(MenuHUD::Instance->wdTrivia->activeSelf());
            // Exactly one door may answer: question 3 must set the trigger on doors[2] and on none
            // of the others. The triggers are read before any frame runs, while they still show
            // what the reply set.
            for (int d = 0; d < 4; ++d)
                EXPECT_EQ(doors[static_cast<std::size_t>(d)]->IsTriggerSet("Open"), d == question - 1)
                    << "door " << d + 1;
            EXPECT_FALSE(GameGestor::Instance->enCinematica);
            EXPECT_TRUE(CamController::instance->canLook);
        }
        game.Seconds(0.05);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TriviaDoors, AReplyWithNoQuestionHidesTheWindowAndHandsPlayBack) {
    // Values on both sides of the questions 1 to 5. The window opens even for these, so the reply
    // must still close it and return control, or the player would be stuck.
    for (int step : {0, 6, -1}) {
        SCOPED_TRACE("step " + std::to_string(step));
        GameGestor::Instance->PrevioCutscene();
        wagon->Pregunta(step);
        EXPECT_TRUE(MenuHUD::Instance->wdTrivia->activeSelf());
        wagon->Respuesta(2);
        EXPECT_FALSE(MenuHUD::Instance->wdTrivia->activeSelf());
        EXPECT_FALSE(GameGestor::Instance->enCinematica);
        EXPECT_TRUE(CamController::instance->canLook);
    }
}

TEST_F(TriviaDoors, TheFinalQuestionLeadsToTheWagonsEndOnce) {
    wagon->Pregunta(5);
    // The last question offers only two replies, so the third button is hidden.
    EXPECT_FALSE(MenuHUD::Instance->reply3->activeSelf());
    wagon->Respuesta(1);
    // Unlike the door questions, this one keeps control away from the player: the cinematic flag
    // is set at once, while the wagon counts as finished only after kEndDelay. The extra 0.1 s
    // steps past that moment.
    EXPECT_TRUE(GameGestor::Instance->enCinematica);
    EXPECT_FALSE(wagon->acabadolv6);
    game.Seconds(PuzzVagon5::kEndDelay + 0.1);
    EXPECT_TRUE(wagon->acabadolv6);
}

// [SECTION] Camera rail and robot

TEST(CameraRail, ARepeatedPressOrAPressDuringASlideDoesNothing) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    engine::World& w = game.world();
    MoveBasico& rail = *game.Find("Wagon2Puzzles/Factory/Rail")->GetComponent<MoveBasico>();
    // Both targets are root objects on the x axis, at -0.5 and 0.5. RotandoZ slides towards the
    // left one and RotandoX towards the right one.
    engine::Object& left = w.CreateObject("Left");
    left.SetLocalPosition({-0.5f, 0.f, 0.f});
    engine::Object& right = w.CreateObject("Right");
    right.SetLocalPosition({0.5f, 0.f, 0.f});
    rail.positionToMoveTo = &left;
    rail.positionToMoveTo2 = &right;
    engine::Object& cam = CamController::instance->object();
    CamController::instance->SetEnabled(false);  // as on the rail: the camera no longer follows the player
    cam.SetParent(&w.CreateObject("Guide"), false);
    // The camera's y and z differ from the targets' zeros, so the later checks show that a slide
    // changes x alone and does not copy the target's whole position.
    cam.SetLocalPosition({0.f, 0.2f, 0.1f});

    rail.RotandoZ(false);
    EXPECT_FALSE(rail.busy) << "a release starts nothing";
    rail.RotandoZ(true);
    EXPECT_TRUE(rail.busy);
    // Stops part of the way through the slide, which is over by 1.2 s in all, so the next press
    // arrives while the rail is busy.
    game.Seconds(0.3);
    rail.RotandoX(true);  // during the slide: ignored
    EXPECT_TRUE(rail.toLeft);
    EXPECT_FALSE(rail.toRight);
    game.Seconds(0.9);
    EXPECT_FALSE(rail.busy);
    EXPECT_FLOAT_EQ(cam.localPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(cam.localPosition().y, 0.2f);
    EXPECT_FLOAT_EQ(cam.localPosition().z, 0.1f);

    // The camera is at the left end already, so busy stays false. The press to the other side that
    // follows must still work: only the repeated direction is refused.
    rail.RotandoZ(true);  // already there: ignored
    EXPECT_FALSE(rail.busy);
    rail.RotandoX(true);
    game.Seconds(1.2);
    EXPECT_TRUE(rail.toRight);
    EXPECT_FLOAT_EQ(cam.localPosition().x, 0.5f);
}

TEST(DrivenRobot, DrivesWithTheSecondAxisAndTurnsWithTheFirstUnlessInverted) {
    // `drives` decides all three checks: a driving robot moves, sounds its motor and keeps its
    // heading, while a turning one does the opposite of each.
    struct Case {
        const char* name;
        bool inverted;
        const char* axis;
        bool drives;  // else it turns
    };
    const Case cases[] = {
        {"drive axis", false, "CamControl2", true},
        {"turn axis", false, "CamControl", false},
        {"drive axis, inverted", true, "CamControl", true},
        {"turn axis, inverted", true, "CamControl2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession game("ASalaLoader");
        game.Seconds(kSettled);
        engine::Object* robotObject = game.Find("Wagon2Puzzles/Factory/Robot");
        // The robot is switched on and allowed to be used by hand, standing in for the play that
        // leads up to it.
        robotObject->SetActive(true);
        CtrlRobot& robot = *robotObject->GetComponent<CtrlRobot>();
        robot.invertido = c.inverted;
        robot.canUSeRobot = true;
        const engine::Quat turnedBefore = robotObject->Rotation();
        game.world().GetSystem<engine::InputSystem>()->SetAxis(c.axis, 1.f);
        game.Seconds(0.2);
        EXPECT_EQ(robot.movement != engine::Vec3(0.f), c.drives);
        EXPECT_EQ(robot.sonando, c.drives) << "the motor runs exactly while it drives";
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // a value below 0.9999 means a turn of more than about 1.6 degrees. Rounding noise stays
        // above that limit.
        EXPECT_EQ(glm::dot(turnedBefore, robotObject->Rotation()) < 0.9999f, !c.drives);
        // Releasing the axis must silence the motor; otherwise it would run on after the robot has
        // stopped.
        game.world().GetSystem<engine::InputSystem>()->SetAxis(c.axis, 0.f);
        game.Seconds(0.1);
        EXPECT_FALSE(robot.sonando);
    }
}

// [SECTION] Machines and the welded hook

TEST(WeldedHook, UsesAfterTheFourthJointRepeatTheCompletionWithoutCountingOn) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    PuzzVagon4Ext& wagon = *game.Find("Wagon6/Script")->GetComponent<PuzzVagon4Ext>();
    const char* const hints[] = {"Joint welded: 1/4", "Joint welded: 2/4", "Joint welded: 3/4",
                                 "The hook holds: the way is open", "The hook holds: the way is open"};
    // Uses 1 to 3 count the joints, use 4 completes the hook and use 5 only repeats the message:
    // `uniones` stays at 4.
    for (int use = 0; use < 5; ++use) {
        SCOPED_TRACE("use " + std::to_string(use + 1));
        wagon.QuemaGancho();
        EXPECT_EQ(Hint(), hints[use]);
        EXPECT_EQ(wagon.uniones, use < 4 ? use + 1 : 4);
        game.Seconds(0.05);
        // The door is still found after the first three uses and gone from the fourth on. The
        // short wait before the lookup gives its removal time to take effect.
        EXPECT_EQ(game.world().Find("Wagon6/Door6") != nullptr, use < 3);
    }
}

// [SECTION] Radio

TEST(RadioOverlay, LeavingItLetsTheRadioOpenAgainAndTheWinClosesItForGood) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    engine::World& w = game.world();
    engine::Object& prototype = w.CreateObject("RadioOverlay");
    // The prototype stays inactive so that it serves only as the source of the overlay. Its
    // buttons carry the names from PuzzVagon6, because the overlay's buttons are looked up by
    // name.
    prototype.SetActive(false);
    w.CreateObject(PuzzVagon6::kWinButton, &prototype).AddComponent<engine::Button>();
    w.CreateObject(PuzzVagon6::kExitButton, &prototype).AddComponent<engine::Button>();
    PuzzVagon6& wagon = *w.CreateObject("RadioScript").AddComponent<PuzzVagon6>();
    wagon.cvRadio = engine::TemplateRef("test/RadioOverlay", &prototype);
    // Finds the button in whichever overlay is open at the time of the call, not in the prototype.
    // It dereferences without checks, so it must be used only while cvRadioScene is set.
    auto press = [&](const char* button) {
        wagon.cvRadioScene->FindChild(button)->GetComponent<engine::Button>()->Press();
    };

    wagon.RadioCompleted();
    ASSERT_TRUE(wagon.cvRadioScene);
    engine::Object* first = wagon.cvRadioScene.TryGet();
    // A second request while the overlay is open must keep the same object; a new one would leave
    // the first behind with no reference to close it.
    wagon.RadioCompleted();
    EXPECT_EQ(wagon.cvRadioScene.TryGet(), first) << "one overlay at a time";
    press(PuzzVagon6::kExitButton);
    EXPECT_FALSE(wagon.cvRadioScene);

    // Leaving has emptied cvRadioScene, so this request opens a new overlay. Winning closes it as
    // well, but also leaves the hint checked at the end.
    wagon.RadioCompleted();
    ASSERT_TRUE(wagon.cvRadioScene);
    press(PuzzVagon6::kWinButton);
    EXPECT_FALSE(wagon.cvRadioScene);
    EXPECT_EQ(Hint(), "The radio answers: someone is coming");
}

}  // namespace
}  // namespace umbravox::app::testing
