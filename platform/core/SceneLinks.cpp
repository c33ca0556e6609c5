/*
 * Holds references between scenes until both ends exist. Declared parks a scene's links by handle,
 * and SceneLive retries waiting links, then takes in the new scene's own; both go through Bind.
 */
#include "platform/core/SceneLinks.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine {

bool SceneLink::Bound() const {
    // The order matters: fieldEmpty reads the holder's memory, so liveness is tested first.
    return holder.IsAlive() && !fieldEmpty();
}

void SceneLinks::Declared(int sceneHandle, std::vector<SceneLink> links) {
    if (!links.empty()) declared_[sceneHandle] = std::move(links);
}

void SceneLinks::SceneLive(const Scene& live) {
    std::erase_if(links_, [](const SceneLink& link) { return !link.holder.IsAlive(); });
    for (SceneLink& link : links_)
        if (link.scene == live.name() && link.holder.IsAlive() && !link.Bound()) Bind(link, live);
    // extract removes the parked entry, so each declaration is taken in once.
    auto own = declared_.extract(live.handle());
    if (own.empty()) return;
    for (SceneLink& link : own.mapped()) {
        if (!link.holder.IsAlive()) continue;
        if (const Scene* scene = world_.FindScene(link.scene)) Bind(link, *scene);
        // Kept even when bound, so a reload of the named scene can bind it again.
        links_.push_back(std::move(link));
    }
}

void SceneLinks::Bind(SceneLink& link, const Scene& scene) {
    Object* object = scene.Find(link.path);
    Component* component = nullptr;
    if (object != nullptr && link.component != nullptr) component = object->GetComponent(*link.component);
    if (object == nullptr || (link.component != nullptr && component == nullptr)) {
        // Later failures of the same link stay quiet.
        if (!link.reported)
            Log::Error("Scene reference in " + link.where + ": '" + link.Key() + "' " +
                       (object == nullptr ? "is not in that scene" : "has no " + link.component->name) +
                       "; the field stays empty");
        link.reported = true;
        return;
    }
    link.assign(object, component);
}

}  // namespace engine
