#include "player/PlayerLinks.h"

#include "platform/core/System.h"
#include "platform/core/World.h"

namespace umbravox {

namespace {
// Holds the world's links; a System so that they live and die with the World.
struct PlayerLinksSlot : engine::System {
    std::unique_ptr<PlayerLinks> links;
};
}  // namespace

PlayerLinks& Links(engine::World& world) {
    auto* slot = world.GetSystem<PlayerLinksSlot>();
    if (slot == nullptr) slot = &world.AddSystem<PlayerLinksSlot>();
    if (!slot->links) slot->links = MakeGameLinks(world);
    return *slot->links;
}

PlayerLinks& InstallPlayerLinks(engine::World& world, std::unique_ptr<PlayerLinks> links) {
    auto* slot = world.GetSystem<PlayerLinksSlot>();
    if (slot == nullptr) slot = &world.AddSystem<PlayerLinksSlot>();
    slot->links = std::move(links);
    return *slot->links;
}

}  // namespace umbravox
