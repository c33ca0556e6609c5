// Trigger volumes that fire event lists and arm or disarm each other, on the real physics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/OrvEventTrigger.h"
#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider.h"
#include "tests/core/CoreFixture.h"

namespace umbravox {
namespace {

// Separate from testing::Journal(): it holds just what the scene's event lists send to
// TriggerProbe.
std::vector<std::string> journal;

class TriggerProbe : public engine::Component {
  public:
    void Note(std::string what) { journal.push_back(std::move(what)); }
};

// Builds a row of two triggers on the x axis and a player to move between them. Their event lists
// call TriggerProbe's Note by name, so the journal shows which lists fired and in what order.
class EventTriggerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::DeclareGameTypes();
        // SetUp runs once per test, but the initializer of a static local runs once per process,
        // so the probe type is declared a single time.
        static bool declared = [] {
            engine::DeclareComponent<TriggerProbe>("TriggerProbe").Op("Note", &TriggerProbe::Note);
            return true;
        }();
        (void)declared;
        // Must come before the load and the first step, because the corridor arms itself at start
        // and that note is the first entry the tests expect.
        journal.clear();
        // The corridor starts armed and the room does not. The null in the arm list checks that an
        // empty entry is skipped. Neither trigger lists a collider, so the volume has to come from
        // the trigger itself. The walker is kinematic and without gravity, so it stays wherever
        // SetPosition puts it.
        tw.LoadSceneText(R"({"objects": [
          {"name": "Probe", "components": [{"type": "TriggerProbe"}]},
          {"name": "Corridor", "position": [0, 0, 0], "components": [{"type": "OrvEventTrigger", "fields": {
            "armOnStart": true, "triggersToArmOnActivation": ["/Room", null],
            "ArmEvent": [{"target": "/Probe", "component": "TriggerProbe", "op": "Note", "arg": "corridor armed"}],
            "DisarmEvent": [{"target": "/Probe", "component": "TriggerProbe", "op": "Note", "arg": "corridor disarmed"}],
            "ActivationEvent": [{"target": "/Probe", "component": "TriggerProbe", "op": "Note", "arg": "corridor!"}]}}]},
          {"name": "Room", "position": [10, 0, 0], "components": [{"type": "OrvEventTrigger", "fields": {
            "disarmOnActivation": false,
            "ArmEvent": [{"target": "/Probe", "component": "TriggerProbe", "op": "Note", "arg": "room armed"}],
            "ActivationEvent": [{"target": "/Probe", "component": "TriggerProbe", "op": "Note", "arg": "room!"}],
            "ExitEvent": [{"target": "/Probe", "component": "TriggerProbe", "op": "Note", "arg": "room left"}]}}]},
          {"name": "Walker", "tag": "Player", "position": [-5, 0, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}},
            {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}}]}
        ]})");
        tw.Step();
    }
    void WalkTo(float x) {
        // This is a jump, not a sweep: going from -5 to 10 does not touch the corridor at 0.
        tw->Find("Walker")->SetPosition({x, 0.f, 0.f});
        tw.Step(3);  // a fixed step or two: contacts are raised after the physics step
    }
    OrvEventTrigger& Trigger(const char* name) { return *tw->Find(name)->GetComponent<OrvEventTrigger>(); }

    testing::CoreWorld tw;
};

TEST_F(EventTriggerTest, AChainFiresInOrderAndAnUnarmedTriggerIgnoresThePlayer) {
    EXPECT_EQ(journal, (std::vector<std::string>{"corridor armed"}));
    EXPECT_TRUE(Trigger("Corridor").myCollider->isTrigger) << "the volume was made a trigger";

    WalkTo(10.f);  // the room is not armed yet
    WalkTo(-5.f);
    // Still the start-up entry alone: the armed corridor was jumped over, and the room was entered
    // and left while unarmed.
    EXPECT_EQ(journal.size(), 1u);
    WalkTo(0.f);
    // Activation first arms the listed triggers, then fires its own event, then disarms itself.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"corridor armed", "room armed", "corridor!", "corridor disarmed"}));
    EXPECT_TRUE(Trigger("Corridor").tripped);
    EXPECT_FALSE(Trigger("Corridor").armed);

    journal.clear();
    WalkTo(-5.f);
    WalkTo(0.f);
    EXPECT_TRUE(journal.empty()) << "a disarmed trigger stays quiet";
    // The chain armed the room earlier, so this entry counts. With disarmOnActivation false, the
    // room is still armed when the player leaves and its exit event fires too.
    WalkTo(10.f);
    WalkTo(20.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"room!", "room left"}));
    EXPECT_TRUE(Trigger("Room").armed) << "it keeps itself armed";
    Trigger("Room").resetTrigger();
    EXPECT_FALSE(Trigger("Room").tripped);
}

TEST_F(EventTriggerTest, ArmingWhileThePlayerIsInsideWaitsForTheNextEntry) {
    Trigger("Room").disarmTheTrigger();
    WalkTo(10.f);
    journal.clear();
    // The player already stands in the room, so arming notes "room armed" and no activation
    // follows, even after three more steps.
    Trigger("Room").armTheTrigger();
    tw.Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"room armed"}));
    WalkTo(20.f);
    // Leaving fires the exit event although this stay had no activation; being armed is enough.
    EXPECT_EQ(journal.back(), "room left");
    WalkTo(10.f);
    EXPECT_EQ(journal.back(), "room!");
}

TEST_F(EventTriggerTest, ATriggerInBothListsEndsDisarmedWithBothEventsFired) {
    // The arm list is worked through before the disarm list, so a trigger in both ends disarmed.
    Trigger("Corridor").triggersToDisarmOnActivation.push_back(&Trigger("Room"));
    Trigger("Room").DisarmEvent = Trigger("Corridor").DisarmEvent;  // notes "corridor disarmed"
    journal.clear();
    WalkTo(0.f);
    // The first "corridor disarmed" comes from the room through the borrowed event, the second
    // from the corridor disarming itself after its activation.
    EXPECT_EQ(journal, (std::vector<std::string>{"room armed", "corridor disarmed", "corridor!",
                                                 "corridor disarmed"}));
    EXPECT_FALSE(Trigger("Room").armed);
}

TEST_F(EventTriggerTest, ATriggerThatArmsItselfOnActivationStillEndsDisarmed) {
    // The list is replaced, so the room is out of the chain. The corridor arms itself again while
    // already armed, which still fires its arm event, and its own disarming comes last and wins.
    Trigger("Corridor").triggersToArmOnActivation = {&Trigger("Corridor")};
    journal.clear();
    WalkTo(0.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"corridor armed", "corridor!", "corridor disarmed"}));
    EXPECT_FALSE(Trigger("Corridor").armed);
}

}  // namespace
}  // namespace umbravox
