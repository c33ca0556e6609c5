// A cabinet and its two handles: the handles open a closed cabinet and close an open one.

#include <algorithm>

#include "interaction/InteraccionMueble.h"
#include "interaction/MuebleActivar.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "tests/interaction/InteractionFixture.h"

namespace umbravox::testing {
namespace {

// The doors are animated.
class CabinetTest : public InteractionFixture {
  public:
    // Runs before SetUp, so the animation module is already chosen when SetUp builds on the frame.
    CabinetTest() { frame.With(EngineModule::Animation); }
};

TEST_F(CabinetTest, AHandleOpensAClosedCabinetAndClosesAnOpenOne) {
    EXPECT_EQ(FrameDifferenceFromProgram(world()), "") << "the animation module joins in its place";
    engine::Object& cabinet = world().CreateObject("Wardrobe");
    // Stays inactive until both doors, both handles and their sound names are in place, so nothing
    // below it starts half-built.
    cabinet.SetActive(false);
    cabinet.AddComponent<engine::Animator>();
    InteraccionMueble* handles[2] = {};
    const char* doors[2] = {"LeftDoor", "RightDoor"};
    const char* names[2] = {"manivelaIzda", "manivelaDcha"};
    for (int i = 0; i < 2; ++i) {
        engine::Object& door = world().CreateObject(doors[i], &cabinet);
        engine::Object& handle = world().CreateObject(names[i], &door);
        handles[i] = handle.AddComponent<InteraccionMueble>();
        handles[i]->abrirArmario = "cabinet_open";
        handles[i]->cabinetClose = "cabinet_close";
    }
    auto* furniture = cabinet.AddComponent<MuebleActivar>();
    cabinet.SetActive(true);
    // Gives the handles time to find their cabinet. The test never sets that link itself, so the
    // next line checks it before relying on it.
    StepSeconds(0.3f);
    ASSERT_EQ(handles[0]->cabinet.TryGet(), &cabinet);

    // One handle is used, yet both labels change: the open state belongs to the cabinet and is
    // shared by its handles.
    handles[0]->actuateDoors();
    EXPECT_EQ(handles[0]->interactionString, "close");
    EXPECT_EQ(handles[1]->interactionString, "close");
    furniture->setCabinetOpen();  // the animation reports the open pose

    // The other handle does the closing, which works only if it sees the state the first one left
    // behind.
    handles[1]->actuateDoors();
    EXPECT_EQ(handles[0]->interactionString, "open");
    auto sounds = Sounds();
    // Each sound is expected at the handle that was used, so opening is heard at the left one and
    // closing at the right one.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "cabinet_open at manivelaIzda"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "cabinet_close at manivelaDcha"), sounds.end());
}

}  // namespace
}  // namespace umbravox::testing
