// The icon-only HUD: one icon by held type and focused type.

#include <string>

#include "apps/setup/FrameSetup.h"
#include "interaction/OrvHUDData.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"
#include "ui/MinimalHUD.h"

namespace umbravox::testing {
namespace {

using T = BaseInteraccion::eInteractionType;

// One row: the two inputs that pick an icon, the flag that can veto or change it, and the sprites
// expected afterwards. In each row the reticle is "on" exactly when an icon is expected.
struct IconCase {
    T held;
    T looked;
    bool occupiedOrRefusing;  // the dock is occupied / the activatable refuses a full hand
    const char* icon;         // "" when the icon is off
    const char* reticle;      // the first frame, an empty record, leaves it "off"
};

// The focused type alone does not decide the icon. PUT_BACK gives "putback" only with a PICKUP in
// hand, and a focused PICKUP turns from "pickup" into "handsfull" when the held type is INVENTORY.
TEST(MinimalHudTest, TheIconFollowsTheTable) {
    // clang-format off
    const IconCase cases[] = {
        {T::NULL_TYPE, T::NULL_TYPE, false, "",          "off"},
        {T::NULL_TYPE, T::PUT_BACK,  false, "",          "off"},
        {T::NULL_TYPE, T::STATIC,    false, "static",    "on"},
        {T::NULL_TYPE, T::PICKUP,    false, "pickup",    "on"},
        {T::NULL_TYPE, T::ACTIVATE,  false, "activate",  "on"},
        {T::NULL_TYPE, T::INVENTORY, false, "inventory", "on"},
        {T::NULL_TYPE, T::DOCK,      false, "dock",      "on"},
        {T::NULL_TYPE, T::DOCK,      true,  "",          "off"},
        {T::PICKUP,    T::NULL_TYPE, false, "",          "off"},
        {T::PICKUP,    T::PUT_BACK,  false, "putback",   "on"},
        {T::PICKUP,    T::PICKUP,    false, "pickup",    "on"},
        {T::PICKUP,    T::ACTIVATE,  true,  "twohands",  "on"},
        {T::INVENTORY, T::PUT_BACK,  false, "",          "off"},
        {T::INVENTORY, T::PICKUP,    false, "handsfull", "on"},
        {T::INVENTORY, T::ACTIVATE,  false, "activate",  "on"},
        {T::INVENTORY, T::SPIRAL,    false, "",          "off"},
    };
    // clang-format on
    for (const IconCase& c : cases) {
        SCOPED_TRACE(BaseInteraccion::TypeName(c.held) + " / " + BaseInteraccion::TypeName(c.looked));
        // A new world for each row keeps the icon and reticle of one row from leaking into the
        // next.
        engine::testing::TestWorld tw;
        FrameSetup().With(EngineModule::Ui).With(GameTypes::Ui).Install(tw.world());
        tw.world().CreateScene("Hud");
        engine::Object& o = tw.world().CreateObject("HUD");
        // The HUD stays inactive while its children and sprite fields are filled in, so the
        // component comes to life with all of them in place.
        o.SetActive(false);
        auto* reticle = tw.world().CreateObject("Reticle", &o).AddComponent<engine::Image>();
        // A sprite that no row expects, so a reticle that was never written fails the comparison.
        reticle->sprite = "start";
        auto* icon = tw.world().CreateObject("InteractionIcon", &o).AddComponent<engine::Image>();
        tw.world().CreateObject("NotificationIcon", &o).AddComponent<engine::Image>();
        auto* hud = o.AddComponent<MinimalHUD>();
        // Each slot gets its own label, so the sprite read back tells which slot was chosen.
        hud->inactiveReticle = "off";
        hud->activeReticle = "on";
        hud->interactionIconStatic = "static";
        hud->interactionIconPickup = "pickup";
        hud->interactionIconActivate = "activate";
        hud->interactionIconActivateTwoHands = "twohands";
        hud->interactionIconInventory = "inventory";
        hud->interactionIconDock = "dock";
        hud->interactionIconPutBack = "putback";
        hud->interactionIconHandsFull = "handsfull";
        o.SetActive(true);
        tw.Step();

        OrvHUDData d;
        d.heldType = c.held;
        d.lookedAtType = c.looked;
        // One flag feeds two fields with opposite senses. In the PICKUP / ACTIVATE row it is true,
        // so the activatable is not allowed with a held object and "twohands" is expected.
        d.lookedAtDockOccupied = c.occupiedOrRefusing;
        d.lookedAtActivateAllowedWhenHoldingObject = !c.occupiedOrRefusing;
        hud->myHUDData = d;
        hud->updateHUD();
        // A switched-off icon reads as "" whatever sprite it still carries.
        EXPECT_EQ(icon->enabled() ? icon->sprite : std::string(), c.icon);
        EXPECT_EQ(reticle->sprite, c.reticle);
    }
}

}  // namespace
}  // namespace umbravox::testing
