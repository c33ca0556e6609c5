// The sounds interactables play, flat or at themselves, at the moments they happen.

#include <algorithm>
#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Object.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

// Runs one action per table row in a fresh fixture, then looks for the expected name among the
// sounds played. Rows build their props through Vase, Lever or the fixture's own makers, and the
// shared test body reads Sounds() once the action has returned. A name such as "open at Lever"
// ties a sound to an object, while a bare "pick" carries no place. The check is for membership, so
// further or repeated sounds do not fail a row.
struct SoundCase {
    const char* name;
    // Must also step through whatever time the sound needs, because the test body does not step
    // after calling it.
    std::function<void(InteractionFixture&)> act;
    const char* sound;  // expected among the sounds played
    bool played;
};

class SoundTest : public InteractionFixture, public ::testing::WithParamInterface<SoundCase> {};

InteractablePickupScript& Vase(InteractionFixture& t, bool withPlace = false) {
    auto& vase = t.MakePickup("Vase", {0.f, 1.5f, 1.2f}, withPlace);
    vase.pickupSounds = "pick";
    vase.putBackSounds = "putback";
    vase.impactSounds = "thud";
    // The throw rows need a vase that falls and strikes something, which a kinematic body would
    // not do by itself.
    vase.esKinematic = false;
    return vase;
}

OrvInteraccionActivar& Lever(InteractionFixture& t, GenericEvent::eEventFireType type) {
    auto& lever = t.MakeActivatable("Lever", {0.f, 1.5f, 1.2f});
    lever.eventFireType = type;
    lever.abreSound = "open";
    lever.cierraSound = "close";
    lever.errorSound = "nope";
    return lever;
}

void TakeAndThrow(InteractionFixture& t, InteractablePickupScript& vase) {
    t.AimAt(vase.object());
    // The manager takes up the new aim during a step, so the button press has to come after it.
    t.Step();
    t.Press("Interact");
    t.Press("Drop");
    t.StepSeconds(2.f);
}

TEST_P(SoundTest, TheMomentPlaysItsSound) {
    GetParam().act(*this);
    auto sounds = Sounds();
    // Whole strings are compared: "nope" does not match "nope at Lever", so a flat row fails if
    // its sound was played at an object.
    bool found = std::find(sounds.begin(), sounds.end(), GetParam().sound) != sounds.end();
    EXPECT_EQ(found, GetParam().played) << GetParam().sound;
}

const SoundCase kSoundCases[] = {
    {"TakingAPickupPlaysItsPickupSoundFlat",
     [](InteractionFixture& t) {
         auto& vase = Vase(t);
         t.AimAt(vase.object());
         t.Step();
         t.Press("Interact");
     },
     "pick", true},
    {"PuttingBackPlaysThePutBackSound",
     [](InteractionFixture& t) {
         auto& vase = Vase(t, true);
         t.AimAt(vase.object());
         t.Step();
         t.Press("Interact");
         // Interact both takes and puts back. Turning to the place and stepping once gives the
         // second press its target.
         t.Aim(t.PutBackPlaceOf("Vase")->Position());
         t.Step();
         t.Press("Interact");
     },
     "putback", true},
    {"AnImpactAfterArmingSounds",
     [](InteractionFixture& t) {
         auto& vase = Vase(t);
         // Outlasts the arming delay. The next row makes the same throw without this wait and
         // expects no thud.
         t.StepSeconds(4.5f);
         TakeAndThrow(t, vase);
     },
     "thud", true},
    {"AnImpactBeforeArmingIsSilent", [](InteractionFixture& t) { TakeAndThrow(t, Vase(t)); }, "thud", false},
    {"SilencedPickupsMakeNoSound",
     [](InteractionFixture& t) {
         auto& vase = Vase(t);
         // The clip names stay set, so the silence comes from this flag and not from a missing
         // clip.
         vase.enableSounds = false;
         t.AimAt(vase.object());
         t.Step();
         t.Press("Interact");
     },
     "pick", false},
    {"ActivatingPlaysTheOpenSoundAtTheObject",
     [](InteractionFixture& t) { Lever(t, GenericEvent::eEventFireType::EVERYTIME).activate(); },
     "open at Lever", true},
    {"ATogglePlaysTheCloseSoundWhenSwitchedOff",
     [](InteractionFixture& t) {
         auto& lever = Lever(t, GenericEvent::eEventFireType::TOGGLE);
         lever.activate();
         // The first call switches on and plays "open"; this second one switches off and plays
         // "close".
         lever.activate();
     },
     "close at Lever", true},
    {"AFailurePlaysTheErrorSoundAtTheObject",
     [](InteractionFixture& t) { Lever(t, GenericEvent::eEventFireType::ONCE).failToActivate(); },
     "nope at Lever", true},
    {"SonidoNoPlaysTheErrorSoundFlat",
     [](InteractionFixture& t) { Lever(t, GenericEvent::eEventFireType::ONCE).SonidoNo(); }, "nope", true},
    {"DockingPlaysTheDocksClipOnItsOwnSource",
     [](InteractionFixture& t) {
         auto& chair = t.MakeDock("Chair", {0.f, 0.8f, 1.3f});
         chair.dockingSound = "creak";
         t.manager->DockForced(&chair);
     },
     "creak at Chair", true},
    {"DockingPlaysHideAtTheFocusPoint",
     [](InteractionFixture& t) {
         t.world().CreateObject("Sound").AddComponent<SoundManager>();
         t.Step();
         t.manager->DockForced(&t.MakeDock("Chair", {0.f, 0.8f, 1.3f}));
     },
     "hide at Focus", true},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SoundTest, ::testing::ValuesIn(kSoundCases),
                         [](const ::testing::TestParamInfo<SoundCase>& p) { return p.param.name; });

}  // namespace
}  // namespace umbravox::testing
