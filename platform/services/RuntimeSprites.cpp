/*
 * Turns decoded pictures into named sprites and keeps them in a store that belongs to the World.
 * Add checks the picture, gives it a fresh name and takes over its pixels; Find looks the name up
 * again later. Sprites are never removed, so a returned pointer stays good as long as the store
 * does.
 */
#include "platform/services/RuntimeSprites.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

Vec2 RuntimeSprite::WorldSize() const {
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

RuntimeSprites& RuntimeSprites::Of(World& world) {
    if (auto* store = world.GetSystem<RuntimeSprites>()) return *store;
    return world.AddSystem<RuntimeSprites>();
}

const RuntimeSprite* RuntimeSprites::Add(DownloadedImage picture, std::string_view source,
                                         float pixelsPerUnit, Vec2 pivot) {
    // Negative sizes count as 0 here, since casting them to size_t would wrap to huge values. A 2
    // x 3 picture must bring 24 bytes.
    const auto expected = static_cast<std::size_t>(picture.width > 0 ? picture.width : 0) *
                          static_cast<std::size_t>(picture.height > 0 ? picture.height : 0) * 4u;
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != expected) {
        Log::Warning("RuntimeSprites: the picture from " + std::string(source) + " is " +
                     std::to_string(picture.width) + " x " + std::to_string(picture.height) + " with " +
                     std::to_string(picture.pixels.size()) + " bytes; no sprite made");
        return nullptr;
    }
    // Written as a negated comparison so that NaN, which fails every comparison, also falls back
    // to the default; WorldSize divides by this value.
    if (!(pixelsPerUnit > 0.f) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = kDefaultPixelsPerUnit;
    auto sprite = std::make_unique<RuntimeSprite>();
    sprite->name = "runtime/sprite/" + std::to_string(++lastId_);
    sprite->width = picture.width;
    sprite->height = picture.height;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->picture = std::make_shared<const DownloadedImage>(std::move(picture));
    // The vector holds pointers, so its growth moves those and not the sprites callers already
    // point to.
    sprites_.push_back(std::move(sprite));
    return sprites_.back().get();
}

const RuntimeSprite* RuntimeSprites::Find(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s->name == name) return s.get();
    return nullptr;
}

}  // namespace engine
