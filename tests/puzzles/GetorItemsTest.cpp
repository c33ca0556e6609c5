// The saved item position across reloads: a fresh record takes the box's place, a used one removes the box
// and puts the item where it was recorded, and the item itself survives wherever the record sits.

#include <gtest/gtest.h>

#include <string>

#include "audio/itemStatus.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "puzzles/GetorItems.h"
#include "tests/core/CoreFixture.h"

namespace umbravox::testing {
namespace {

using engine::Json;

enum class Holder { SeparateBox, BoxAroundTheItem, TheItemItself };

struct ReloadCase {
    const char* name;
    Holder holder;
    bool usedBefore;         // the box was broken earlier in this game
    bool boxRemains;         // the holder object is still in the level afterwards
    engine::Vec3 itemAfter;  // world position of the item after the reload
};

class GetorItemsTest : public ::testing::TestWithParam<ReloadCase> {
  protected:
    itemStatus& Record() {
        const engine::TypeInfo* type = engine::Registry::Instance().Find("itemStatus");
        return *static_cast<itemStatus*>(tw.data().LoadAsset("puzzles/WagonMugStatus", *type));
    }

    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
};

constexpr engine::Vec3 kBoxAt{1.f, 0.f, 3.f};
constexpr engine::Vec3 kBrokenAt{-1.f, 0.f, 5.f};

TEST_P(GetorItemsTest, ReloadKeepsTheItemWhereTheRecordSaysAndNeverRemovesIt) {
    const ReloadCase& c = GetParam();
    Record().usado = c.usedBefore;
    Record().objectPosition = kBrokenAt;

    const Json record = {{"type", "GetorItems"},
                         {"fields",
                          {{"itemTaza", c.holder == Holder::TheItemItself      ? "/Box"
                                        : c.holder == Holder::BoxAroundTheItem ? "/Box/Mug"
                                                                               : "/Mug"},
                           {"itemTazaSt", "puzzles/WagonMugStatus"}}}};
    Json box = {{"name", "Box"}, {"position", {kBoxAt.x, kBoxAt.y, kBoxAt.z}}, {"components", {record}}};
    Json objects = Json::array();
    if (c.holder == Holder::BoxAroundTheItem)
        box["children"] = Json::array({{{"name", "Mug"}}});
    else if (c.holder == Holder::SeparateBox)
        objects.push_back({{"name", "Mug"}, {"position", {0, 1, 0}}});
    objects.push_back(box);
    tw.LoadSceneText(Json({{"objects", objects}}).dump());
    tw.Step(2);

    engine::Object* holder = tw->Find("Box");
    EXPECT_EQ(holder != nullptr, c.boxRemains);
    // An item freed from its broken box becomes a root of its own.
    engine::Object* item = c.holder == Holder::TheItemItself ? holder : tw->Find("Mug");
    ASSERT_NE(item, nullptr) << "the item was removed with its box";
    EXPECT_EQ(item->Position(), c.itemAfter);
    EXPECT_EQ(Record().objectPosition, c.usedBefore ? kBrokenAt : kBoxAt);
}

INSTANTIATE_TEST_SUITE_P(
    Reloads, GetorItemsTest,
    ::testing::Values(
        ReloadCase{"FreshRecordTakesTheBoxPlace", Holder::SeparateBox, false, true, kBoxAt},
        ReloadCase{"BrokenBoxIsGoneItemWhereItBroke", Holder::SeparateBox, true, false, kBrokenAt},
        ReloadCase{"ItemInsideABrokenBoxSurvives", Holder::BoxAroundTheItem, true, false, kBrokenAt},
        ReloadCase{"RecordOnTheItemKeepsTheItem", Holder::TheItemItself, true, true, kBrokenAt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(GetorItemsUpdate, ABreakMarksTheRecordUsedAtTheBreakingPosition) {
    CoreWorld tw{{}, engine::testing::TestWorld::GameDataDir()};
    tw.LoadSceneText(R"({"objects": [{"name": "Mug"}, {"name": "Box", "components": [{"type": "GetorItems",
        "fields": {"itemTaza": "/Mug", "itemTazaSt": "puzzles/WagonMugStatus"}}]}]})");
    tw.Step();
    engine::Object& where = tw->CreateObject("Where");
    where.SetPosition({2.f, 0.5f, 7.f});
    tw->Find("Box")->GetComponent<GetorItems>()->UpdatePos(&where);
    const engine::TypeInfo* type = engine::Registry::Instance().Find("itemStatus");
    auto* record = static_cast<itemStatus*>(tw.data().LoadAsset("puzzles/WagonMugStatus", *type));
    EXPECT_TRUE(record->usado);
    EXPECT_EQ(record->objectPosition, engine::Vec3(2.f, 0.5f, 7.f));
}

}  // namespace
}  // namespace umbravox::testing
