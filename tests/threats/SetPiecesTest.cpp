// The staged set pieces on a bare floor: the camera's jumps and their clips, the player's path leap, the
// base that bursts, the head that turns, the box an enemy smashes and the watch on an enemy's approach.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/GestorIA.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "player/CamController.h"
#include "puzzles/PuzzleMaquinas.h"
#include "tests/core/CoreFixture.h"
#include "tests/player/PlayerTestWorld.h"
#include "threats/ActivaSusto.h"
#include "threats/AnimaSalto.h"
#include "threats/CheckCyborg.h"
#include "threats/LookAt.h"
#include "threats/RompeBase.h"
#include "threats/TwinFuny.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// A director that notes what the set pieces tell it.
class WatchingDirector : public GestorIA {
  public:
    std::vector<engine::Vec3> investigated;
    std::vector<int> specials;
    // Neither override calls the base, so the director's own reaction does not run and the test
    // sees just the call and its argument.
    void Investigando(engine::Vec3 quienPos) override { investigated.push_back(quienPos); }
    void CheckSpecial(int evento) override { specials.push_back(evento); }
};

class SetPieces : public ::testing::Test {
  protected:
    // The scenes name WatchingDirector as text, so the type has to be declared before any Load.
    // The recorder is handed over in a unique_ptr; links is only a plain pointer to it, taken from
    // the reference that comes back.
    SetPieces() {
        UVX_ONCE({ engine::DeclareComponent<WatchingDirector>("WatchingDirector").Base<GestorIA>(); });
        links = &static_cast<RecordingLinks&>(
            InstallPlayerLinks(tw.world(), std::make_unique<RecordingLinks>(tw.world())));
    }
    // Tells the links who the player is once the scene exists. Scenes without an object named
    // Player leave that link as it was.
    void Load(Json objects) {
        tw.LoadSceneText(Json({{"objects", std::move(objects)}}).dump());
        if (engine::Object* player = tw->Find("Player")) links->player = player;
    }
    // Needs a scene whose object Director carries a WatchingDirector; nothing is checked before
    // the pointer is followed.
    [[nodiscard]] WatchingDirector& Director() {
        return *tw->Find("Director")->GetComponent<WatchingDirector>();
    }

    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
    RecordingLinks* links = nullptr;
};

// The session's camera rig with the basement jump's two points, and the player's body.
Json JumpScene() {
    // Up and Down differ from each other and from the starting places of rig and body, so a mix-up
    // of the two shows. Up is also turned 90 degrees, which makes the flight change the rotation
    // as well. The clip does not play by itself, and its event at 2 s, its very end, is what calls
    // EndAnima.
    return Json::array(
        {{{"name", "Player"}, {"position", {0, 1, 0}}},
         {{"name", "Up"}, {"id", "up"}, {"position", {0, 3, 2}}, {"rotation", {0, 90, 0}}},
         {{"name", "Down"}, {"id", "down"}, {"position", {0, -2, 2}}},
         {{"template", "player/CameraRig"},
          {"name", "CameraRig"},
          {"position", {0, 1.6, 0}},
          {"set", {{"CamController", {{"eyesPosition", "/Player"}, {"player", "/Player"}}}}}},
         {{"name", "CameraJumps"},
          {"components",
           {{{"type", "Animation"},
             {"fields",
              {{"playAutomatically", false},
               {"clips",
                {{{"name", "msotano"},
                  {"length", 2},
                  {"events", {{{"time", 2}, {"function", "EndAnima"}}}}}}}}}},
            {{"type", "AnimaSalto"},
             {"fields",
              {{"camController", "/CameraRig"}, {"pIniSotano", "up"}, {"pEndSotano", "down"}}}}}}}});
}

// The jump runs in stages: Sotano moves the body and takes control away at once, the camera flies
// to Up, the clip plays, and the event at the clip's end returns control. Each stage starts from
// the one before, so the waits below add up.
TEST_F(SetPieces, TheBasementJumpLandsTheBodyFliesTheCameraPlaysItsClipAndGivesControlBack) {
    Load(JumpScene());
    tw.Step();
    engine::Object& rig = *tw->Find("CameraRig");
    auto& jump = *tw->Find("CameraJumps")->GetComponent<AnimaSalto>();
    jump.Sotano();
    EXPECT_EQ(tw->Find("Player")->Position(), engine::Vec3(0, -2, 2)) << "the body lands at once";
    EXPECT_FALSE(rig.GetComponent<CamController>()->canLook);
    // The whole list is compared, so the order counts too: the player is stopped before the
    // cutscene begins, and nothing else is asked.
    EXPECT_EQ(links->Names(), (std::vector<std::string>{"PierdePlayer", "BeginCutscene"}));

    tw.StepSeconds(0.6f);
    // The rig starts at 1.6 m and ends at 3 m; a height strictly between the two shows that it
    // glides and does not jump.
    const float halfWay = rig.Position().y;
    EXPECT_GT(halfWay, 1.6f);
    EXPECT_LT(halfWay, 3.f) << "still flying";
    tw.StepSeconds(0.6f);
    // By 1.2 s the flight is over: position and rotation both match Up, and the clip has taken
    // over.
    EXPECT_NEAR(glm::distance(rig.Position(), engine::Vec3(0, 3, 2)), 0.f, 1e-4f);
    EXPECT_NEAR(engine::math::Angle(rig.Rotation(), tw->Find("Up")->Rotation()), 0.f, 1.f);
    EXPECT_EQ(tw->Find("CameraJumps")->GetComponent<engine::Animation>()->CurrentClip(), "msotano");

    // The clip was already playing at 1.2 s, so 2.1 s more is sure to pass its event at 2 s.
    tw.StepSeconds(2.1f);  // the clip's end calls EndAnima
    EXPECT_TRUE(rig.GetComponent<CamController>()->canLook);
    EXPECT_EQ(links->Count("EndCutscene"), 1);
    EXPECT_EQ(links->Count("ReanudaPlayer"), 1);
}

// Sotano has to check its points before it does anything, or the body would land while the camera
// had nowhere to go.
TEST_F(SetPieces, AJumpWithoutItsPointsIsLoggedAndMovesNothing) {
    tw.ExpectError("Missing reference in AnimaSalto");
    Load(JumpScene());
    tw.Step();
    auto& jump = *tw->Find("CameraJumps")->GetComponent<AnimaSalto>();
    // Cleared after loading and the first step, so start-up still sees a complete scene and only
    // the jump meets the gap.
    jump.pEndSotano = nullptr;
    jump.Invoke("Sotano", 0.f);  // as a scene event would call it, inside a dispatch
    // Longer than the 1.2 s within which a good jump has landed its camera and started its clip,
    // so a late move would show.
    tw.StepSeconds(1.5f);
    EXPECT_EQ(tw->Find("Player")->Position(), engine::Vec3(0, 1, 0));
    EXPECT_EQ(tw->Find("CameraJumps")->GetComponent<engine::Animation>()->CurrentClip(), "");
}

// The player with his leap, a path of two legs ending at (0, 0, 6), and a director whose enemy does or does
// not see him.
Json LeapScene() {
    // The player starts at the origin, so the two straight legs measure about 3.16 m each, 6.3 m
    // in all. At 2 m/s that would take some 3.2 s, yet the test below finds the leap over at 2.1
    // s: speed is here the leap's duration in seconds.
    return Json::array(
        {{{"name", "Director"}, {"components", {{{"type", "WatchingDirector"}}}}},
         {{"name", "Window"},
          {"components",
           {{{"type", "TweenPath"},
             {"fields", {{"pathName", "Window"}, {"nodes", {{0, 1, 3}, {0, 0, 6}}}}}}}}},
         {{"name", "Player"}, {"components", {{{"type", "TwinFuny"}, {"fields", {{"speed", 2}}}}}}}});
}

struct LeapCase {
    const char* name;
    bool seen;  // an enemy has the player in sight as he leaps
};

class Leap : public SetPieces, public ::testing::WithParamInterface<LeapCase> {};

// The second start comes halfway through the 2 s leap. Had it begun the path anew, the leap would
// still be running at 2.1 s and the links would show a second hiding and a second sound.
TEST_P(Leap, TheBodyIsHiddenAlongThePathAndASecondStartIsIgnored) {
    const LeapCase& c = GetParam();
    Load(LeapScene());
    tw.Step();
    // The flag means that the player can hide, so it is the reverse of being seen. It is set
    // before the leap starts.
    Director().mePuedoEsconde = !c.seen;
    auto& leap = *tw->Find("Player")->GetComponent<TwinFuny>();
    leap.Paseando("Window");
    tw.StepSeconds(1.f);
    leap.Paseando("Window");
    EXPECT_TRUE(leap.busy);
    EXPECT_EQ(links->Names(), (std::vector<std::string>{"HidePlayer(true)", "SoundSonido(JumpInside)"}));
    tw.StepSeconds(1.1f);
    EXPECT_FALSE(leap.busy);
    EXPECT_NEAR(glm::distance(tw->Find("Player")->Position(), engine::Vec3(0, 0, 6)), 0.f, 1e-3f);
    EXPECT_EQ(links->Count("HidePlayer(false)"), 1);
    // An assertion that ends the test, because the lines below index the first entry.
    ASSERT_EQ(Director().investigated.size(), c.seen ? 1u : 0u) << "only a watching enemy comes";
    if (c.seen) {
        // The enemy is sent to the landing point at the end of the path, not to where the leap
        // began.
        EXPECT_NEAR(glm::distance(Director().investigated[0], engine::Vec3(0, 0, 6)), 0.f, 1e-3f);
    }
    EXPECT_FALSE(leap.meSeguida);
}

// The generator gives each case its own name in the test list. GoogleTest takes only letters,
// digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Sight, Leap, ::testing::Values(LeapCase{"Unseen", false}, LeapCase{"Seen", true}),
                         [](const ::testing::TestParamInfo<LeapCase>& param) {
                             return std::string(param.param.name);
                         });

// The player is hidden before the path turns out to be missing, so the failure has to undo that
// itself: with no leap there is no landing to show him again. No step runs in between, so this all
// happens inside the call.
TEST_F(SetPieces, ALeapAlongAPathTheSceneLacksGivesThePlayerBackAtOnce) {
    Load(LeapScene());
    tw.Step();
    auto& leap = *tw->Find("Player")->GetComponent<TwinFuny>();
    leap.Paseando("Nowhere");
    EXPECT_FALSE(leap.busy);
    EXPECT_EQ(links->Names(), (std::vector<std::string>{"HidePlayer(true)", "HidePlayer(false)"}));
    EXPECT_TRUE(tw.log().Contains("TwinFuny: no leap along 'Nowhere'"));
}

// A base over a floor with two kinematic pieces beside it, a resting effect and a decoration.
Json BaseScene() {
    // Kinematic bodies hold still in the air until something frees them, so any speed found later
    // comes from the burst. The sign of x puts a piece to the left or right of the base.
    auto piece = [](const char* name, float x) {
        return Json{{"name", name},
                    {"position", {x, 0.5, 0}},
                    {"components",
                     {{{"type", "BoxCollider"}, {"fields", {{"size", {0.2, 0.2, 0.2}}}}},
                      {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"mass", 1}}}}}}};
    };
    // Base has no position of its own and so stands at the origin, midway between the pieces. The
    // floor's top is at y 0: its centre lies at -0.1 and it is 0.2 thick.
    return Json::array({{{"name", "Floor"},
                         {"position", {0, -0.1, 0}},
                         {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {20, 0.2, 20}}}}}}}},
                        piece("Left", -0.5f),
                        piece("Right", 0.5f),
                        {{"name", "Glow"}, {"components", {{{"type", "ParticleSystem"}}}}},
                        {{"name", "Cap"}},
                        {{"name", "Base"},
                         {"components",
                          {{{"type", "RompeBase"},
                            {"fields",
                             {{"m_Rigidbody", {"/Left", "/Right"}},
                              {"partisOff", {"/Glow"}},
                              {"piezasOff", {"/Cap"}}}}}}}}});
}

// Follows the burst from the first frames, when the pieces fly and the effect and the cap are
// switched off, to about 15 s, when the pieces vanish.
TEST_F(SetPieces, TheBaseBurstsItsPiecesApartStopsItsEffectsAndThePiecesVanishLater) {
    Load(BaseScene());
    tw.Step();
    tw->Find("Base")->GetComponent<RompeBase>()->Rompiendo();
    // Kept short so that the speeds are read while they still show the blast, before falling and
    // landing change them.
    tw.StepSeconds(0.05f);
    // The blast's centre lies 3 m down for the direction: the pieces fly up and away from the base.
    for (const char* piece : {"Left", "Right"}) {
        SCOPED_TRACE(piece);
        const engine::Vec3 v = tw->Find(piece)->GetComponent<engine::Rigidbody>()->velocity;
        EXPECT_GT(v.y, 0.1f);
        // The product is positive only when speed and position share a sign, so one line serves
        // both sides: for Left, at about -0.5, a speed of -1 gives 0.5.
        EXPECT_GT(v.x * tw->Find(piece)->Position().x, 0.f);
    }
    EXPECT_FALSE(tw->Find("Cap")->activeSelf());
    EXPECT_FALSE(tw->Find("Glow")->GetComponent<engine::ParticleSystem>()->isEmitting());
    // The two waits bracket the vanishing: the pieces are still there at 14.55 s and gone at 15.15
    // s.
    tw.StepSeconds(14.5f);
    EXPECT_TRUE(tw->Find("Left")->activeSelf());
    tw.StepSeconds(0.6f);
    EXPECT_FALSE(tw->Find("Left")->activeSelf());
    EXPECT_FALSE(tw->Find("Right")->activeSelf());
}

// A character at the origin facing +Z, its head at 1.6 m; the target off to its right.
Json HeadScene(bool withHead) {
    // LookAt has to stay second in the component list, because its head is filled in below by
    // index 1. Without the head the same character serves the failure test.
    Json character = {{"name", "Character"},
                      {"components",
                       {{{"type", "Animator"}, {"fields", {{"controller", "scares/CornerFigureAnimator"}}}},
                        {{"type", "LookAt"}}}},
                      {"children", {{{"name", "Head"}, {"id", "head"}, {"position", {0, 1.6, 0}}}}}};
    if (withHead) character["components"][1]["fields"] = {{"head", "head"}};
    return Json::array({character});
}

// The point looked at swings round the head at a limited rate while the weight fades in; both are
// then handed to the animator.
TEST_F(SetPieces, TheHeadTurnsTowardItsTargetAtItsRateAtHeadHeightAndItsWeightFades) {
    Load(HeadScene(true));
    tw.Step();
    auto& look = *tw->Find("Character")->GetComponent<LookAt>();
    // With no target given yet, the point lies 1 m straight ahead of the head, so the turn below
    // starts from +Z.
    EXPECT_NEAR(glm::distance(look.lookAtPosition, engine::Vec3(0, 1.6, 1)), 0.f, 1e-4f) << "ahead at first";
    look.lookAtTargetPosition = {2.f, 0.f, 0.f};  // a quarter turn to the right, on the floor
    tw.StepSeconds(0.1f);
    const engine::Vec3 dir = look.lookAtPosition - engine::Vec3(0, 1.6, 0);
    EXPECT_NEAR(dir.y, 0.f, 1e-4f) << "at head height";
    // An angle in degrees. At a full turn a second, 0.1 s allows 36 degrees; the limits of 20 and
    // 60 leave room for the frame step.
    const float turned = engine::math::Angle(engine::Vec3(0, 0, 1), dir);
    EXPECT_GT(turned, 20.f);
    EXPECT_LT(turned, 60.f) << "a full turn a second at most";
    // Half the weight after 0.1 s means a full fade takes about 0.2 s, so the 0.3 s waits that
    // follow are enough to reach 1 and later 0.
    EXPECT_NEAR(look.lookAtWeight, 0.5f, 0.1f);
    // At 0.4 s in all the turn could cover 144 degrees, more than the 90 needed, so the point must
    // now be on the target, raised from the floor to head height.
    tw.StepSeconds(0.3f);
    EXPECT_NEAR(glm::distance(look.lookAtPosition, engine::Vec3(2, 1.6, 0)), 0.f, 1e-3f);
    const auto& animator = *tw->Find("Character")->GetComponent<engine::Animator>();
    EXPECT_FLOAT_EQ(animator.lookAtWeights().weight, 1.f);
    EXPECT_NEAR(glm::distance(animator.LookAtPosition(), engine::Vec3(2, 1.6, 0)), 0.f, 1e-3f);

    look.looking = false;
    tw.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(look.lookAtWeight, 0.f);
}

// The missing head is found during start-up: after a single step the component is already off.
TEST_F(SetPieces, AHeadlessLookAtSaysSoAndSwitchesItselfOff) {
    Load(HeadScene(false));
    tw.Step();
    EXPECT_FALSE(tw->Find("Character")->GetComponent<LookAt>()->enabled());
    EXPECT_TRUE(tw.log().Contains("No head transform - LookAt disabled"));
}

// A box with its trigger volume and particles, told to a terminal; something on `layer` walks into it.
Json BoxScene(int layer, bool withTerminal) {
    // CheckCyborg must stay third in the component list, since the terminal is filled in below by
    // index 2. The renderer and collider it is given are the box's own. Bits starts inactive, so
    // its being active later is the sign of a smash.
    Json box = {{"name", "Box"},
                {"id", "box"},
                {"components",
                 {{{"type", "Renderer"}},
                  {{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {1, 1, 1}}}}},
                  {{"type", "CheckCyborg"},
                   {"fields", {{"particulas", "/Box/Bits"}, {"meshRend", "box"}, {"boxCol", "box"}}}}}},
                {"children", {{{"name", "Bits"}, {"active", false}}}}};
    if (withTerminal) box["components"][2]["fields"]["mpuzz"] = "/Terminal";
    // The terminal is in the scene even when the box is not linked to it, so its counter can be
    // read in every case. The walker starts 3 m off, well outside the box's half metre.
    return Json::array(
        {{{"name", "Sound"}, {"components", {{{"type", "SoundManager"}}}}},
         {{"name", "Terminal"}, {"components", {{{"type", "PuzzleMaquinas"}}}}},
         box,
         {{"name", "Walker"},
          {"layer", layer},
          {"position", {0, 0, 3}},
          {"components",
           {{{"type", "CapsuleCollider"}},
            {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}}}}}});
}

// rewards is the terminal's boxOpen count afterwards. It differs from smashed where an enemy
// breaks a box that is linked to no terminal.
struct SmashCase {
    const char* name;
    int layer;
    bool withTerminal;
    bool smashed;
    int rewards;
};

class Smash : public SetPieces, public ::testing::WithParamInterface<SmashCase> {};

// The same four checks hold for every case: particles on, renderer off, terminal told, and a log
// line only where a smashed box has nobody to tell.
TEST_P(Smash, OnlyAnEnemyWalkingIntoTheBoxSmashesItAndTheTerminalIsToldWhenThereIsOne) {
    const SmashCase& c = GetParam();
    Load(BoxScene(c.layer, c.withTerminal));
    tw.Step();
    // Puts the walker in the middle of the trigger in one move; the steps that follow let the
    // contact be noticed.
    tw->Find("Walker")->SetPosition({0.f, 0.f, 0.f});
    tw.StepSeconds(0.1f);
    EXPECT_EQ(tw->Find("Box/Bits")->activeSelf(), c.smashed);
    EXPECT_EQ(tw->Find("Box")->GetComponent<engine::Renderer>()->enabled(), !c.smashed);
    EXPECT_EQ(tw->Find("Terminal")->GetComponent<PuzzleMaquinas>()->boxOpen, c.rewards);
    EXPECT_EQ(tw.log().Contains("CheckCyborg: 'Box' has no PuzzleMaquinas"), c.smashed && !c.withTerminal);
}

// Layer 13 is the one that counts as an enemy. The last case has a terminal but the wrong layer,
// so nothing may happen.
INSTANTIATE_TEST_SUITE_P(Table, Smash,
                         ::testing::Values(SmashCase{"Enemy", 13, true, true, 1},
                                           SmashCase{"EnemyNoTerminal", 13, false, true, 0},
                                           SmashCase{"NotAnEnemy", 0, true, false, 0}),
                         [](const ::testing::TestParamInfo<SmashCase>& param) {
                             return std::string(param.param.name);
                         });

// The watch measures at intervals and remembers in usado that it has fired. The enemy is moved
// from 5 m to 0.5 m and then to 9 m to test waiting, firing and being switched off.
TEST_F(SetPieces, TheWatchTellsTheDirectorOnceWhenTheEnemyComesWithinAMetreAndStopsWhenDisabled) {
    Load(Json::array(
        {{{"name", "Director"}, {"components", {{{"type", "WatchingDirector"}}}}},
         {{"name", "Enemy"}, {"id", "enemy"}, {"position", {0, 0, 5}}},
         {{"name", "Watch"}, {"components", {{{"type", "ActivaSusto"}, {"fields", {{"Vesk", "enemy"}}}}}}}}));
    tw.Step();
    auto& watch = *tw->Find("Watch")->GetComponent<ActivaSusto>();
    // Started twice on purpose: the director must still hear of the approach just once.
    watch.Repiteme();
    watch.Repiteme();
    tw.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(watch.distance, 5.f);
    tw->Find("Enemy")->SetPosition({0.f, 0.f, 0.5f});
    // Time for repeated checks with the enemy still at 0.5 m, so a watch that did not remember
    // firing would add further entries.
    tw.StepSeconds(3.f);
    EXPECT_EQ(Director().specials, std::vector<int>{1});
    EXPECT_TRUE(watch.usado);

    watch.SetEnabled(false);
    tw->Find("Enemy")->SetPosition({0.f, 0.f, 9.f});
    tw.StepSeconds(2.f);
    // The last measured value stays: 0.5 although the enemy now stands at 9 m, which shows that no
    // check ran.
    EXPECT_FLOAT_EQ(watch.distance, 0.5f) << "no checks while disabled";
}

}  // namespace
}  // namespace umbravox::testing
