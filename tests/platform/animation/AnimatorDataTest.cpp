// Controllers read from data: broken files are load errors naming the file and the entry; a controller
// that fails its checks is never played.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/DataError.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace engine::testing {
namespace {

// Writes one broken controller file per table row, loads it and expects a DataError that gives the
// file, a pointer to the faulty entry and a telling part of the message. The fixture builds a
// temporary asset tree and a world over it for each row, and removes both afterwards. The last
// test makes a controller in code instead: there Prepare returns the problem as text, and the
// Animator plays nothing until the controller has been repaired and prepared again.
struct BrokenCase {
    const char* name;
    const char* fields;   // the controller's "fields" object
    const char* pointer;  // where the error points
    const char* message;  // part of what it says
};

// GoogleTest finds this by its name and signature and prints the row's name in reports, where it
// would otherwise dump the struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenController : public ::testing::TestWithParam<BrokenCase> {
  protected:
    void SetUp() override {
        DeclareEventProbe();
        // A parameterised test's name contains a slash, as in
        // "IsALoadErrorNamingTheFileAndTheEntry/NoStates", so the root lies one folder deeper than
        // it seems. Taking it from the test's name keeps the rows' files apart.
        root = std::filesystem::temp_directory_path() /
               ("uvx-anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Makes the missing parent folders too, including the one that comes from the slash in the
        // name.
        std::filesystem::create_directories(root / "assets" / "anim");
        tw = std::make_unique<TestWorld>(root);
        InstallAnimation(tw->world());
    }
    void TearDown() override {
        // The world goes first, so that nothing still uses the files when they are deleted.
        tw.reset();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& fields) {
        // The stream is a temporary: it closes at the end of this statement, so the whole text is
        // on disk before the test loads it.
        std::ofstream(root / "assets" / "anim" / "Bad.json")
            << R"({"type": "AnimatorController", "fields": )" << fields << "}";
    }
    std::filesystem::path root;
    std::unique_ptr<TestWorld> tw;
};

constexpr const char* kStates = R"("states": [{"name": "Idle"}, {"name": "Run"}])";

TEST_P(BrokenController, IsALoadErrorNamingTheFileAndTheEntry) {
    const BrokenCase& c = GetParam();
    Write(c.fields);
    const TypeInfo* type = Registry::Instance().Find("AnimatorController");
    ASSERT_NE(type, nullptr);
    try {
        (void)tw->data().LoadAsset("anim/Bad", *type);
        // Reached when the load succeeds. FAIL records the failure and returns; it does not throw,
        // so the handler below never sees it.
        FAIL() << "loaded";
    } catch (const DataError& e) {
        // The asset was asked for as "anim/Bad", but the error gives the path from the root, with
        // folder and extension.
        EXPECT_EQ(e.File(), "assets/anim/Bad.json");
        EXPECT_EQ(e.Pointer(), c.pointer);
        EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.what();
    }
}

// Pointers count from 0, so the second "Idle" is /fields/states/1/name. Each row breaks one rule
// and keeps the rest of the file valid, so that another check does not answer first. The two mode
// rows differ in this way: "greater" is a known mode that does not suit a bool, while "bigger" is
// no mode at all.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenController,
    ::testing::Values(
        BrokenCase{"NoStates", R"({"states": []})", "/fields/states", "at least one state"},
        BrokenCase{"StateTwice", R"({"states": [{"name": "Idle"}, {"name": "Idle"}]})",
                   "/fields/states/1/name", "declared twice"},
        BrokenCase{"ZeroLength", R"({"states": [{"name": "Idle", "length": 0}]})", "/fields/states/0/length",
                   "above 0"},
        BrokenCase{
            "EventAfterTheClip",
            R"({"states": [{"name": "Idle", "length": 1, "events": [{"time": 1.5, "function": "F"}]}]})",
            "/fields/states/0/events/0/time", "outside the clip"},
        BrokenCase{"UnknownDefault", R"({"defaultState": "Sleep", "states": [{"name": "Idle"}]})",
                   "/fields/defaultState", "no state named 'Sleep'"},
        BrokenCase{"TransitionToNowhere",
                   R"({"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Nowhere",
                       "hasExitTime": true}]})",
                   "/fields/transitions/0/to", "no state named 'Nowhere'"},
        BrokenCase{"UnknownParameter",
                   R"({"states": [{"name": "Idle"}, {"name": "Run"}], "transitions": [{"from": "Idle",
                       "to": "Run", "conditions": [{"parameter": "go"}]}]})",
                   "/fields/transitions/0/conditions/0/parameter", "no parameter named 'go'"},
        BrokenCase{
            "ModeOfAnotherType",
            R"({"parameters": [{"name": "go", "type": "bool"}], "states": [{"name": "Idle"}, {"name": "Run"}],
                       "transitions": [{"from": "Idle", "to": "Run",
                                        "conditions": [{"parameter": "go", "mode": "greater"}]}]})",
            "/fields/transitions/0/conditions/0/mode", "does not fit the bool parameter 'go'"},
        BrokenCase{
            "UnknownModeName",
            R"({"parameters": [{"name": "go", "type": "bool"}], "states": [{"name": "Idle"}, {"name": "Run"}],
                       "transitions": [{"from": "Idle", "to": "Run",
                                        "conditions": [{"parameter": "go", "mode": "bigger"}]}]})",
            "/fields/transitions/0/conditions/0/mode", "unknown value 'bigger'"},
        BrokenCase{
            "TransitionThatCanNeverFire",
            R"({"states": [{"name": "Idle"}, {"name": "Run"}], "transitions": [{"from": "Idle", "to": "Run"}]})",
            "/fields/transitions/0", "needs a condition or an exit time"}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

TEST_F(AnimationWorld, AControllerMadeInCodeThatFailsItsChecksIsNotPlayed) {
    AnimatorController broken;
    broken.states.emplace_back().name = "Idle";
    AnimatorTransition& toNowhere = broken.transitions.emplace_back();
    toNowhere.from = "Idle";
    toNowhere.to = "Gone";
    // Gives the transition a way to fire, so the unknown target is the only thing wrong with it.
    toNowhere.hasExitTime = true;
    EXPECT_NE(broken.Prepare().find("no state named 'Gone'"), std::string::npos);

    Object& girl = tw->CreateObject("Girl");
    auto* animator = girl.AddComponent<Animator>();
    animator->controller = &broken;
    tw.Step(2);
    animator->Play("Idle");
    EXPECT_EQ(animator->CurrentStateName(), "");
    // Two steps and a Play all met the unusable controller, yet the warning came once.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "is not usable"), 1);

    broken.transitions.clear();
    // An empty string means the controller is usable. Prepare has to run again after the change,
    // since the earlier failure still stands until then.
    ASSERT_EQ(broken.Prepare(), "");
    // The animator still points at the same controller and picks up the repair by itself on this
    // step.
    tw.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace engine::testing
