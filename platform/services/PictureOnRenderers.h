#pragma once
// A picture from the network put on renderers as a sprite: one download through the world's Services
// (ImageDownloader: http(s) only, time-out, body cap, decoded within the size limit), then one sprite
// (RuntimeSprites: covering the whole picture, pivot at its centre, 50 pixels per metre) on every renderer.
//
// - Who calls it: game components that show a downloaded picture (a terminal's wall panels). The component
//   keeps it as a member: destroying it drops an answer still to come, so no answer lands on a component
//   that is gone. Not copyable or movable, on purpose: its answer refers to it.
// - Show starts a download; a newer Show drops the answer of the one before.
// - Success: each renderer that still exists gets the sprite as "_MainTex" and its bounds sized to the
//   sprite (width and height in metres; depth kept). Renderers destroyed meanwhile are skipped.
// - Failure of any kind (refused address, offline, network, HTTP status, not a picture, too large, a picture
//   that cannot make a sprite): a warning names the address and the reason and no renderer changes.
// - The outcome callback, if given, hears once whether the picture was shown, on the main thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/services/ImageDownloader.h"

namespace engine {

class Renderer;
class World;

class PictureOnRenderers {
  public:
    using Outcome = std::function<void(bool shown)>;

    PictureOnRenderers() = default;
    PictureOnRenderers(const PictureOnRenderers&) = delete;
    PictureOnRenderers& operator=(const PictureOnRenderers&) = delete;

    // False (with a warning) when the world has no Services: nothing is fetched and nothing changes.
    bool Show(World& world, std::string_view url, std::vector<Ref<Renderer>> renderers, Outcome outcome = {});
    void Cancel() { download_.Cancel(); }
    [[nodiscard]] bool Pending() const { return download_.Pending(); }
    // The sprite put on the renderers by the last successful answer; "" before one.
    [[nodiscard]] const std::string& shownSprite() const { return shownSprite_; }

  private:
    DownloadHandle download_;
    std::string shownSprite_;
};

}  // namespace engine
