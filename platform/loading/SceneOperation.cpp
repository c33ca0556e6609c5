/*
 * Resolves the stored handle against the world's scene list on every call, so no pointer to a
 * scene is kept.
 */
#include "platform/loading/SceneOperation.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace engine {

Scene* SceneOperation::scene() const {
    if (sceneHandle_ == 0) return nullptr;
    for (const auto& s : world_.scenes())
        if (s->handle() == sceneHandle_) return s->IsLoaded() ? s.get() : nullptr;
    return nullptr;
}

}  // namespace engine
