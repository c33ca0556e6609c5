// Trigger volumes: who raises events, who hears them, and how contacts end.

#include <functional>

#include "tests/platform/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class TriggerTest : public PhysicsFixture {
  protected:
    void SetUp() override {
        Object& volume = Make("Volume", Vec3(0.f, 1.f, 5.f));
        auto* box = volume.AddComponent<BoxCollider>();
        box->size = Vec3(2.f, 2.f, 2.f);
        box->isTrigger = true;
        volumeLog = volume.AddComponent<ContactLog>();
        Activate(volume);

        player = &Controller("Player", Vec3(0.f));
        player->object().SetTag("Player");
        playerLog = player->object().AddComponent<ContactLog>();
    }

    void Enter() {
        player->object().SetPosition(Vec3(0.f, 0.f, 5.f));
        tw.Step();
    }

    CharacterController* player = nullptr;
    ContactLog* volumeLog = nullptr;
    ContactLog* playerLog = nullptr;
};

TEST_F(TriggerTest, ACharacterWalkingThroughAVolumeEntersAndExitsOnBothSides) {
    tw.Step();
    EXPECT_TRUE(volumeLog->lines.empty());

    for (int i = 0; i < 40 && volumeLog->lines.empty(); ++i) {
        player->Move(Vec3(0.f, 0.f, 0.25f));
        tw.Step();
    }
    EXPECT_EQ(volumeLog->lines, Lines{"TriggerEnter:Player"});
    EXPECT_EQ(volumeLog->tags, Lines{"Player"});
    EXPECT_EQ(playerLog->lines, Lines{"TriggerEnter:Volume"});
    EXPECT_EQ(playerLog->tags, Lines{"Untagged"});

    tw.Step(3);
    EXPECT_EQ(volumeLog->stays, 3);

    for (int i = 0; i < 40 && volumeLog->lines.size() < 2; ++i) {
        player->Move(Vec3(0.f, 0.f, 0.25f));
        tw.Step();
    }
    EXPECT_EQ(volumeLog->lines, (Lines{"TriggerEnter:Player", "TriggerExit:Player"}));
    EXPECT_EQ(playerLog->lines, (Lines{"TriggerEnter:Volume", "TriggerExit:Volume"}));
    EXPECT_GT(player->object().Position().z, 6.f) << "a trigger never blocks";
}

TEST_F(TriggerTest, NeedsARigidBodyOrAControllerOnOneSide) {
    // A static solid box in the volume raises nothing; a kinematic body there does.
    Object& still = Box("Still", Vec3(0.f, 1.f, 5.f), Vec3(0.5f));
    still.AddComponent<ContactLog>();
    Object& carried = Make("Carried", Vec3(0.5f, 1.f, 5.f));
    carried.AddComponent<BoxCollider>()->size = Vec3(0.5f);
    carried.AddComponent<Rigidbody>()->isKinematic = true;
    Activate(carried);
    tw.Step();
    EXPECT_EQ(volumeLog->lines, Lines{"TriggerEnter:Carried"});
}

TEST_F(TriggerTest, DisablingOrDeactivatingEndsTheContactAtTheNextStep) {
    Enter();
    ASSERT_EQ(volumeLog->lines, Lines{"TriggerEnter:Player"});

    // The volume's collider is switched off: both sides hear the exit, the volume's other components too.
    Collider* volumeCollider = tw->Find("Volume")->GetComponent<Collider>();
    volumeCollider->SetEnabled(false);
    tw.Step();
    EXPECT_EQ(volumeLog->lines, (Lines{"TriggerEnter:Player", "TriggerExit:Player"}));
    EXPECT_EQ(playerLog->lines, (Lines{"TriggerEnter:Volume", "TriggerExit:Volume"}));

    // On again while the player is still inside: a fresh enter.
    volumeCollider->SetEnabled(true);
    tw.Step();
    EXPECT_EQ(volumeLog->lines.back(), "TriggerEnter:Player");

    // The player's object is deactivated: the volume hears the exit; the player's components are off.
    player->object().SetActive(false);
    tw.Step();
    EXPECT_EQ(volumeLog->lines.back(), "TriggerExit:Player");
    EXPECT_EQ(playerLog->lines.back(), "TriggerEnter:Volume");
}

TEST_F(TriggerTest, DestroyingEndsTheContactAtOnceWhileTheOtherSideCanStillLookAtIt) {
    Enter();
    std::string seenTag;
    struct TagReader : Component {
        std::string* out = nullptr;
        void OnTriggerExit(const TriggerContact& c) override { *out = c.other->tag(); }
    };
    tw->Find("Volume")->AddComponent<TagReader>()->out = &seenTag;

    tw->Destroy(&player->object());
    tw.Step();  // destruction happens at the end of this frame
    EXPECT_EQ(volumeLog->lines, (Lines{"TriggerEnter:Player", "TriggerExit:Player"}));
    EXPECT_EQ(seenTag, "Player");
    tw.Step(2);
    EXPECT_EQ(volumeLog->lines.size(), 2u) << "exactly one exit";
}

TEST_F(TriggerTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    struct Throws : Component {
        void OnTriggerEnter(const TriggerContact&) override {
            throw std::runtime_error("trap script failed");
        }
    };
    Object& trap = Make("Trap", Vec3(10.f, 1.f, 0.f));
    auto* box = trap.AddComponent<BoxCollider>();
    box->size = Vec3(2.f);
    box->isTrigger = true;
    trap.AddComponent<Throws>();  // ahead of the log: the failure must not keep the log from hearing
    auto* trapLog = trap.AddComponent<ContactLog>();
    Activate(trap);
    tw.ExpectError("trap script failed");

    player->object().SetPosition(Vec3(10.f, 0.f, 0.f));
    tw.Step();
    EXPECT_EQ(trapLog->lines, Lines{"TriggerEnter:Player"});
    EXPECT_EQ(playerLog->lines, Lines{"TriggerEnter:Trap"});
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "OnTriggerEnter"));
}

// A fixed step passes over static colliders whose objects did not move; whatever else changed on one since
// the last step must still reach the simulation by the next step.
TEST(StaticColliderStep, CatchesUpWithWhatChangedSinceTheLastStep) {
    struct Case {
        const char* name;
        Vec3 position;  // of the box, before the change
        bool trigger;   // the box's isTrigger before the change
        int layer;      // the box's layer before the change
        Vec3 size;      // the box's size before the change
        std::function<void(Object&, BoxCollider&)> change;
    };
    const Vec3 atOrb(0.f, 1.f, 0.f), aside(6.f, 1.f, 0.f);
    const Vec3 small(1.f), large(14.f);
    const Case cases[] = {
        {"moved onto the orb", aside, true, 0, small, [&](Object& o, BoxCollider&) { o.SetPosition(atOrb); }},
        {"grown to reach the orb", aside, true, 0, small, [&](Object&, BoxCollider& b) { b.size = large; }},
        {"made a trigger where the orb is", atOrb, false, 0, small,
         [](Object&, BoxCollider& b) { b.isTrigger = true; }},
        {"moved to a layer that meets the orb's", atOrb, true, 8, small,
         [](Object& o, BoxCollider&) { o.SetLayer(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        tw.frameTime = 0.02f;  // one fixed step per frame
        InstallPhysics(tw.world());
        tw->GetSystem<PhysicsSystem>()->SetLayersCollide(8, 0, false);

        Object& orb = tw->CreateObject("Orb");
        orb.SetActive(false);
        orb.SetPosition(atOrb);
        orb.AddComponent<SphereCollider>()->radius = 0.3f;
        orb.AddComponent<Rigidbody>()->isKinematic = true;
        orb.SetActive(true);

        Object& box = tw->CreateObject("Box");
        box.SetActive(false);
        box.SetPosition(c.position);
        box.SetLayer(c.layer);
        auto* collider = box.AddComponent<BoxCollider>();
        collider->size = c.size;
        collider->isTrigger = c.trigger;
        auto* log = box.AddComponent<ContactLog>();
        box.SetActive(true);

        tw.Step(3);  // nothing moves any more
        ASSERT_TRUE(log->lines.empty());
        c.change(box, *collider);
        tw.Step();
        EXPECT_EQ(log->lines, Lines{"TriggerEnter:Orb"});
    }
}

}  // namespace
}  // namespace engine::testing
