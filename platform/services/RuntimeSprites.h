#pragma once
// Sprites made at run time from pictures the game fetched (a downloaded picture), kept by name for as long
// as the World lives, so a renderer's "_MainTex" can name one and tests can read what it shows.
//
// - Who calls it: PictureOnRenderers when a download arrives; tests and tools read sprites back by name.
// - Add keeps the picture as one texture and cuts one sprite covering all of it. A picture that is empty or
//   whose pixel bytes do not match its size is refused with a warning (nullptr): never a sprite from nothing.
// - Of(world) finds the world's store, adding it on first use.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/services/ImageDownloader.h"

namespace engine {

class World;

struct RuntimeSprite {
    std::string name;            // "runtime/sprite/<n>", what a renderer's "_MainTex" names
    int width = 0;               // pixels
    int height = 0;              // pixels
    Vec2 pivot{0.5f};            // = (0.5, 0.5) // fraction of the size: the centre
    float pixelsPerUnit = 50.f;  // = 50 // picture pixels per metre of world
    std::shared_ptr<const DownloadedImage> picture;  // the texture's pixels, rows top first, RGBA8

    // Metres the sprite covers in the world (width, height).
    [[nodiscard]] Vec2 WorldSize() const;
};

class RuntimeSprites : public System {
  public:
    static constexpr float kDefaultPixelsPerUnit = 50.f;

    [[nodiscard]] static RuntimeSprites& Of(World& world);

    // The new sprite, or nullptr (with a warning naming `source`) when the picture cannot be one.
    const RuntimeSprite* Add(DownloadedImage picture, std::string_view source,
                             float pixelsPerUnit = kDefaultPixelsPerUnit, Vec2 pivot = Vec2(0.5f));
    [[nodiscard]] const RuntimeSprite* Find(std::string_view name) const;
    [[nodiscard]] std::size_t size() const { return sprites_.size(); }

  private:
    std::vector<std::unique_ptr<RuntimeSprite>> sprites_;
    int lastId_ = 0;
};

}  // namespace engine
