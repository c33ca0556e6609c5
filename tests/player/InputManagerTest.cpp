// The virtual input layer: edges by frame, gameplay presses, the look axes and the errors for identifiers
// that are not in the queried table.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Reflect.h"
#include "player/InputManager.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

using testing::PlayerTestWorld;

// The manager alone, without probes, for the tests that build their own world because something
// must happen before the scene loads or because the fixture is not needed.
constexpr const char* kInputScene =
    R"({"objects": [{"name": "Input", "components": [{"type": "InputManager"}]}]})";

// Records, in every frame, whether the interact button reads "down": one probe runs before the input
// manager's refresh, one after, so the edge is seen once whatever the order.
struct DownProbe : engine::Component {
    std::vector<long long> downFrames;
    void OnUpdate() override {
        // The instance is tested first so that a frame in which no manager is registered is
        // skipped.
        if (InputManager::instance && InputManager::instance->GetButtonDown(eInput::INPUT_INTERACT))
            downFrames.push_back(world().time().frameCount);
    }
};
// The update order is declared per component type, so the same probe needs two types to run at
// both -1000 and 1000.
struct EarlyProbe : DownProbe {};
struct LateProbe : DownProbe {};

// Runs in every fixture set-up, hence UVX_ONCE around the declarations.
void DeclareProbes() {
    UVX_ONCE({
        engine::DeclareComponent<EarlyProbe>("EarlyProbe").Order(-1000);
        engine::DeclareComponent<LateProbe>("LateProbe").Order(1000);
    });
}

class InputManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The types must be declared before the scene is loaded, since the scene refers to them by
        // name.
        DeclareProbes();
        tw.LoadSceneText(R"({"objects": [{"name": "Input", "components": [
            {"type": "InputManager"}, {"type": "EarlyProbe"}, {"type": "LateProbe"}]}]})");
        tw.Step();
        input = InputManager::instance.TryGet();
        ASSERT_NE(input, nullptr);
    }
    long long Frame() { return tw->time().frameCount; }

    PlayerTestWorld tw;
    InputManager* input = nullptr;
};

// If the press is sampled in frame N, the button is held in N but "down" only in N+1. The three
// further steps cover N+1 to N+3, so the one-element lists prove both that each probe saw the edge
// and that it did not repeat. The release follows the same pattern: not held at once, "up" one
// frame later, gone the frame after.
TEST_F(InputManagerTest, APressIsHeldFromItsFrameAndDownExactlyOnceInTheNext) {
    tw.SetButton("Interact", true);
    tw.Step();
    const long long pressFrame = Frame();
    EXPECT_TRUE(input->GetButton(eInput::INPUT_INTERACT));
    EXPECT_FALSE(input->GetButtonDown(eInput::INPUT_INTERACT));
    tw.Step(3);

    auto* early = tw->Find("Input")->GetComponent<EarlyProbe>();
    auto* late = tw->Find("Input")->GetComponent<LateProbe>();
    EXPECT_EQ(early->downFrames, std::vector<long long>{pressFrame + 1});
    EXPECT_EQ(late->downFrames, std::vector<long long>{pressFrame + 1});
    EXPECT_TRUE(input->GetButton(eInput::INPUT_INTERACT));

    tw.SetButton("Interact", false);
    tw.Step();
    EXPECT_FALSE(input->GetButton(eInput::INPUT_INTERACT));
    EXPECT_FALSE(input->GetButtonUp(eInput::INPUT_INTERACT));
    tw.Step();
    EXPECT_TRUE(input->GetButtonUp(eInput::INPUT_INTERACT));
    tw.Step();
    EXPECT_FALSE(input->GetButtonUp(eInput::INPUT_INTERACT));
}

// Edges appear one frame after the recorded press or release, so an untouched button whose stored
// frames resembled real ones would show a false edge early on. Checking starts right after the
// first frame for that reason.
TEST_F(InputManagerTest, AButtonNeverTouchedReportsNoEdge) {
    for (int i = 0; i < 8; ++i) {
        tw.Step();
        EXPECT_FALSE(input->GetButtonDown(eInput::INPUT_MENU)) << "frame " << Frame();
        EXPECT_FALSE(input->GetButtonUp(eInput::INPUT_MENU)) << "frame " << Frame();
    }
}

TEST_F(InputManagerTest, CrouchPressedTwiceKeepsTheFirstPressAndFiresOneDownEdge) {
    input->DoSentarse();
    const long long first = Frame();
    tw.Step();
    input->DoSentarse();
    // With the first press in frame F and the second in F+1, the stored frame must still be F. A
    // second press while held does not restamp it.
    EXPECT_EQ(input->KyvVirtualButtons.at(eInput::INPUT_CROUCH).lastPressedFrame, first);

    int downs = 0;
    // Reads before stepping, so the loop looks at frames F+1 to F+4, and only F+1 may count.
    for (int i = 0; i < 4; ++i) {
        downs += input->GetButtonDown(eInput::INPUT_CROUCH) ? 1 : 0;
        tw.Step();
    }
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(input->GetButton(eInput::INPUT_CROUCH));

    // Releases at once, with no frame in between, and is the counterpart of DoSentarse.
    input->QuitaSentado();
    EXPECT_FALSE(input->GetButton(eInput::INPUT_CROUCH));
}

// Crouch can be driven by method calls, as above, or by the engine button; this covers the second
// path, with the same one-frame delay for "down".
TEST_F(InputManagerTest, TheEngineCrouchButtonPressesAndReleasesTheVirtualOne) {
    tw.SetButton("Crouch", true);
    tw.Step();
    EXPECT_TRUE(input->GetButton(eInput::INPUT_CROUCH));
    tw.Step();
    EXPECT_TRUE(input->GetButtonDown(eInput::INPUT_CROUCH));
    tw.SetButton("Crouch", false);
    tw.Step();
    EXPECT_FALSE(input->GetButton(eInput::INPUT_CROUCH));
}

// The engine buttons are never let go here, so the release and the "up" edges come from
// FlushInputs alone.
TEST_F(InputManagerTest, FlushReleasesInteractAtOnceAndItsUpEdgeShowsNextFrame) {
    tw.SetButton("Interact", true);
    tw.SetButton("Drop", true);
    tw.Step(2);
    input->FlushInputs();
    EXPECT_FALSE(input->GetButton(eInput::INPUT_INTERACT));
    EXPECT_FALSE(input->GetButton(eInput::IMPUT_DROP));
    tw.Step();
    EXPECT_TRUE(input->GetButtonUp(eInput::INPUT_INTERACT));
    EXPECT_TRUE(input->GetButtonUp(eInput::IMPUT_DROP));
}

TEST_F(InputManagerTest, TheLookAxesAreTheStickTimesTheStoredSensitivityAndZeroWithoutOne) {
    tw.SetAxis("YoPADX", 0.5f);
    tw.SetAxis("YoPADY", -0.25f);
    // A non-zero reading on an axis that the sensitivity does not scale shows that input does
    // arrive, so the zeros on the look axes come from the missing preference.
    tw.SetAxis("Horizontal", 0.75f);
    tw.Step();
    EXPECT_FLOAT_EQ(input->GetAxis(eInput::INPUT_MOUSELOOKX), 0.f);  // no "looksensitivity" stored
    EXPECT_FLOAT_EQ(input->GetAxis(eInput::INPUT_MOUSELOOKY), 0.f);
    EXPECT_FLOAT_EQ(input->GetAxisRaw(eInput::INPUT_HORIZONTAL), 0.75f);
    EXPECT_FLOAT_EQ(input->GetAxis(eInput::INPUT_LOOKX), 0.f);
}

// Builds its own world because the preference has to be stored before the scene loads. One stored
// number fills both components, giving 0.5 * 4 = 2 and -0.25 * 4 = -1.
TEST(InputManagerSensitivity, TheStoredSensitivityReplacesBothComponentsBeforeTheFirstFrame) {
    PlayerTestWorld tw;
    tw.prefs().SetFloat("looksensitivity", 4.f);
    tw.LoadSceneText(kInputScene);
    tw.SetAxis("YoPADX", 0.5f);
    tw.SetAxis("YoPADY", -0.25f);
    tw.Step(2);
    InputManager& input = *InputManager::instance;
    EXPECT_EQ(input.LookSensitivity(), engine::Vec2(4.f, 4.f));
    EXPECT_FLOAT_EQ(input.GetAxis(eInput::INPUT_MOUSELOOKX), 2.f);
    EXPECT_FLOAT_EQ(input.GetAxis(eInput::INPUT_MOUSELOOKY), -1.f);
}

// The duplicate takes its whole object with it, not just its component, so anything else placed on
// that object would go too. The instance must still point at the first manager.
TEST(InputManagerInstance, ASecondManagerWarnsAndRemovesItsOwnObject) {
    PlayerTestWorld tw;
    tw.LoadSceneText(R"({"objects": [
        {"name": "First", "components": [{"type": "InputManager"}]},
        {"name": "Second", "components": [{"type": "InputManager"}]}]})");
    tw.Step();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning,
                                  "InputManager:: Duplicate instance of this, deleting second one."));
    EXPECT_EQ(tw->Find("Second"), nullptr);
    ASSERT_TRUE(InputManager::instance);
    EXPECT_EQ(InputManager::instance->object().name(), "First");
}

TEST(InputManagerErrors, AnIdentifierMissingFromTheQueriedTableNamesItselfAndReadsNothing) {
    PlayerTestWorld tw;
    tw.LoadSceneText(kInputScene);
    tw.Step();
    const InputManager& input = *InputManager::instance;
    // The lambdas capture nothing and so convert to plain function pointers. The axis queries
    // compare with 0 to give the same bool result as the button queries, where false means "read
    // nothing".
    struct Case {
        const char* query;
        bool (*ask)(const InputManager&);
        const char* message;
    };
    const Case cases[] = {
        {"GetButton", [](const InputManager& m) { return m.GetButton(eInput::INPUT_MOUSELOOKX); },
         "KyvInputManager.GetButton:: No button ID 'INPUT_MOUSELOOKX'. Are you looking for an axis instead?"},
        {"GetButtonDown", [](const InputManager& m) { return m.GetButtonDown(eInput::INPUT_LOOKY); },
         "KyvInputManager.GetButtonDown:: No button ID 'INPUT_LOOKY'. Are you looking for an axis instead?"},
        {"GetButtonUp", [](const InputManager& m) { return m.GetButtonUp(eInput::INPUT_MOUSELOOKY); },
         "KyvInputManager.GetButtonUp:: No button ID 'INPUT_MOUSELOOKY'. Are you looking for an axis "
         "instead?"},
        {"GetAxis", [](const InputManager& m) { return m.GetAxis(eInput::IMPUT_DROP) != 0.f; },
         "KyvInputManager.GetAxis:: No axis ID 'IMPUT_DROP'. Are you looking for a button instead?"},
        {"GetAxisRaw", [](const InputManager& m) { return m.GetAxisRaw(eInput::INPUT_CROUCH) != 0.f; },
         "KyvInputManager.GetAxisRaw:: No axis ID 'INPUT_CROUCH'. Are you looking for a button instead?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        tw.ExpectError(c.message);
        // Cleared for each case so that the count of exactly one error below belongs to this query
        // only.
        tw.log().Clear();
        EXPECT_FALSE(c.ask(input));
        const auto errors = tw.log().Lines(engine::LogLevel::Error);
        // Stops here on a wrong count, since errors[0] would not exist in an empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text, c.message);
    }
}

}  // namespace
}  // namespace umbravox
