/*
 * Looks up texts and layer numbers in data the world holds, falling back to the text itself or to
 * -1 when nothing is found. The layer lookup and the recursive setter are made to be chained, with
 * no check in between.
 */
#include "interaction/InteractionHelpers.h"

#include <set>

#include "platform/core/DataStore.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

std::string Localize(const engine::World& world, std::string_view key) {
    if (const auto* table = world.GetSystem<engine::Localization>()) return table->Get(key);
    return std::string(key);
}

std::string LocalizeIfKey(const engine::World& world, std::string_view text) {
    const auto* table = world.GetSystem<engine::Localization>();
    if (table != nullptr && table->Has(text)) return table->Get(text);
    return std::string(text);
}

int LayerNamed(const engine::World& world, std::string_view name) {
    int index = world.HasData() ? world.data().Project().LayerIndex(name) : -1;
    if (index < 0) {
        // The set outlives any one world, so a name once reported stays silent for the rest of the
        // run.
        static std::set<std::string, std::less<>> warned;
        if (warned.insert(std::string(name)).second)
            engine::Log::Warning("The project names no layer '" + std::string(name) +
                                 "'; objects keep theirs.");
    }
    return index;
}

void SetLayerRecursively(engine::Object& object, int layer) {
    // Tested before anything is touched, so a failed lookup leaves the whole subtree on its
    // present layers.
    if (layer < 0) return;
    object.SetLayer(layer);
    for (const auto& child : object.children())
        SetLayerRecursively(*child, layer);
}

}  // namespace umbravox
