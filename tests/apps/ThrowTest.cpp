// Every pickup of the first wagon thrown (the drop button, with its wall check) and dropped (the drop at a
// death, without one) at each wall, point-blank and from across the aisle, on the shipped data. Each must
// end inside the wagon, at rest on something below it, and not inside a collider: an object lost in a wall
// can lock a puzzle for good.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/StateController.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "tests/apps/GameSession.h"

namespace umbravox::app::testing {
namespace {

struct Stance {
    const char* what;
    engine::Vec3 body;  // the player's body position
    float yaw;          // degrees
};

// The wagon's inside: the walls' inner faces, the floor and the ceiling.
constexpr float kHalfWidth = 1.5f, kBack = 0.f, kFront = 20.f, kCeiling = 2.6f;

const Stance kStances[] = {
    {"left wall, point-blank", {-1.1f, 0.95f, 7.5f}, -90.f},
    {"left wall, across the aisle", {1.1f, 0.95f, 7.5f}, -90.f},
    {"right wall, point-blank", {1.1f, 0.95f, 7.5f}, 90.f},
    {"right wall, across the aisle", {-1.1f, 0.95f, 7.5f}, 90.f},
    {"back wall, point-blank", {0.f, 0.95f, 0.4f}, 180.f},
    {"back wall, down the aisle", {0.f, 0.95f, 7.5f}, 180.f},
};

// true: the drop at a death; false: the drop button.
class ThrowTest : public ::testing::TestWithParam<bool> {};

bool OwnCollider(const engine::Collider& collider, const engine::Object& item) {
    for (const engine::Object* o = &collider.object(); o != nullptr; o = o->parent())
        if (o == &item) return true;
    return false;
}

TEST_P(ThrowTest, EveryPickupEndsInsideTheWagonAtRestOnASurface) {
    const bool dropAtDeath = GetParam();
    GameSession game("ASalaLoader");
    game.Seconds(2.5);
    // A patrolling enemy kicks what lies in the aisle: the throws are checked in an empty train.
    for (StateController* enemy : game.world().FindAll<StateController>())
        enemy->object().SetActive(false);
    InteractionManagerScript& hands = *InteractionManagerScript::Instance;
    std::vector<engine::Object*> pickups;
    for (InteractablePickupScript* pickup : game.world().FindAll<InteractablePickupScript>()) {
        // A USB stick goes into the inventory by itself a second after it is taken, a direct item (the
        // cabins' batteries) at once: neither is ever thrown.
        if (pickup->object().GetComponent(std::string_view("UsbHack")) != nullptr) continue;
        if (auto* item = dynamic_cast<InteractableInventoryItemScript*>(pickup);
            item && item->directoInventario)
            continue;
        pickups.push_back(&pickup->object());
    }
    ASSERT_FALSE(pickups.empty());
    // The player walks through pickups: lying at his feet is not lying inside something.
    const engine::LayerMask solids =
        engine::Physics::AllLayers &
        ~(engine::LayerMask{1} << game.world().data().Project().LayerIndex("Player"));

    for (engine::Object* item : pickups) {
        const std::string name = item->name();
        for (const Stance& stance : kStances) {
            SCOPED_TRACE(name + ", " + stance.what);
            game.Stand(stance.body, 0.f, stance.yaw);
            game.Seconds(0.2);
            if (hands.currentHeldObject.TryGet() != item) {
                hands.GetInfoFromHand(item);
                hands.holdObjectFromGameLoad(item);
            }
            game.Seconds(0.2);
            if (dropAtDeath)
                hands.DropHeldObject();
            else
                game.Tap("Drop");
            game.Seconds(3);
            if (hands.currentHeldObject.TryGet() == item) {
                EXPECT_FALSE(dropAtDeath) << "only the wall check keeps it in the hand";
                continue;
            }

            const engine::Vec3 at = item->Position();
            EXPECT_GT(at.x, -kHalfWidth);
            EXPECT_LT(at.x, kHalfWidth);
            EXPECT_GT(at.z, kBack);
            EXPECT_LT(at.z, kFront);
            EXPECT_GT(at.y, 0.f);
            EXPECT_LT(at.y, kCeiling);

            game.Seconds(0.5);
            EXPECT_LT(glm::distance(item->Position(), at), 0.01f) << "at rest";
            auto below =
                engine::Physics::Raycast(game.world(), item->Position(), engine::Vec3(0.f, -1.f, 0.f), 0.3f,
                                         engine::Physics::AllLayers, engine::QueryTriggers::Ignore);
            EXPECT_TRUE(below.has_value()) << "something under it";
            for (engine::Collider* other : engine::Physics::OverlapSphere(
                     game.world(), item->Position(), 0.005f, solids, engine::QueryTriggers::Ignore))
                EXPECT_TRUE(OwnCollider(*other, *item)) << "its centre is inside " << other->object().name();
        }
        // Out of the hand before the next one (the wall check may have refused the last throw).
        if (hands.currentHeldObject.TryGet() == item) {
            game.Stand({0.f, 0.95f, 7.5f}, 0.f, 0.f);
            game.Seconds(0.2);
            game.Tap("Drop");
            game.Seconds(2);
        }
        // Each throw lands on its own: a heap of earlier pickups at the same wall would settle under it.
        item->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstWagon, ThrowTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "DroppedAtADeath" : "ThrownWithTheDropButton";
                         });

}  // namespace
}  // namespace umbravox::app::testing
