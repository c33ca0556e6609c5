// The dock life cycle: docking, the transition, undocking by the close button, and its guards.

#include "interaction/InteractableDockScript.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

using DockState = ControlPlayer::ePlayerDockingState;

// Drives a dock through the manager as the player would, and counts the dock's four events with
// recorders. A press starts a transition at once, but what belongs to its end is only true after
// FinishTransition has stepped it through, so the tests check both moments separately.
class DockTest : public InteractionFixture {
  public:
    struct Events {
        Recorder* started;
        Recorder* finished;
        Recorder* leaving;
        Recorder* left;
    };

    // Call it before docking starts, or the Started hit is missed. The counts are read through the
    // returned pointers, and the locker test, which calls this twice in one world, expects each
    // set to start from zero.
    Events Watch(InteractableDockScript& dock) {
        Events e{&MakeRecorder("Started"), &MakeRecorder("Finished"), &MakeRecorder("Leaving"),
                 &MakeRecorder("Left")};
        Wire(dock.DockStartedEvent, *e.started);
        Wire(dock.DockFinishedEvent, *e.finished);
        Wire(dock.UnDockStartedEvent, *e.leaving);
        Wire(dock.UnDockFinishedEvent, *e.left);
        return e;
    }
    // The step between aiming and pressing lets the view ray focus the dock, since Interact acts
    // on what is focused. No step follows the press here, so callers see the transition just
    // begun.
    void EnterByInteract(InteractableDockScript& dock) {
        AimAt(dock.object());
        Step();
        Press("Interact");
    }
    // Steps until the manager sees the transition end (at most `seconds`).
    void FinishTransition(float seconds = 4.f) {
        // Takes no step when no transition is running. The time limit keeps a transition that
        // never ends from hanging the test: the loop gives up after 4 s and the checks that follow
        // fail instead.
        for (float t = 0.f; t < seconds && manager->dockingInProgress; t += tw.frameTime)
            Step();
    }
    static bool CollidersOn(const InteractableDockScript& dock) {
        return dock.object().GetComponent<engine::Collider>()->enabled();
    }
};

TEST_F(DockTest, DockingRunsItsTransitionThenCompletes) {
    auto& chair = MakeDock("Chair", {0.f, 0.8f, 1.3f});
    chair.dockHintText = "Sit";
    chair.unDockHintText = "Stand up";
    Events e = Watch(chair);
    EnterByInteract(chair);

    // All of this holds as soon as the press is handled: the dock is current and occupied, its
    // collider is off and Started has been raised, while Finished waits for the end.
    EXPECT_EQ(manager->currentDock.TryGet(), &chair.object());
    EXPECT_TRUE(manager->dockingInProgress);
    EXPECT_TRUE(chair.isOccupied());
    EXPECT_FALSE(CollidersOn(chair));
    EXPECT_EQ(e.started->hits, 1);
    EXPECT_EQ(e.finished->hits, 0);
    EXPECT_TRUE(camRig->docked);
    // During the glide the player cannot turn the view and the camera only follows.
    EXPECT_FALSE(camRig->canLook);
    EXPECT_TRUE(camRig->soloFollow);
    EXPECT_TRUE(manager->GetHUDData().dockTransitionHappeningRightNow);

    FinishTransition();
    EXPECT_FALSE(manager->dockingInProgress);
    EXPECT_EQ(controller->currentDockingState, DockState::IDLE);
    EXPECT_EQ(e.finished->hits, 1);
    // Both hints come from the dock's own texts and are reported once the player is docked and no
    // transition is running.
    const OrvHUDData& d = manager->GetHUDData();
    EXPECT_TRUE(d.dockedRightNow);
    EXPECT_FALSE(d.dockTransitionHappeningRightNow);
    EXPECT_EQ(d.currentDockHint, "Sit");
    EXPECT_EQ(d.currentUndockHint, "Stand up");
}

TEST_F(DockTest, TheCloseButtonUndocksAndTheDockIsClearedAtTheEnd) {
    auto& chair = MakeDock("Chair", {0.f, 0.8f, 1.3f});
    Events e = Watch(chair);
    EnterByInteract(chair);
    FinishTransition();

    // Undocking gives things back in two stages. The dock is free and its collider on again as
    // soon as it starts, but it stays the current dock until the transition ends.
    Press("Close");
    EXPECT_TRUE(tw.log().Contains("Prevenir esto"));
    EXPECT_TRUE(manager->dockingInProgress);
    EXPECT_EQ(e.leaving->hits, 1);
    EXPECT_FALSE(chair.isOccupied());
    EXPECT_TRUE(CollidersOn(chair));
    EXPECT_EQ(manager->currentDock.TryGet(), &chair.object()) << "cleared only when the transition ends";

    FinishTransition();
    EXPECT_EQ(manager->currentDock.TryGet(), nullptr);
    EXPECT_EQ(e.left->hits, 1);
    EXPECT_FALSE(controller->playerDocked);
    EXPECT_FALSE(manager->GetHUDData().dockedRightNow);
}

TEST_F(DockTest, ABusyScriptedDockIgnoresTheCloseButton) {
    auto& chair = MakeDock("Chair", {0.f, 0.8f, 1.3f});
    EnterByInteract(chair);
    FinishTransition();
    // The player sits in a finished dock here, so the busy flag alone is what makes the press do
    // nothing. Without it the same press starts an undocking, as in the previous test.
    manager->busyDocking = true;
    Press("Close");
    EXPECT_FALSE(manager->dockingInProgress);
    EXPECT_EQ(manager->currentDock.TryGet(), &chair.object());
}

TEST_F(DockTest, TheMenuAndInteractWaitWhileATransitionRuns) {
    auto& chair = MakeDock("Chair", {0.f, 0.8f, 1.3f});
    EnterByInteract(chair);
    // Without a running transition the checks below would say nothing about waiting, so the test
    // stops here if docking did not start.
    ASSERT_TRUE(manager->dockingInProgress);
    Press("Menu");
    EXPECT_EQ(manager->currentInteractionState, InteractionManagerScript::eInteractionState::FREE);
    EXPECT_TRUE(menu->calls.empty());
}

TEST_F(DockTest, DockingElsewhereWhileDockedLeavesTheCurrentDockFirst) {
    auto& chair = MakeDock("Chair", {0.f, 0.8f, 1.3f});
    auto& bed = MakeDock("Bed", {0.6f, 1.5f, 1.1f});
    Events chairEvents = Watch(chair);
    EnterByInteract(chair);
    FinishTransition();

    // The chair is still the current dock while the bed is aimed at and used.
    AimAt(bed.object());
    Step();
    Press("Interact");
    EXPECT_TRUE(tw.log().Contains("no podemos seguir saltandoChair"));
    // A single press does both halves: the chair raises its leaving event and is freed, and the
    // bed is taken as the current dock, all before any transition has been stepped to its end.
    EXPECT_EQ(chairEvents.leaving->hits, 1);
    EXPECT_FALSE(chair.isOccupied());
    EXPECT_TRUE(bed.isOccupied());
    EXPECT_EQ(manager->currentDock.TryGet(), &bed.object());
}

TEST_F(DockTest, LevantateUndocksAndDoesNothingWhenNotDocked) {
    auto& chair = MakeDock("Chair", {0.f, 0.8f, 1.3f});
    // With no current dock there is nothing to leave, so no transition may begin.
    manager->Levantate();
    EXPECT_FALSE(manager->dockingInProgress);

    // Docks directly, without the aim, focus and press that EnterByInteract needs.
    manager->DockForced(&chair);
    FinishTransition();
    manager->Levantate();
    EXPECT_EQ(manager->currentDockActionType, DockState::UNDOCKING);
    FinishTransition();
    EXPECT_EQ(manager->currentDock.TryGet(), nullptr);
    // Once out, the player's rig no longer hangs from any parent, so it cannot be moved along with
    // the dock.
    EXPECT_EQ(rig->parent(), nullptr);
}

// An enemy pulls him out and the capture freezes him at once, in the dock or still gliding into it: he must
// not stay in the dock through the capture.
TEST_F(DockTest, APlayerFrozenWhileBeingPulledOutIsOutAtOnceWhereHeWentIn) {
    // Both passes expect the same result. The first is pulled out of a finished dock, the second
    // while the docking glide is still running.
    for (const bool settled : {true, false}) {
        SCOPED_TRACE(settled ? "docked" : "still gliding in");
        auto& locker = MakeDock("Locker", {0.f, 0.8f, 1.3f});
        Events e = Watch(locker);
        ControlPlayer& ctrl = *manager->mCtrlPlayer;
        EnterByInteract(locker);
        const engine::Vec3 entry = ctrl.previousWorldPosition;  // where he stood when he went in
        // Keeps the distance check below meaningful: the entry point is more than 0.5 m from the
        // dock, so ending within 1 mm of it cannot happen by staying inside.
        ASSERT_GT(glm::distance(entry, locker.myDockTransform->Position()), 0.5f);
        if (settled) FinishTransition();
        // No step comes between these two calls, so the undocking has only just begun when the
        // cutscene freezes the player. BeginCutscene has to complete it on the spot.
        manager->Levantate();
        manager->BeginCutscene(false);

        EXPECT_FALSE(ctrl.playerDocked);
        EXPECT_EQ(ctrl.currentDockingState, DockState::IDLE);
        EXPECT_LT(glm::distance(ctrl.object().Position(), entry), 1e-3f);
        EXPECT_FALSE(locker.isOccupied());
        EXPECT_EQ(manager->currentDock.TryGet(), nullptr);
        EXPECT_FALSE(manager->dockingInProgress);
        EXPECT_EQ(e.left->hits, 1) << "the dock's release lists ran";
        // Ends the freeze and removes the locker, so that the second pass starts with a free
        // player and only its own locker in the room.
        manager->EndCutscene(false);
        tw->Destroy(&locker.object());
        Step();
    }
}

TEST_F(DockTest, AnOccupiedDockIsNotHighlighted) {
    auto& bench = MakeDock("Bench", {0.f, 1.5f, 1.2f});
    // Set by hand, with nobody docked. The ray still focuses the bench, so focus and the
    // discovered mark are separate decisions.
    bench.occupied = true;
    AimAt(bench.object());
    Step();
    ASSERT_EQ(Focus(), &bench.object());
    EXPECT_FALSE(bench.hasBeenDiscovered);
    // The aim does not change, so freeing the bench is enough for the next frame to mark it.
    bench.occupied = false;
    Step();
    EXPECT_TRUE(bench.hasBeenDiscovered);
}

}  // namespace
}  // namespace umbravox::testing
