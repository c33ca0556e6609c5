// What the HUD shows for a record: reticle, label and the three hints, by held type, focused type and flags.
// No localization table is installed, so each text reads as its key.

#include <functional>
#include <string>

#include "apps/setup/FrameSetup.h"
#include "interaction/OrvHUDData.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/HudBuilder.h"

namespace umbravox::testing {
namespace {

using T = BaseInteraccion::eInteractionType;

// Builds one HUD in a fresh world, hands it a record, has it draw once and compares what its
// widgets then hold. Much of the behaviour sits in the kHintCases table, which HudHintTest runs
// row by row. A row may first draw other frames or switch HUD state, because what happened earlier
// can change what the next record shows. The later tests let world time pass instead, for the
// label's scaling, the fading notification and the removal of a second HUD. The members are public
// because the table's lambdas reach into the fixture from outside the class.
class HudFixture : public ::testing::Test {
  public:
    void SetUp() override {
        FrameSetup().With(EngineModule::Ui).With(GameTypes::Ui).Install(tw.world());
        tw.world().CreateScene("Hud");
        hud = MakeDefaultHud(tw.world());
        // MakeDefaultHud fills in the Pc and Mv hints but not interactHint, dropitemHint or
        // unDockHint. The HUD picks those in its own set-up, which runs before its first frame, so
        // without this step the text readers below would have no hint to read.
        tw.Step();
    }
    // One frame of drawing `d`.
    void Draw(const OrvHUDData& d) {
        // The record stays in the HUD after the draw, so a later Step or StepSeconds draws it
        // again. Calling updateHUD directly keeps world time still, which lets a row draw several
        // records without any fade or scaling moving on.
        hud->myHUDData = d;
        hud->updateHUD();
    }
    // A hint that is not showing reads as an empty string, so the hint columns of the table use ""
    // both for hidden and for nothing to say.
    [[nodiscard]] std::string Interact() const { return hud->interactHint->CurrentText(); }
    [[nodiscard]] std::string Throw() const { return hud->dropitemHint->CurrentText(); }
    [[nodiscard]] std::string UnDock() const { return hud->unDockHint->CurrentText(); }
    // Gives the sprite name, which is one of the three MakeDefaultHud sets (ret_off, ret_on,
    // ret_no), or "hidden" when the image is disabled. A disabled image keeps its last sprite, so
    // returning the name alone would miss the hiding.
    [[nodiscard]] std::string Reticle() const {
        return hud->reticle->enabled() ? hud->reticle->sprite : std::string("hidden");
    }
    // Keeps two states apart: an enabled label with no text gives "", as in ItemAndNothing, while
    // a disabled one gives "hidden", as in ADockingTransitionHidesEverything.
    [[nodiscard]] std::string Label() const {
        return hud->interactionLabel->enabled() ? hud->interactionLabel->text : std::string("hidden");
    }

    engine::testing::TestWorld tw;
    // Points at a component that lives in the world of tw, so it must not be used once that world
    // or the HUD object is gone.
    DefaultHUD* hud = nullptr;
};

// Gives each text field its own word, so an expectation tells which field was drawn: "Thing",
// "Key", "Hide" or "Lamp". Both permission flags start as true, and a row about a refusal turns
// one off through With.
OrvHUDData Record(T held, T looked) {
    OrvHUDData d;
    d.heldType = held;
    d.lookedAtType = looked;
    d.lookedAtInteractionString = "Thing";
    d.lookedAtInventoryItemName = "Key";
    d.lookedAtDockHint = "Hide";
    d.lookedAtPickupPutbackString = "Lamp";
    d.lookedAtInventoryPickupPermitted = true;
    d.lookedAtActivateAllowedWhenHoldingObject = true;
    return d;
}

// One row of the table. The expected texts are compared by content with the strings the fixture's
// readers return, so they must follow the same conventions, including "hidden" for a disabled
// reticle or label.
struct HintCase {
    const char* name;
    OrvHUDData record;
    std::function<void(HudFixture&)> before;  // earlier frames or state changes, may be empty
    const char* reticle;
    const char* label;
    const char* interact;
    // Compared with Throw(), which reads dropitemHint.
    const char* toss;
    const char* undock;
};

// Each row gets its own fixture object and so its own world and HUD. State left by one row cannot
// reach the next, and a row that depends on history has to create it in its before function.
class HudHintTest : public HudFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HudHintTest, TheRecordDecidesWhatShows) {
    const HintCase& c = GetParam();
    // Rows without a history pass {}, and calling an empty std::function throws, hence the test.
    // The history must run ahead of the draw below, since the checks look at the last frame drawn.
    if (c.before) c.before(*this);
    Draw(c.record);
    EXPECT_EQ(Reticle(), c.reticle);
    EXPECT_EQ(Label(), c.label);
    EXPECT_EQ(Interact(), c.interact);
    EXPECT_EQ(Throw(), c.toss);
    EXPECT_EQ(UnDock(), c.undock);
}

// Changes its own copy and returns it, so a row can write a small variation of a Record inside the
// table's initializer.
OrvHUDData With(OrvHUDData d, const std::function<void(OrvHUDData&)>& change) {
    change(d);
    return d;
}

// Columns after the history are reticle, label, interact, toss and undock. For example, an
// inventory item held while looking at PUT_BACK gives the label "TipDevolverText Lamp", a key
// followed by the put-back string, while a held PICKUP gives just "Lamp". Wherever the reticle is
// ret_no, the label gets TipDosManosYaText as a second line. A refusing activatable does that with
// a full hand, but with an empty hand it still shows ret_on and TipActivarText.
const HintCase kHintCases[] = {
    // Held inventory item.
    {"ItemAndNothing", Record(T::INVENTORY, T::NULL_TYPE), {}, "ret_off", "", "", "TipTirarText", ""},
    {"ItemAndPutBack", Record(T::INVENTORY, T::PUT_BACK), {}, "ret_on", "TipDevolverText Lamp", "", "", ""},
    {"ItemAndStatic", Record(T::INVENTORY, T::STATIC), {}, "ret_on", "Thing", "", "TipTirarText", ""},
    {"ItemAndPickup",
     Record(T::INVENTORY, T::PICKUP),
     {},
     "ret_no",
     "Thing\nTipDosManosYaText",
     "TipTirarText",
     "",
     ""},
    {"ItemAndAllowedActivatable",
     Record(T::INVENTORY, T::ACTIVATE),
     {},
     "ret_on",
     "Thing",
     "TipActivarText",
     "TipActivarText",
     ""},
    {"ItemAndRefusingActivatable",
     With(Record(T::INVENTORY, T::ACTIVATE),
          [](OrvHUDData& d) { d.lookedAtActivateAllowedWhenHoldingObject = false; }),
     {},
     "ret_no",
     "Thing\nTipDosManosYaText",
     "",
     "",
     ""},
    {"ItemAndItem", Record(T::INVENTORY, T::INVENTORY), {}, "ret_on", "Key", "TipTirarText", "", ""},
    {"ItemAndDock", Record(T::INVENTORY, T::DOCK), {}, "ret_on", "Thing", "Hide", "", ""},
    {"ItemAndSpiral", Record(T::INVENTORY, T::SPIRAL), {}, "ret_on", "Thing", "", "TipTirarText", ""},
    {"ItemAndDrop", Record(T::INVENTORY, T::DROP), {}, "ret_off", "", "", "", ""},
    // Held pickup.
    {"PickupAndNothing", Record(T::PICKUP, T::NULL_TYPE), {}, "ret_off", "", "", "TipTirarText", ""},
    {"PickupAndPutBack", Record(T::PICKUP, T::PUT_BACK), {}, "ret_on", "Lamp", "", "", ""},
    {"PickupAndPickup",
     Record(T::PICKUP, T::PICKUP),
     {},
     "ret_no",
     "Thing\nTipDosManosYaText",
     "TipTirarText",
     "",
     ""},
    {"PickupAndRefusingActivatable",
     With(Record(T::PICKUP, T::ACTIVATE),
          [](OrvHUDData& d) { d.lookedAtActivateAllowedWhenHoldingObject = false; }),
     {},
     "ret_no",
     "Thing\nTipDosManosYaText",
     "",
     "",
     ""},
    {"PickupAndStatic", Record(T::PICKUP, T::STATIC), {}, "ret_on", "Thing", "", "", ""},
    {"PickupAndAllowedActivatable",
     Record(T::PICKUP, T::ACTIVATE),
     {},
     "ret_on",
     "Thing",
     "TipActivarText",
     "TipActivarText",
     ""},
    {"PickupAndItem",
     Record(T::PICKUP, T::INVENTORY),
     {},
     "ret_no",
     "Thing\nTipDosManosYaText",
     "TipTirarText",
     "",
     ""},
    {"PickupAndDock", Record(T::PICKUP, T::DOCK), {}, "ret_on", "Thing", "Hide", "", ""},
    {"PickupAndDrop", Record(T::PICKUP, T::DROP), {}, "ret_off", "", "", "", ""},
    {"PickupAndSpiralLeavesTheReticleAlone", Record(T::PICKUP, T::SPIRAL), {}, "ret_off", "", "", "", ""},
    // Empty hand.
    {"EmptyAndNothing", Record(T::NULL_TYPE, T::NULL_TYPE), {}, "ret_off", "", "", "", ""},
    {"EmptyAndStatic", Record(T::NULL_TYPE, T::STATIC), {}, "ret_on", "Thing", "", "", ""},
    {"EmptyAndPickup", Record(T::NULL_TYPE, T::PICKUP), {}, "ret_on", "Thing", "TipCogerText", "", ""},
    {"EmptyAndActivatable",
     Record(T::NULL_TYPE, T::ACTIVATE),
     {},
     "ret_on",
     "Thing",
     "TipActivarText",
     "",
     ""},
    {"EmptyAndItem", Record(T::NULL_TYPE, T::INVENTORY), {}, "ret_on", "Key", "TipCogerText", "", ""},
    {"EmptyAndForbiddenItem",
     With(Record(T::NULL_TYPE, T::INVENTORY),
          [](OrvHUDData& d) { d.lookedAtInventoryPickupPermitted = false; }),
     {},
     "ret_on",
     "notAllowedPick",
     "",
     "",
     ""},
    {"EmptyAndDock", Record(T::NULL_TYPE, T::DOCK), {}, "ret_on", "Thing", "Hide", "", ""},
    {"EmptyAndPutBack", Record(T::NULL_TYPE, T::PUT_BACK), {}, "ret_off", "", "", "", ""},
    {"EmptyAndRefusingActivatable",
     With(Record(T::NULL_TYPE, T::ACTIVATE),
          [](OrvHUDData& d) { d.lookedAtActivateAllowedWhenHoldingObject = false; }),
     {},
     "ret_on",
     "Thing",
     "TipActivarText",
     "",
     ""},
    {"EmptyAndSpiral", Record(T::NULL_TYPE, T::SPIRAL), {}, "ret_on", "Thing", "", "", ""},
    // The number left by an earlier frame decides where a "then" row's text goes.
    {"AForbiddenItemLeavesTheThrowHintToTheNextItemRow", Record(T::INVENTORY, T::INVENTORY),
     [](HudFixture& f) {
         // The final record is the same as in ItemAndItem, which expects an empty throw hint.
         // After this frame the same record must put TipTirarText in the throw hint as well as the
         // interact hint, so the difference comes from the earlier frame alone.
         f.Draw(With(Record(T::NULL_TYPE, T::INVENTORY),
                     [](OrvHUDData& d) { d.lookedAtInventoryPickupPermitted = false; }));
     },
     "ret_on", "Key", "TipTirarText", "TipTirarText", ""},
    {"AnEmptyHandOnADropSendsTheNextTextToEveryHint", Record(T::INVENTORY, T::PUT_BACK),
     [](HudFixture& f) { f.Draw(Record(T::NULL_TYPE, T::DROP)); }, "ret_on", "TipDevolverText Lamp", "",
     "TipTirarText", ""},
    // Docked: the undock hint shows the current dock's text, whatever went to it before.
    {"DockedTheUndockHintShowsItsText",
     With(Record(T::NULL_TYPE, T::NULL_TYPE),
          [](OrvHUDData& d) {
              // Record leaves the docking fields at their defaults, so a docked row has to set
              // both the flag and the text.
              d.dockedRightNow = true;
              d.currentUndockHint = "Stand up";
          }),
     {},
     "ret_off",
     "",
     "",
     "",
     "Stand up"},
    {"DockedLookingAtAnotherDockKeepsTheUndockText",
     With(Record(T::INVENTORY, T::DOCK),
          [](OrvHUDData& d) {
              // The focused dock and the occupied one have separate texts: "Hide" goes to the
              // interact hint while "Stand up" stays in the undock hint, so neither may overwrite
              // the other.
              d.dockedRightNow = true;
              d.currentUndockHint = "Stand up";
          }),
     {},
     "ret_on",
     "Thing",
     "Hide",
     "",
     "Stand up"},
    // Hidden: nothing shows, and no row brings a hint back.
    {"ADockingTransitionHidesEverything",
     With(Record(T::NULL_TYPE, T::PICKUP), [](OrvHUDData& d) { d.dockTransitionHappeningRightNow = true; }),
     {},
     "hidden",
     "hidden",
     "",
     "",
     ""},
    {"ACutsceneHidesEverythingEvenWithAFullHand", Record(T::INVENTORY, T::NULL_TYPE),
     [](HudFixture& f) {
         // The same record without this call is ItemAndNothing, which shows ret_off and
         // TipTirarText. The state is set once and must still hold when the record is drawn
         // afterwards.
         f.hud->InteractionStateChangeTo(InteractionManagerScript::eInteractionState::SUSPENDED);
     },
     "hidden", "hidden", "", "", ""},
    {"TheHudSwitchHidesEverything", Record(T::NULL_TYPE, T::ACTIVATE),
     [](HudFixture& f) { f.hud->HUDEnabled = false; }, "hidden", "hidden", "", "", ""},
    {"TheHintSwitchEmptiesTheHints", Record(T::NULL_TYPE, T::ACTIVATE),
     [](HudFixture& f) { f.hud->controlHintUIEnabled = false; }, "ret_on", "Thing", "", "", ""},
    {"LeavingTheCutsceneShowsHintsAgain", Record(T::INVENTORY, T::NULL_TYPE),
     [](HudFixture& f) {
         f.hud->InteractionStateChangeTo(InteractionManagerScript::eInteractionState::SUSPENDED);
         // Draws a frame while suspended, so the widgets have gone through hiding before the state
         // becomes FREE. The row then expects the same result as ItemAndNothing, which shows that
         // nothing stays hidden.
         f.Draw(Record(T::INVENTORY, T::NULL_TYPE));
         f.hud->InteractionStateChangeTo(InteractionManagerScript::eInteractionState::FREE);
     },
     "ret_off", "", "", "TipTirarText", ""},
};

// The row's name becomes part of the test's name. GoogleTest accepts letters, digits and
// underscores there and needs each name to be unique within the suite, so a new row must follow
// both rules.
INSTANTIATE_TEST_SUITE_P(Table, HudHintTest, ::testing::ValuesIn(kHintCases),
                         [](const ::testing::TestParamInfo<HintCase>& p) { return p.param.name; });

TEST_F(HudFixture, SetUpPicksThePhoneHintsAndHidesTheCanvas) {
    EXPECT_EQ(hud->interactHint.TryGet(), hud->interactHintMv.TryGet());
    EXPECT_EQ(hud->dropitemHint.TryGet(), hud->dropitemHintMv.TryGet());
    EXPECT_EQ(hud->unDockHint.TryGet(), hud->unDockHintMv.TryGet());
    EXPECT_TRUE(hud->interactHintPc->hidingHint);
    // The table can still check the widgets with the canvas off, because Reticle and Label read
    // each widget's own enabled flag and not the canvas.
    EXPECT_FALSE(hud->GetComponent<engine::Canvas>()->enabled());
    EXPECT_TRUE(tw.log().Contains("Configurar controles HUD de Movil"));
}

TEST_F(HudFixture, TheLabelGrowsTowardItsTargetAndShrinksAway) {
    Draw(Record(T::NULL_TYPE, T::PICKUP));
    tw.StepSeconds(0.5f);  // the record is replayed every frame: no interaction manager here
    // Half a second must bring the scale to within 0.001 of its target of 1.2. The second half
    // starts from this full size, so reaching 0 there proves a real shrink.
    EXPECT_NEAR(hud->interactionLabel->object().localScale().x, 1.2f, 1e-3f);
    Draw(Record(T::NULL_TYPE, T::NULL_TYPE));
    tw.StepSeconds(0.5f);
    EXPECT_NEAR(hud->interactionLabel->object().localScale().x, 0.f, 1e-3f);
}

// Writes the text straight into the label and leaves the HUD to notice it. After one second the
// text is intact but its alpha has dropped below 1; after five seconds in all the text is empty.
// The alpha must then be exactly 1 again, or the next notification would start out partly or
// wholly transparent.
TEST_F(HudFixture, TheNotificationFadesAwayAndResetsItsColour) {
    engine::Text& note = *hud->notificationLabel;
    note.text = "Saved";
    tw.StepSeconds(1.f);
    EXPECT_EQ(note.text, "Saved");
    EXPECT_LT(note.color.a, 1.f);
    tw.StepSeconds(4.f);
    EXPECT_EQ(note.text, "");
    EXPECT_EQ(note.color.a, 1.f);
    EXPECT_FALSE(hud->fadingNotificationText);
}

// The cerradura flag of the record has to reach veoGanzua within one draw, with no world step
// between them.
TEST_F(HudFixture, ALockInFocusIsReported) {
    OrvHUDData d = Record(T::NULL_TYPE, T::ACTIVATE);
    d.cerradura = true;
    Draw(d);
    EXPECT_TRUE(hud->veoGanzua);
}

TEST_F(HudFixture, ASecondHudDestroysItself) {
    // The returned pointer is dropped on purpose: the object is gone after the next step, so
    // keeping it would leave it dangling. The separate name lets Find and the log check tell this
    // HUD from the first.
    MakeDefaultHud(tw.world(), "SecondHUD");
    tw.Step();
    EXPECT_EQ(OrvHud::Instance.TryGet(), hud);
    EXPECT_EQ(tw.world().Find("SecondHUD"), nullptr);
    EXPECT_TRUE(tw.log().Contains("deleting second one (called 'SecondHUD')."));
}

}  // namespace
}  // namespace umbravox::testing
