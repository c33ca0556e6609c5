// Named buttons and axes, keys, gamepad controls and pointers, sampled at the start of each frame.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DataError.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Records, during its frame update, the frames in which "Interact" read down, up and held.
class EdgeProbe : public Component {
  public:
    std::vector<long long> downs, ups, held;
    // Edges last a single frame, so they are read inside the frame and stored with its number; the
    // test can then step several frames and check afterwards.
    void OnUpdate() override {
        const InputSystem& in = *world().GetSystem<InputSystem>();
        const long long f = world().time().frameCount;
        if (in.GetButtonDown("Interact")) downs.push_back(f);
        if (in.GetButtonUp("Interact")) ups.push_back(f);
        if (in.GetButton("Interact")) held.push_back(f);
    }
};

// Gives each test its own world with the input system installed. What a test feeds is sampled by
// the next Step, so the tests feed, step and then read.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallInput(tw.world()); }
    // Dereferences the lookup directly, so it may be used only after SetUp has installed the
    // system.
    InputSystem& input() { return *tw->GetSystem<InputSystem>(); }
    testing::TestWorld tw;
};

TEST_F(InputTest, ButtonEdgesAreSeenInTheFrameOfThePressAndReleaseOnly) {
    auto* probe = tw->CreateObject("Probe").AddComponent<EdgeProbe>();
    tw.Step();  // frame 1: the probe starts
    // Fed between frames 1 and 2, the press is first seen in frame 2. The release fed after frame
    // 3 gives the up edge in frame 4, a frame in which the button no longer reads as held.
    input().SetButton("Interact", true);
    tw.Step(2);  // frames 2, 3
    input().SetButton("Interact", false);
    tw.Step(2);  // frames 4, 5
    EXPECT_EQ(probe->downs, (std::vector<long long>{2}));
    EXPECT_EQ(probe->held, (std::vector<long long>{2, 3}));
    EXPECT_EQ(probe->ups, (std::vector<long long>{4}));
}

TEST_F(InputTest, APressAndReleaseFedForOneFrameGiveBothEdgesAndLeaveTheButtonUp) {
    // Comparing the button's state before and after the frame would show no change here, so both
    // edges have to come from the fed events themselves.
    input().SetButton("Jump", true);
    input().SetButton("Jump", false);
    tw.Step();
    EXPECT_TRUE(input().GetButtonDown("Jump"));
    EXPECT_TRUE(input().GetButtonUp("Jump"));
    EXPECT_FALSE(input().GetButton("Jump"));
    tw.Step();
    EXPECT_FALSE(input().GetButtonDown("Jump"));
    EXPECT_FALSE(input().GetButtonUp("Jump"));
}

TEST_F(InputTest, FeedingDuringAFrameTakesEffectInTheNextFrame) {
    struct Presser : Component {
        void OnUpdate() override {
            // This runs inside frame 1, after that frame's input was sampled, so the press waits
            // for the sampling of frame 2.
            if (world().time().frameCount == 1) world().GetSystem<InputSystem>()->SetButton("Menu", true);
        }
    };
    tw->CreateObject("Presser").AddComponent<Presser>();
    tw.Step();
    EXPECT_FALSE(input().GetButton("Menu"));
    tw.Step();
    EXPECT_TRUE(input().GetButtonDown("Menu"));
}

TEST_F(InputTest, AButtonStaysHeldWhileAnySourceHoldsIt) {
    input().SetKey("E", true);
    input().SetButton("Interact", true);
    // The test relies on the map tying "West" to "Interact": once the key and the direct button
    // are let go, only this source can keep the button held.
    input().SetGamepadButton("West", true);
    tw.Step();
    EXPECT_TRUE(input().GetButtonDown("Interact"));
    input().SetKey("E", false);
    input().SetButton("Interact", false);
    tw.Step();
    EXPECT_TRUE(input().GetButton("Interact"));
    EXPECT_FALSE(input().GetButtonUp("Interact")) << "the gamepad still holds it";
    input().SetGamepadButton("West", false);
    tw.Step();
    // The up edge comes when the last source lets go, not when the first one does.
    EXPECT_TRUE(input().GetButtonUp("Interact"));
}

TEST_F(InputTest, KeysAreMatchedWithoutRegardToCaseAndHaveTheirOwnEdges) {
    // Fed in lower case and read in upper case; the release below does it the other way round.
    input().SetKey("f", true);
    tw.Step();
    EXPECT_TRUE(input().GetKey("F"));
    EXPECT_TRUE(input().GetKeyDown("F"));
    tw.Step();
    // The key is still held here, but its down edge lasted only the frame of the press.
    EXPECT_FALSE(input().GetKeyDown("f"));
    input().SetKey("F", false);
    tw.Step();
    EXPECT_TRUE(input().GetKeyUp("f"));
    EXPECT_FALSE(input().GetKey("f"));
}

TEST_F(InputTest, AnAxisReadsItsStrongestSource) {
    struct Case {
        const char* name;
        std::function<void(InputSystem&)> feed;
        float expected;
    };
    // FeedAxis gets the address of this variable, not its value. The cases capture it by
    // reference, so it has to live until the loop below has run them.
    const int joystick = 0;
    // Strength means distance from zero, and the winner keeps its sign. Outside the dead zone a
    // stick value passes unscaled, as -0.6 shows, and a script value of 3 is cut to 1.
    const Case cases[] = {
        {"nothing fed", [](InputSystem&) {}, 0.f},
        {"positive key", [](InputSystem& in) { in.SetKey("D", true); }, 1.f},
        {"negative arrow key", [](InputSystem& in) { in.SetKey("LeftArrow", true); }, -1.f},
        {"both directions cancel",
         [](InputSystem& in) {
             // Opposite keys read as 0, so neither direction wins by being pressed first or last.
             in.SetKey("D", true);
             in.SetKey("A", true);
         },
         0.f},
        {"gamepad inside the dead zone", [](InputSystem& in) { in.SetGamepadAxis("LeftX", 0.05f); }, 0.f},
        {"gamepad outside the dead zone", [](InputSystem& in) { in.SetGamepadAxis("LeftX", -0.6f); }, -0.6f},
        {"script value is clamped", [](InputSystem& in) { in.SetAxis("Horizontal", 3.f); }, 1.f},
        {"a feed beats a weaker script value",
         [&](InputSystem& in) {
             // 0.7 is further from zero than 0.2, so the feed wins and the axis reads -0.7,
             // neither the sum nor the larger signed value.
             in.SetAxis("Horizontal", 0.2f);
             in.FeedAxis("Horizontal", &joystick, -0.7f);
         },
         -0.7f},
        {"a stronger key beats a feed",
         [&](InputSystem& in) {
             // The key counts as a full -1, which outweighs 0.4.
             in.FeedAxis("Horizontal", &joystick, 0.4f);
             in.SetKey("A", true);
         },
         -1.f},
    };
    for (const Case& c : cases) {
        // Keys and axes stay as fed until changed, so a shared world would carry the D key of one
        // case into the next.
        testing::TestWorld w;
        InstallInput(w.world());
        InputSystem& in = *w->GetSystem<InputSystem>();
        c.feed(in);
        w.Step();
        EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), c.expected) << c.name;
    }
}

TEST_F(InputTest, AnAxisActsAsAButtonWhileItsKeysOrStickAreUsed) {
    input().SetKey("RightArrow", true);
    tw.Step();
    EXPECT_TRUE(input().GetButtonDown("Horizontal"));
    input().SetKey("RightArrow", false);
    // The key release and the stick movement fall into the same sample, so one axis gives its up
    // edge in the frame in which the other gives its down edge.
    input().SetGamepadAxis("LeftY", 0.9f);
    tw.Step();
    EXPECT_TRUE(input().GetButtonUp("Horizontal"));
    EXPECT_TRUE(input().GetButtonDown("Vertical"));
}

TEST_F(InputTest, UndeclaredNamesWarnOnceAndReadAsNothing) {
    EXPECT_FALSE(input().GetButton("Interactt"));
    // This is a second read of the same misspelt name through another method; the count of 1 below
    // shows that the warning belongs to the name, not to the call.
    EXPECT_FALSE(input().GetButtonDown("Interactt"));
    EXPECT_EQ(input().GetAxis("Horizontall"), 0.f);
    // Feeding an unknown name warns as well and does not declare it, so the read after the Step
    // still gives false.
    input().SetButton("Nope", true);
    tw.Step();
    EXPECT_FALSE(input().GetButton("Nope"));
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "no button named 'Interactt'"), 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "no axis named 'Horizontall'"), 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "no button named 'Nope'"), 1);
}

TEST_F(InputTest, SeveralPointersKeepTheirOwnState) {
    input().PointerDown(0, {100.f, 100.f});
    input().PointerDown(1, {900.f, 500.f});
    tw.Step();
    // Two moves in one frame add up: from (100, 100) to (150, 80) the delta is (50, -20), not just
    // the last hop of (20, -10).
    input().PointerMove(0, {130.f, 90.f});
    input().PointerMove(0, {150.f, 80.f});
    input().PointerUp(1, {910.f, 500.f});
    tw.Step();
    const PointerState* a = input().Pointer(0);
    const PointerState* b = input().Pointer(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(a->pressed);
    EXPECT_FALSE(a->pressedThisFrame);
    EXPECT_EQ(a->delta, Vec2(50.f, -20.f));
    // The press position stays where the pointer went down, whatever the later moves.
    EXPECT_EQ(a->pressPosition, Vec2(100.f, 100.f));
    EXPECT_FALSE(b->pressed);
    EXPECT_TRUE(b->releasedThisFrame);
    // Two moves and one release: moves are not merged into one event, and the two presses of the
    // frame before are gone.
    EXPECT_EQ(input().FrameEvents().size(), 3u);
    tw.Step();
    EXPECT_EQ(input().Pointer(1), nullptr) << "a lifted touch is gone the frame after";
    // Pointer 0 is still down but did not move, so its delta falls back to zero instead of keeping
    // the last one.
    EXPECT_EQ(input().Pointer(0)->delta, Vec2(0.f));
}

TEST_F(InputTest, TheMouseHoversAndStaysAfterRelease) {
    // The mouse may move without a press; any other pointer needs PointerDown first, as the misuse
    // test shows.
    input().PointerMove(InputSystem::kMousePointer, {10.f, 10.f});
    tw.Step();
    ASSERT_NE(input().Pointer(InputSystem::kMousePointer), nullptr);
    input().PointerDown(InputSystem::kMousePointer, {12.f, 10.f});
    input().PointerUp(InputSystem::kMousePointer, {12.f, 10.f});
    // The second frame matters: a lifted touch would be gone by then, while the mouse must still
    // have a state.
    tw.Step(2);
    ASSERT_NE(input().Pointer(InputSystem::kMousePointer), nullptr);
    EXPECT_FALSE(input().Pointer(InputSystem::kMousePointer)->pressed);
}

TEST_F(InputTest, PointerMisuseIsIgnoredWithAWarning) {
    // Neither pointer 3 nor pointer 4 was ever pressed, so there is no state to move or release.
    input().PointerMove(3, {1.f, 1.f});
    input().PointerUp(4, {1.f, 1.f});
    tw.Step();
    EXPECT_EQ(input().Pointer(3), nullptr);
    EXPECT_EQ(input().Pointer(4), nullptr);
    EXPECT_TRUE(input().FrameEvents().empty());
    // Counting by the prefix alone shows one warning for each of the two calls and no others from
    // the system.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "InputSystem: "), 2);
}

// [SECTION] The mapping table as data

TEST(InputMapTest, AFileDeclaresButtonsAndAxes) {
    InputMap m = InputMap::FromJsonText(R"({
        "buttons": {"Fire": {"keys": ["Space"], "gamepad": ["South"]}},
        "axes": {"Steer": {"positive": ["L"], "negative": ["J"], "gamepadAxis": "RightX", "invert": true,
                           "deadZone": 0.25}}})",
                                        "input.json");
    ASSERT_TRUE(m.buttons.contains("Fire"));
    EXPECT_EQ(m.buttons["Fire"].gamepadButtons, std::vector<std::string>{"South"});
    ASSERT_TRUE(m.axes.contains("Steer"));
    EXPECT_TRUE(m.axes["Steer"].invert);
    EXPECT_FLOAT_EQ(m.axes["Steer"].deadZone, 0.25f);

    testing::TestWorld w;
    InstallInput(w.world());
    InputSystem& in = *w->GetSystem<InputSystem>();
    in.SetMap(m);
    // 0.5 lies outside the dead zone of 0.25 and passes at full value; "invert" then turns it into
    // -0.5.
    in.SetGamepadAxis("RightX", 0.5f);
    w.Step();
    EXPECT_FLOAT_EQ(in.GetAxis("Steer"), -0.5f);
}

TEST(InputMapTest, BrokenFilesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // The two oversized numbers fail at different stages: 1e400 fits no double and is refused as
    // JSON, while 1e39 parses and then fails the range check. In a reported place, a slash inside
    // a name is written as ~1, so that "Fire/Alt" does not look like two levels.
    const Case cases[] = {
        {"{", "input.json: not valid JSON"},
        {R"({"buttons": []})", "at /buttons: expected an object"},
        {R"({"buttons": {"Fire": {"keys": "Space"}}})", "at /buttons/Fire/keys: expected a list"},
        {R"({"buttons": {"Fire": {"key": ["Space"]}}})", "at /buttons/Fire/key: unknown entry"},
        {R"({"axes": {"Steer": {"deadZone": 1.5}}})", "at /axes/Steer/deadZone: expected a value in [0, 1)"},
        {R"({"buttons": {"Steer": {}}, "axes": {"Steer": {}}})",
         "at /axes/Steer: 'Steer' is already a button"},
        {R"({"mice": {}})", "at /mice: unknown entry"},
        {R"({"axes": {"Steer": {"deadZone": 1e400}}})", "input.json: not valid JSON"},
        {R"({"axes": {"Steer": {"deadZone": 1e39}}})", "at /axes/Steer/deadZone: expected a value in [0, 1)"},
        {R"({"buttons": {"Fire/Alt": {"keys": 5}}})", "at /buttons/Fire~1Alt/keys: expected a list"},
    };
    for (const Case& c : cases) {
        try {
            (void)InputMap::FromJsonText(c.text, "input.json");
            // Reached only if the text was accepted. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(InputMapTest, ABrokenMapFileIsReportedAndTheDefaultsAreUsed) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"buttons": {"Interact": {"keys": 5}}})", "bindings.json: at /buttons/Interact/keys"},
        {R"({"axes": {"Horizontal": {"deadZone": 1e400}}})", "bindings.json: not valid JSON"},
    };
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("uvx_input_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "input");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is read. Opening it also empties the file, so the second case replaces
        // the first.
        std::ofstream(dir / "input" / "bindings.json") << c.text;
        testing::TestWorld w(dir);
        // The file is read inside InstallInput, so the error has to be announced before that call.
        w.ExpectError(c.error);
        InstallInput(w.world());
        EXPECT_TRUE(w.log().Contains(LogLevel::Error, "the default input map is used"));
        // Neither text declares this button, so it can only come from the defaults.
        EXPECT_TRUE(w->GetSystem<InputSystem>()->HasButton("Put In Inventory"));
    }
    std::filesystem::remove_all(dir);
}

// The game's bindings file is what a windowed player presses: it must load, keep every name the game reads
// and add the front end's own.
TEST(InputMapTest, TheShippedBindingsLoadAndDeclareEveryEngineName) {
    testing::TestWorld w(testing::TestWorld::GameDataDir());
    InstallInput(w.world());
    const InputSystem& in = *w->GetSystem<InputSystem>();
    // A broken file falls back to the default map, which would satisfy both loops below, so a load
    // error has to be ruled out separately.
    EXPECT_FALSE(w.log().Contains(LogLevel::Error, "input"));
    const InputMap defaults = DefaultInputMap();
    // Only the names are compared; the shipped file may bind them to other keys.
    for (const auto& [name, binding] : defaults.buttons)
        EXPECT_TRUE(in.HasButton(name)) << name;
    for (const auto& [name, binding] : defaults.axes)
        EXPECT_TRUE(in.HasAxis(name)) << name;
    EXPECT_TRUE(in.HasButton("Developer Overlay"));
}

}  // namespace
}  // namespace engine
