// Doors, drawers, cabinets and hiding places over the small interaction room: which way a door swings, how
// its front-end opens and closes it, that requests during a swing are dropped, that a drawer's automatic
// return is a real close, that an enemy-opened door closes once its tracked characters have left and stops
// blinking, and that the hiding place's look does nothing without a dock.

#include <algorithm>
#include <string>

#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "interaction/AbreDoor.h"
#include "interaction/CheckDoor.h"
#include "interaction/Escondite.h"
#include "interaction/Orvdoor.h"
#include "interaction/Puerta.h"
#include "interaction/PuertaArmario.h"
#include "interaction/TomaCajon.h"
#include "platform/animation/AnimationModule.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/OcclusionPortal.h"
#include "platform/render/Renderer.h"
#include "player/CamController.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

// Builds doors and enemies for the tests below. Objects are created inactive, given their
// components and fields, and only then activated, so that each component starts with its final
// settings.
class Furniture : public InteractionFixture {
  protected:
    // A door at `at` facing +Z, with its front-end; a director whose boss stands at `boss` when given.
    Orvdoor& MakeDoor(engine::Vec3 at, bool lateral = false,
                      GenericEvent::eEventFireType type = GenericEvent::eEventFireType::EVERYTIME,
                      bool withPortal = false) {
        engine::Object& door = world().CreateObject("Door");
        door.SetActive(false);
        door.SetPosition(at);
        door.AddComponent<engine::BoxCollider>();
        if (withPortal) door.AddComponent<engine::OcclusionPortal>();
        auto* swing = door.AddComponent<AbreDoor>();
        // Kept in step with the portal component added just above, so the swing looks for a portal
        // only when there is one.
        swing->havePortal = withPortal;
        swing->lateral = lateral;
        swing->abrePuerta = "doorOpen";
        swing->cierraDoor = "doorClose";
        auto* front = door.AddComponent<Orvdoor>();
        front->myEventType = type;
        // Hits() later finds this recorder by its name, so a test that makes a second door must
        // first destroy the old recorder.
        Wire(front->ActivationEvent, MakeRecorder("Opened"));
        door.SetActive(true);
        // Lets the swing and its front-end start before a test activates the door.
        StepSeconds(0.3f);
        return *front;
    }
    // Call it before MakeDoor, as DoorSide does, so the director and its boss exist when the door
    // starts.
    void MakeBoss(engine::Vec3 at) {
        engine::Object& enemy = world().CreateObject("Girl");
        enemy.SetActive(false);  // never runs: only its position counts
        enemy.SetPosition(at);
        auto* boss = enemy.AddComponent<StateController>();
        engine::Object& director = world().CreateObject("AIDirector");
        director.SetActive(false);
        director.AddComponent<GestorIA>()->bossController = boss;
        // Activated only after its boss is set, so the director starts with it known.
        director.SetActive(true);
        Step();
    }
    // Maps the angle to the signed range, so a door turned to 270 degrees reads as -90 and the way
    // it swung shows in the sign.
    static float Yaw(const engine::Object& o) {
        return engine::math::SignedAngle180(engine::math::EulerAngles(o.localRotation()).y);
    }
    // The recorder must exist, since the result of the search is used unchecked.
    int Hits(const char* recorder) { return world().Find(recorder)->GetComponent<Recorder>()->hits; }
};

// The boss's position is given relative to the door, which stands at z = 6: a bossZ of -3 puts the
// boss at z = 3, behind it. It is ignored when withBoss is false.
struct SideCase {
    const char* name;
    bool withBoss;
    float bossZ;  // m, along the door's facing
    bool lateral;
    float yaw;  // degrees the door ends at
};

// Found by the test library when it prints a parameter, so a failure shows the case's name instead
// of raw bytes.
void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.name;
}

class DoorSide : public Furniture, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DoorSide, ADoorSwingsAwayFromTheMainEnemy) {
    const SideCase& c = GetParam();
    // Created before the door, so a warning is caught whether it comes as the door starts or as it
    // opens.
    engine::LogCapture log;
    if (c.withBoss) MakeBoss({0.f, 0.f, 6.f + c.bossZ});
    Orvdoor& door = MakeDoor({0.f, 1.f, 6.f}, c.lateral);
    door.activate();
    StepSeconds(0.3f);  // half-way: a half turn is told apart by the way it goes
    // Turns of 180 and -180 degrees end in the same pose, so only the middle of the swing tells
    // them apart: there they read about 90 and -90.
    EXPECT_NEAR(Yaw(door.object()), c.yaw / 2.f, 3.f);
    StepSeconds(0.7f);
    // Compares whole rotations, because at a half turn the signed yaw may come out as either 180
    // or -180.
    EXPECT_NEAR(engine::math::Angle(door.object().localRotation(),
                                    engine::math::AngleAxis(c.yaw, engine::math::Up())),
                0.f, 0.5f);
    // Checks both directions: the warning must appear without an enemy and must not appear with
    // one.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no main enemy"), !c.withBoss);
}

// Without an enemy the door turns to -90, the same way as with an enemy in front.
INSTANTIATE_TEST_SUITE_P(Table, DoorSide,
                         ::testing::Values(SideCase{"EnemyBehind", true, -3.f, false, 90.f},
                                           SideCase{"EnemyInFront", true, 3.f, false, -90.f},
                                           SideCase{"LateralEnemyBehind", true, -3.f, true, 180.f},
                                           SideCase{"LateralEnemyInFront", true, 3.f, true, -180.f},
                                           SideCase{"NoEnemyInTheLevel", false, 0.f, false, -90.f}),
                         [](const ::testing::TestParamInfo<SideCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(Furniture, TheFrontEndOpensThenClosesAndDropsARequestDuringTheSwing) {
    // The door must move alike for both fire types. Only the number of times the event list is
    // raised differs.
    for (const auto type : {GenericEvent::eEventFireType::EVERYTIME, GenericEvent::eEventFireType::ONCE}) {
        SCOPED_TRACE(FireTypeName(type));
        Orvdoor& door = MakeDoor({0.f, 1.f, 6.f}, false, type);
        // The front-end found its swing on its own while starting, as the test never links them.
        AbreDoor& swing = *door.mDoor;
        door.activate();
        StepSeconds(0.2f);
        door.activate();  // mid-swing: dropped
        EXPECT_TRUE(swing.ocupado);
        // The collider is off while the door moves and on again once it rests.
        EXPECT_FALSE(door.object().GetComponent<engine::BoxCollider>()->enabled());
        StepSeconds(3.f);  // swing, hold, and no automatic close for the player's door
        EXPECT_TRUE(swing.abierto);
        EXPECT_FALSE(swing.ocupado);
        EXPECT_EQ(door.interactionString, "close");
        EXPECT_TRUE(door.object().GetComponent<engine::BoxCollider>()->enabled());

        door.activate();
        StepSeconds(1.f);
        EXPECT_FALSE(swing.abierto);
        EXPECT_EQ(door.interactionString, "open");
        EXPECT_NEAR(Yaw(door.object()), 0.f, 0.01f);
        // ONCE raises its list the first time only; the door moves every time.
        EXPECT_EQ(Hits("Opened"), type == GenericEvent::eEventFireType::ONCE ? 1 : 3);
        // The next pass makes a door and a recorder with the same names, and Hits() searches by
        // name, so the old ones must be gone or their counts could be read instead.
        world().Destroy(&door.object());
        world().Destroy(world().Find("Opened"));
        Step();
    }
}

TEST_F(Furniture, ADoorsPortalIsShutWithTheDoorAndOpenFromItsFirstSwingUntilItIsShutAgain) {
    Orvdoor& door = MakeDoor({0.f, 1.f, 6.f}, false, GenericEvent::eEventFireType::EVERYTIME, true);
    const auto& portal = *door.object().GetComponent<engine::OcclusionPortal>();
    EXPECT_FALSE(portal.open) << "shut at start";
    door.activate();
    EXPECT_TRUE(portal.open) << "open as the swing starts";
    // Long enough for the swing and the hold after it, so the portal is seen to stay open with a
    // door at rest.
    StepSeconds(3.f);
    EXPECT_TRUE(portal.open);
    door.activate();
    // About half-way shut. The portal closes only when the swing has ended, since what lies behind
    // the door is visible until then.
    StepSeconds(0.3f);
    EXPECT_TRUE(portal.open) << "still open while it swings shut";
    StepSeconds(0.7f);
    EXPECT_FALSE(portal.open);
}

TEST_F(Furniture, ADoorForALaterChapterOnlySaysSo) {
    Orvdoor& door = MakeDoor({0.f, 1.f, 6.f});
    // Cleared after the door has started, so the flag is read on each request and not just once at
    // the start.
    door.mDoor->esDoor = false;
    door.activate();
    StepSeconds(1.f);
    EXPECT_FALSE(door.mDoor->abierto);
    EXPECT_NEAR(Yaw(door.object()), 0.f, 0.01f);
}

class Drawer : public Furniture {
  protected:
    // The drawer rests at z = 3 and slides by -0.4, so it is fully out at z = 2.6. Nothing is
    // stepped here, because the drawer needs about a second to become ready and the tests check
    // presses on both sides of that moment.
    TomaCajon& MakeDrawer(bool automatic) {
        engine::Object& drawer = world().CreateObject("Drawer");
        drawer.SetActive(false);
        drawer.SetPosition({1.f, 1.f, 3.f});
        drawer.AddComponent<engine::BoxCollider>();
        drawer.AddComponent<OrvInteraccionActivar>();
        auto* slide = drawer.AddComponent<TomaCajon>();
        slide->destinoX = 0.f;
        slide->destinoY = 0.f;
        slide->destinoZ = -0.4f;
        slide->automatico = automatic;
        slide->seconWait = 1.f;
        // abreCajon holds the sound heard as the drawer closes and cierraCajon the one heard as it
        // opens. The counts in the automatic test depend on this.
        slide->abreCajon = "drawerShut";
        slide->cierraCajon = "drawerOut";
        drawer.SetActive(true);
        return *slide;
    }
    // Counts exact matches over everything played so far, so the number grows through a test and
    // is not reset between steps.
    int Played(const std::string& sound) {
        auto all = Sounds();
        return static_cast<int>(std::count(all.begin(), all.end(), sound));
    }
    std::string Label(TomaCajon& d) {
        return d.object().GetComponent<OrvInteraccionActivar>()->interactionString;
    }
};

TEST_F(Drawer, APressBeforeTheDrawerIsReadyIsIgnored) {
    TomaCajon& drawer = MakeDrawer(false);
    Step();
    // Comes one frame after activation, before the drawer is ready. The press is lost and not kept
    // for later, so half a second on it has not moved at all.
    drawer.AbreCajon();
    StepSeconds(0.5f);
    EXPECT_FALSE(drawer.ocupado);
    EXPECT_EQ(drawer.object().Position(), engine::Vec3(1.f, 1.f, 3.f));
    // About 1.1 s after activation. If the early press had disturbed the remembered closed
    // position, the drawer would not end at 3 - 0.4 = 2.6.
    StepSeconds(0.6f);  // ready now: the later press works from the right closed position
    drawer.AbreCajon();
    StepSeconds(0.7f);
    EXPECT_TRUE(drawer.abierto);
    EXPECT_NEAR(drawer.object().Position().z, 2.6f, 1e-4f);
}

TEST_F(Drawer, AnAutomaticDrawerClosesFullyAfterItsWaitAndRefusesPressesMeanwhile) {
    TomaCajon& drawer = MakeDrawer(true);
    // Past the moment when the drawer accepts presses, as in the previous test.
    StepSeconds(1.1f);
    EXPECT_EQ(Label(drawer), "open");
    drawer.AbreCajon();
    StepSeconds(0.7f);
    EXPECT_TRUE(drawer.abierto);
    EXPECT_EQ(Label(drawer), "close");
    drawer.AbreCajon();  // open and waiting: refused
    // Now about 1.2 s after the opening press, with the 1 s wait still running. The drawer counts
    // as busy through the wait, and the absent closing sound shows that the refused press did not
    // start an early return.
    StepSeconds(0.5f);
    EXPECT_TRUE(drawer.ocupado);
    EXPECT_EQ(Played("drawerShut"), 0);
    // The return must leave the same state as a close by hand: not open, not busy, label back to
    // \"open\", one closing sound and the drawer at its starting place.
    StepSeconds(1.3f);  // the wait runs out and it slides home
    EXPECT_FALSE(drawer.abierto);
    EXPECT_FALSE(drawer.ocupado);
    EXPECT_EQ(Label(drawer), "open");
    EXPECT_EQ(Played("drawerShut"), 1);
    EXPECT_NEAR(drawer.object().Position().z, 3.f, 1e-4f);
    // Proves that the automatic return released the drawer, as a busy one would refuse this press.
    drawer.AbreCajon();  // the next press opens it again
    StepSeconds(0.7f);
    EXPECT_TRUE(drawer.abierto);
    EXPECT_EQ(Played("drawerOut"), 2);
}

// A door opened by an enemy's animation trigger and closed by its own checks on the characters it
// tracks. The tests share the mesh to read the blink colour from it.
class EnemyDoor : public Furniture {
  protected:
    // The base goes first, because the animation module is installed into the world that it sets
    // up.
    void SetUp() override {
        Furniture::SetUp();
        engine::InstallAnimation(world());
    }
    // The door at the origin with a guard standing `guardGap` m from it; the player is where the fixture
    // put him, 8 m away.
    CheckDoor& MakeCheckDoor(float guardGap) {
        engine::Object& guardObject = world().CreateObject("Captain");
        guardObject.SetActive(false);
        guardObject.SetPosition({0.f, 0.f, guardGap});
        auto* guard = guardObject.AddComponent<StateController>();
        engine::Object& director = world().CreateObject("AIDirector");
        director.SetActive(false);
        // Set while the director is inactive, so the guard is known by the time the door collects
        // its characters.
        director.AddComponent<GestorIA>()->capiController = guard;
        director.SetActive(true);
        engine::Object& door = world().CreateObject("GuardDoor");
        door.SetActive(false);
        // The asset is requested by the controller's registered type, which is what makes the cast
        // from the general asset pointer valid. The type must be registered, since the search
        // result is dereferenced.
        door.AddComponent<engine::Animator>()->controller = static_cast<engine::AnimatorController*>(
            tw.data().LoadAsset("interaction/SwingDoor",
                                *engine::Registry::Instance().Find(typeid(engine::AnimatorController))));
        mesh = door.AddComponent<engine::Renderer>();
        // Set before activation, so this grey is the colour the door remembers as its original.
        mesh->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1.f});
        auto* check = door.AddComponent<CheckDoor>();
        check->_mesh = mesh;
        door.SetActive(true);
        // Lets the door collect the characters it tracks before the test uses it.
        StepSeconds(1.1f);
        return *check;
    }
    engine::Renderer* mesh = nullptr;
};

TEST_F(EnemyDoor, ItTracksThePlayerThenEachEnemyOnceEvenWhenEnabledAgain) {
    CheckDoor& door = MakeCheckDoor(0.5f);
    // Enabling the door again starts its collecting anew. The list must still hold two entries,
    // not four, with the player first, because the closing check depends on that order.
    door.SetEnabled(false);
    door.SetEnabled(true);
    StepSeconds(1.1f);
    ASSERT_EQ(door.npcs.size(), 2u);
    EXPECT_EQ(door.npcs[0].TryGet(), player);
    EXPECT_EQ(door.npcs[1]->name(), "Captain");
}

TEST_F(EnemyDoor, AFarPlayerFirstInLineClosesItAtTheFirstCheckEvenWithAGuardInTheDoorway) {
    CheckDoor& door = MakeCheckDoor(0.5f);
    auto* animator = door.object().GetComponent<engine::Animator>();
    animator->SetTrigger("Open");  // as the guard does
    door.NowCheckDoor();
    // Brackets the first check: the door is still open at 1.9 s and closed by 2.1 s. The guard
    // stands only 0.5 m away, yet the distant player, who is first in the list, decides it.
    StepSeconds(1.9f);
    EXPECT_EQ(animator->CurrentStateName(), "Opened");
    StepSeconds(0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
}

TEST_F(EnemyDoor, ANearPlayerKeepsItOpen) {
    // The roles are swapped from the previous test: the guard is far and the player stands about 1
    // m from the door.
    CheckDoor& door = MakeCheckDoor(5.f);
    player->SetPosition({0.f, 1.f, 1.f});
    auto* animator = door.object().GetComponent<engine::Animator>();
    animator->SetTrigger("Open");
    door.NowCheckDoor();
    // Well past the check at about 2 s that closed the door in the previous test.
    StepSeconds(4.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Opened");
}

TEST_F(EnemyDoor, ClosingStopsTheBlinkAndRestoresItsColour) {
    CheckDoor& door = MakeCheckDoor(0.5f);
    door.StartBlink();
    Step();
    // The blink begins with its dark colour, so a single frame is enough to see that it runs.
    EXPECT_EQ(mesh->GetColor("_Color"), door.blackMaterial);
    door.CloseDoor();
    // Leaves time for a blink that was still running to change the colour again.
    StepSeconds(2.f);
    EXPECT_EQ(mesh->GetColor("_Color"), door.originalMaterial);
    // Ties the remembered colour to the grey given to the mesh, so the check above cannot pass
    // with a colour picked up in mid-blink.
    EXPECT_EQ(door.originalMaterial, engine::Color(0.5f, 0.5f, 0.5f, 1.f));
}

TEST_F(Furniture, AnAnimatedDoorOnlyOpensWhenClosedAndOnlyClosesWhenOpen) {
    engine::Object& door = world().CreateObject("Leaf");
    door.SetActive(false);
    door.SetPosition({0.f, 1.f, 6.f});
    auto* leaf = door.AddComponent<Puerta>();
    leaf->duration = 0.5f;
    leaf->playerTransform = player;
    door.SetActive(true);
    Step();
    // Closing a closed door must do nothing. The wait is longer than the 0.5 s swing, so an
    // unwanted movement would have finished by the check.
    leaf->CierraSiAbierta();
    StepSeconds(0.6f);
    EXPECT_TRUE(leaf->isClosed);
    leaf->AbreSiCerrada();
    // The second request comes at 0.3 s of a 0.5 s swing and the third at 0.7 s, when the door is
    // open. A further 0.6 s would let a wrongly started second swing finish and show in the angle.
    StepSeconds(0.3f);
    leaf->AbreSiCerrada();  // mid-swing, and again once open: no second opening
    StepSeconds(0.4f);
    leaf->AbreSiCerrada();
    StepSeconds(0.6f);
    EXPECT_FALSE(leaf->isClosed);
    // The player stands behind it: it opened away from him.
    EXPECT_NEAR(engine::math::SignedAngle180(leaf->doorPivot->EulerAngles().y), -90.f, 0.5f);
    leaf->CierraSiAbierta();
    StepSeconds(0.6f);
    EXPECT_TRUE(leaf->isClosed);
    EXPECT_NEAR(engine::math::SignedAngle180(leaf->doorPivot->EulerAngles().y), 0.f, 0.5f);
}

TEST_F(Furniture, ACabinetDoorInsideATurnedParentTurnsFromWhereItIs) {
    engine::Object& wagon = world().CreateObject("Wagon");
    // Rolls the parent by 30 degrees about the axis the door turns on, so the door's angle in the
    // world is 30 while its angle in the parent is 0. A start angle read from the world would fail
    // the check below.
    wagon.SetEulerAngles({0.f, 0.f, 30.f});
    engine::Object& door = world().CreateObject("CabinetDoor", &wagon);
    door.SetActive(false);
    auto* cabinet = door.AddComponent<PuertaArmario>();
    cabinet->endRotation = 60.f;
    door.SetActive(true);
    Step();
    EXPECT_NEAR(cabinet->startRotation, 0.f, 0.01f);
    cabinet->Abrir();
    Step();
    // One frame in, it has barely moved from the closed pose in its parent.
    EXPECT_LT(engine::math::SignedAngle180(door.LocalEulerAngles().z), 5.f);
    StepSeconds(1.1f);
    // The end angle is measured in the parent too: 60 degrees there, whatever the wagon's own
    // tilt.
    EXPECT_NEAR(door.LocalEulerAngles().z, 60.f, 1.5f);
    EXPECT_EQ(door.layer(), PuertaArmario::kRestLayer);
    cabinet->Close();
    StepSeconds(1.1f);
    // A door just short of closed may read as nearly 360 degrees, so the angle is made signed
    // before comparing it with 0.
    EXPECT_NEAR(engine::math::SignedAngle180(door.LocalEulerAngles().z), 0.f, 1.5f);
}

TEST_F(Furniture, LookingAroundFromAHidingPlaceWithNoCurrentDockChangesNothing) {
    engine::Object& wardrobe = world().CreateObject("Wardrobe");
    auto* hide = wardrobe.AddComponent<Escondite>();
    // These are the values the camera has during a docking glide, view locked and following only.
    // Setting them first makes any change by the call visible.
    camRig->canLook = false;
    camRig->soloFollow = true;
    hide->PuedeMirar();
    EXPECT_FALSE(camRig->canLook);
    EXPECT_TRUE(camRig->soloFollow);
}

}  // namespace
}  // namespace umbravox::testing
