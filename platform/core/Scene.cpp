/*
 * Looks up objects by name: Find resolves the first path step through FindRoot and hands the
 * remainder to that root's FindChild.
 */
#include "platform/core/Scene.h"

#include "platform/core/Object.h"

namespace engine {

Scene::Scene(World& world, std::string name, int handle)
    : world_(&world), name_(std::move(name)), handle_(handle) {}

Scene::~Scene() = default;

Object* Scene::FindRoot(std::string_view name) const {
    // Roots already being destroyed are passed over; among equal names the first wins.
    for (const auto& r : roots_)
        if (!r->isBeingDestroyed() && r->name() == name) return r.get();
    return nullptr;
}

Object* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Player/Eyes" splits at 6. Without a slash, the whole text names the root.
    auto slash = path.find('/');
    Object* root = FindRoot(path.substr(0, slash));
    if (root == nullptr || slash == std::string_view::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

}  // namespace engine
