// The hints that reveal the cabins' and the security room's objects, on the shipped game scene: the cabins
// sit in the second part of the level, and their reference holder must still reach the hint coordinator once
// that part has loaded, or those hints point at nothing.

#include <gtest/gtest.h>

#include <string>

#include "core/GestorCabinas.h"
#include "core/GestorVagon.h"
#include "core/Widgets.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "services/AdsGestion.h"
#include "settings/MenuHUD.h"
#include "tests/apps/GameSession.h"

namespace umbravox::app::testing {
namespace {

constexpr double kSettled = 2.5;  // s: both parts of the level content have loaded

TEST(CabinsHints, TheSecondPartOfTheLevelHandsTheKeysCardAndWallNumberToTheHints) {
    GameSession game("ASalaLoader");
    game.Seconds(kSettled);
    AdsGestion* hints = game.world().FindFirst<AdsGestion>();
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->_gesCabinas) << "the coordinator never heard of the cabins";
    EXPECT_EQ(GestorVagon::instance->_gestorCabinas.TryGet(), hints->_gesCabinas.TryGet());

    struct Case {
        int entry;
        const char* target;
    };
    const Case cases[] = {{1, "Card"}, {3, "Key1"}, {4, "Key2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_LT(c.entry, static_cast<int>(hints->objetosPath.size()));
        const engine::Object* target = hints->objetosPath[static_cast<std::size_t>(c.entry)].TryGet();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->name(), c.target);
    }

    // The wall number's hint reads it off the security console.
    hints->qItem = 2;
    hints->CompletadoHint();
    game.Seconds(0.1);
    EXPECT_EQ(widget::Text(MenuHUD::Instance->pistas),
              "The number on the wall: " + std::to_string(GestorVagon::instance->ranCifra));
}

}  // namespace
}  // namespace umbravox::app::testing
