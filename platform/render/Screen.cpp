/*
 * Validates and stores the screen size, and supplies a default size for worlds that have no
 * Screen.
 */
#include "platform/render/Screen.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

bool Screen::SetResolution(int width, int height) {
    // Both sides are tested before either is stored, so a refused call leaves the old pair intact.
    // Refusing 0 also keeps aspect() from dividing by zero.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Log::Warning("Screen: " + std::to_string(width) + " x " + std::to_string(height) +
                     " is not a screen size; kept " + std::to_string(width_) + " x " +
                     std::to_string(height_));
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

Vec2 Screen::SizeOf(const World& world) {
    const Screen* screen = world.GetSystem<Screen>();
    return screen != nullptr ? screen->size()
                             : Vec2(static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight));
}

}  // namespace engine
