/*
 * Fetches a picture and, once it arrives, makes a sprite of it and points a set of renderers at
 * that sprite. Show only starts the transfer; the callback does the rest later, inside the
 * downloader's Pump. The callback refers to this object, and the download_ member drops it when
 * the object is destroyed.
 */
#include "platform/services/PictureOnRenderers.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/services/RuntimeSprites.h"
#include "platform/services/Services.h"

namespace engine {

bool PictureOnRenderers::Show(World& world, std::string_view url, std::vector<Ref<Renderer>> renderers,
                              Outcome outcome) {
    auto* services = world.GetSystem<Services>();
    if (services == nullptr) {
        Log::Warning("PictureOnRenderers: no platform services to fetch " + std::string(url));
        if (outcome) outcome(false);
        return false;
    }
    std::string address(url);
    // Assigning the new handle cancels the one held before, so only the latest request can still
    // answer. The callback captures address, an owned copy, because url is a view that may be gone
    // by then.
    download_ =
        services->downloads.Download(url, [this, &world, address, renderers = std::move(renderers),
                                           outcome = std::move(outcome)](const DownloadResult& result) {
            const RuntimeSprite* sprite = nullptr;
            if (!result.Succeeded()) {
                Log::Warning("PictureOnRenderers: the picture from " + address + " did not come (" +
                             std::string(DownloadErrorName(result.error)) + ": " + result.message +
                             "); the renderers keep what they show");
            } else {
                sprite = RuntimeSprites::Of(world).Add(result.image, address);
            }
            if (sprite != nullptr) {
                const Vec2 size = sprite->WorldSize();
                for (const Ref<Renderer>& target : renderers) {
                    Renderer* r = target.TryGet();
                    if (r == nullptr) continue;
                    r->SetTexture("_MainTex", sprite->name);
                    // At the default 50 pixels per unit a 400 x 200 picture gives bounds 8 wide
                    // and 4 high.
                    r->boundsSize = Vec3(size.x, size.y, r->boundsSize.z);
                }
                shownSprite_ = sprite->name;
            }
            if (outcome) outcome(sprite != nullptr);
        });
    return true;
}

}  // namespace engine
