// The program's frame, and the check that lets every fixture prove it runs the same one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/setup/FrameSetup.h"
#include "apps/setup/InstalledFrame.h"
#include "apps/umbravox/Session.h"
#include "platform/animation/AnimationModule.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/timeline/TimelineModule.h"
#include "tests/support/TestWorld.h"

namespace umbravox::app {
namespace {

TEST(FrameSetupTest, TheSessionInstallsEveryModuleInTheProgramsOrder) {
    engine::LogCapture quiet;
    RunOptions options;
    options.dataDir = engine::testing::TestWorld::GameDataDir();
    // A preference file in the temporary folder keeps the session away from the user's own.
    options.prefs = std::filesystem::temp_directory_path() / "uvx-frame-setup-prefs.json";
    options.quiet = true;
    options.seed = 1;
    Session session(options);
    // The transcript's end-of-frame hook is the program's own, added after the set-up.
    EXPECT_EQ(FrameDifferenceFromProgram(session.world(), OtherHooks::Ignored), "");
    const auto* record = session.world().GetSystem<InstalledFrame>();
    ASSERT_NE(record, nullptr);
    // The expected list is built from the enumerators 0 to Count - 1, so their order is the order
    // of installation. A module added to the enum but not installed by the session, or installed
    // elsewhere in the order, fails here without an edit to the test.
    std::vector<std::string> all;
    for (int m = 0; m < static_cast<int>(EngineModule::Count); ++m)
        all.emplace_back(FrameSetup::NameOf(static_cast<EngineModule>(m)));
    EXPECT_EQ(record->Modules(), all);
}

TEST(FrameSetupTest, ThePartsAFixtureLeavesOutPassAModuleInstalledAroundTheSetUpDoesNot) {
    struct Case {
        const char* name;
        void (*build)(engine::World&);
        const char* difference;  // a fragment of the report; empty: none
    };
    // The first case names Tween before Animation and still passes: within one set-up the order of
    // the request does not matter. Separate installs do run in the order they are called, so the
    // third case, Tween first, is reported. The lambdas capture nothing, which lets them convert
    // to plain function pointers.
    const Case cases[] = {
        {"a subset",
         [](engine::World& w) {
             FrameSetup().With({EngineModule::Tween, EngineModule::Animation}).Install(w);
         },
         ""},
        {"two installs in order",
         [](engine::World& w) {
             FrameSetup().With(EngineModule::Animation).Install(w);
             FrameSetup().With(EngineModule::Tween).Install(w);
         },
         ""},
        {"two installs out of order",
         [](engine::World& w) {
             FrameSetup().With(EngineModule::Tween).Install(w);
             FrameSetup().With(EngineModule::Animation).Install(w);
         },
         "Animation hooks run [tween, animation]"},
        {"a module around the set-up",
         [](engine::World& w) {
             FrameSetup().With({EngineModule::Animation, EngineModule::Tween}).Install(w);
             // Installed directly instead of through FrameSetup, so its hook has no recorded
             // module and is reported as "(outside the set-up)".
             engine::InstallTimeline(w);
         },
         "Animation hooks run [animation, tween, (outside the set-up)]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        c.build(world);
        // Unlike the session test, this call does not ask for other hooks to be ignored, so a
        // foreign hook counts as a difference.
        const std::string difference = FrameDifferenceFromProgram(world);
        if (*c.difference == '\0')
            EXPECT_EQ(difference, "");
        else
            EXPECT_NE(difference.find(c.difference), std::string::npos) << difference;
    }
}

}  // namespace
}  // namespace umbravox::app
