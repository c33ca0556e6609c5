// The cabins' timed actions: whatever action starts while another runs, each completes the action it was
// started for (an inoculation is never swallowed by a grille or the tape, so the twelve can be reached);
// a citizen outside the list or already chosen is refused; the battery's ten shots run out on the tenth.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "puzzles/PuzzleCabinas.h"
#include "tests/core/CoreFixture.h"
#include "tests/puzzles/MechanismFixture.h"

namespace umbravox::testing {
namespace {

using engine::Json;

// Puts PuzzleCabinas in a scene of eleven listed citizens, one unlisted citizen and a grille, then
// hands over the pistol with a full battery, so that each test can begin with an inoculation. The
// tests call the component directly and move time on with StepSeconds. An accepted call shows at
// once as busy, while its results are read after 3.1 s.
class CabinsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Json citizens = Json::array();
        Json list = Json::array();
        // Ten citizens use up one battery and the eleventh is left to try the empty and the
        // refilled one. The scene objects and the script's list are built together because the
        // list refers to each citizen by its path.
        for (int i = 1; i <= 11; ++i) {
            citizens.push_back(
                {{"name", "C" + std::to_string(i)}, {"components", {{{"type", "BoxCollider"}}}}});
            list.push_back("/Citizens/C" + std::to_string(i));
        }
        // Has the same collider as the others but no entry in the list, so being unlisted is the
        // only thing that can get it refused.
        citizens.push_back({{"name", "Stranger"}, {"components", {{{"type", "BoxCollider"}}}}});
        Json objects = MessageObjects();
        objects.push_back({{"name", "Grille"}});
        objects.push_back({{"name", "Citizens"}, {"children", citizens}});
        objects.push_back(
            {{"name", "Script"},
             {"components", {{{"type", "PuzzleCabinas"}, {"fields", {{"listaDeObjetos", list}}}}}}});
        tw.LoadSceneText(Json({{"objects", objects}}).dump());
        tw.StepSeconds(0.3f);
        // The pistol comes before the recharge, and both after the scene has run for 0.3 s. The
        // tests count on the ten shots this leaves.
        Cabins().PickPistola(true);
        Cabins().RecargaPistola();
    }
    // Looked up afresh on each call and dereferenced unchecked, so the scene must be loaded first.
    PuzzleCabinas& Cabins() { return *tw->Find("Script")->GetComponent<PuzzleCabinas>(); }
    engine::Object* Citizen(const std::string& name) { return tw->Find("Citizens/" + name); }

    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
};

enum class Other { Grille, Tape, Stick };

struct OverlapCase {
    const char* name;
    Other other;
    bool otherFirst;  // the other action starts 1 s before the inoculation, else 1 s after
};

class CabinsOverlapTest : public CabinsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(CabinsOverlapTest, BothActionsCompleteWhicheverStartsFirst) {
    const OverlapCase& c = GetParam();
    // Not always instantaneous: the stick case takes the tape and lets 3.1 s pass before the
    // stick, so the clock moves inside this call.
    auto other = [&] {
        switch (c.other) {
            case Other::Grille:
                Cabins().QuitaRejilla(tw->Find("Grille"));
                break;
            case Other::Tape:
                Cabins().CogeCinta();
                break;
            case Other::Stick:
                Cabins().CogeCinta();
                tw.StepSeconds(3.1f);
                Cabins().CogePalo(true);
                break;
        }
    };
    if (c.otherFirst) other();
    tw.StepSeconds(1.f);
    Cabins().PuzzleInocular(Citizen("C1"));
    tw.StepSeconds(1.f);
    if (!c.otherFirst) other();
    // Gives the action started last its full time. With the grille second, it has run 3.1 s by now
    // and the inoculation 1 + 3.1 = 4.1 s; with the grille first, it has run 5.1 s and the
    // inoculation again 4.1 s.
    tw.StepSeconds(3.1f);
    EXPECT_FALSE(Cabins().busy);
    EXPECT_EQ(Cabins().ciudadanosOk, 1);
    // One shot from the full ten, so the overlap neither lost the shot nor spent a second one.
    EXPECT_EQ(Cabins().cargas, 9);
    if (c.other == Other::Grille) {
        EXPECT_FALSE(tw->Find("Grille")->activeSelf());
    }
    EXPECT_FALSE(Cabins().rompeSlider);
    Cabins().PuzzleInocular(Citizen("C2"));
    EXPECT_TRUE(Cabins().busy) << "the next citizen can be inoculated";
}

// Only the grille is tried in both orders; the tape and the stick start after the inoculation. The
// lambda turns each case's name into the test's suffix, so names must be unique and valid in a
// gtest name.
INSTANTIATE_TEST_SUITE_P(Overlaps, CabinsOverlapTest,
                         ::testing::Values(OverlapCase{"GrilleDuring", Other::Grille, false},
                                           OverlapCase{"GrilleBefore", Other::Grille, true},
                                           OverlapCase{"TapeDuring", Other::Tape, false},
                                           OverlapCase{"StickDuring", Other::Stick, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CabinsTest, OnlyListedCitizensNotYetChosenAreInoculated) {
    Cabins().PuzzleInocular(Citizen("Stranger"));
    EXPECT_FALSE(Cabins().busy);
    Cabins().PuzzleInocular(Citizen("C1"));
    tw.StepSeconds(3.1f);
    // C1 is still in the list, so this refusal rests on the collider that the first inoculation
    // switched off.
    Cabins().PuzzleInocular(Citizen("C1"));
    EXPECT_FALSE(Cabins().busy) << "its collider is off: chosen already";
    EXPECT_FALSE(Citizen("C1")->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(Cabins().ciudadanosOk, 1);
}

TEST_F(CabinsTest, TheTenthShotEmptiesTheBatteryAndANewOneGivesTenAgain) {
    for (int i = 1; i <= 10; ++i) {
        Cabins().PuzzleInocular(Citizen("C" + std::to_string(i)));
        // Each inoculation must finish before the next call, or the loop would test overlapping
        // shots instead of ten separate ones.
        tw.StepSeconds(3.1f);
    }
    EXPECT_EQ(Cabins().ciudadanosOk, 10);
    EXPECT_FALSE(Cabins().tengoBateria);
    // C11 is listed and not yet chosen, which leaves the empty battery as the only ground for
    // refusal.
    Cabins().PuzzleInocular(Citizen("C11"));
    EXPECT_FALSE(Cabins().busy);
    Cabins().RecargaPistola();
    Cabins().PuzzleInocular(Citizen("C11"));
    // This shot leaves nine, so the recharge that follows must set the count to ten and not add
    // ten to it, which would give 19.
    tw.StepSeconds(3.1f);
    Cabins().RecargaPistola();  // with shots left: back to a full ten
    EXPECT_EQ(Cabins().cargas, 10);
    EXPECT_EQ(Cabins().ciudadanosOk, 11);
}

}  // namespace
}  // namespace umbravox::testing
