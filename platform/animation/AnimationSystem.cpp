/*
 * Keeps one list of enabled Animators and one of legacy players, and steps both once per frame.
 * Components join and leave through Add and Remove, which may happen in the middle of a step.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // A second Add of the same component changes nothing, so it is not stepped twice in a frame.
    if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.TryGet() == &item; }))
        list.emplace_back(&item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.RawPointer() == &item; });
}

template <class T>
void StepAll(World& world, std::vector<Ref<T>>& list, float dt) {
    auto snapshot = list;  // stepping may enable or disable others
    // A component added during the loop waits for the next frame; one disabled during it is still
    // called, but its own Advance returns at once.
    for (const Ref<T>& r : snapshot)
        if (T* item = r.TryGet()) world.Guard(item, "Animate", [&] { item->Advance(dt); });
    // Drops handles whose component is gone but was not removed.
    std::erase_if(list, [](const Ref<T>& r) { return !r.IsAlive(); });
}

}  // namespace

void AnimationSystem::Add(Animator& animator) {
    AddOnce(animators_, animator);
}
void AnimationSystem::Remove(Animator& animator) {
    RemoveItem(animators_, animator);
}
void AnimationSystem::Add(Animation& player) {
    AddOnce(players_, player);
}
void AnimationSystem::Remove(Animation& player) {
    RemoveItem(players_, player);
}

void AnimationSystem::Advance() {
    const float dt = world_.time().deltaTime;
    StepAll(world_, animators_, dt);
    StepAll(world_, players_, dt);
}

}  // namespace engine
