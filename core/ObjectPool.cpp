/*
 * Keeps three lists of prebuilt objects and hands out whichever is inactive. Fill does the
 * building for all three, and the getters share FirstFree, so the active flag is the only record
 * of whether a piece is in use.
 */
#include "core/ObjectPool.h"

#include <string>

#include "core/Singleton.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

engine::Ref<ObjectPool> ObjectPool::SharedInstance = InstanceSlot<ObjectPool>("ObjectPool::SharedInstance");

namespace {

// Nothing is marked as taken here: until the caller activates the returned object, the next call
// returns the same one.
engine::Object* FirstFree(const std::vector<engine::Ref<engine::Object>>& pool) {
    for (const engine::Ref<engine::Object>& piece : pool) {
        engine::Object* object = piece.TryGet();
        if (object != nullptr && !object->activeSelf() && !object->isBeingDestroyed()) return object;
    }
    return nullptr;
}

}  // namespace

void ObjectPool::OnCreate() {
    SharedInstance = this;
}

void ObjectPool::OnDestroy() {
    ReleaseInstance(SharedInstance, this);
}

void ObjectPool::OnStart() {
    Fill(pooledObjects, objectToPool, amountToPool, "objectToPool");
    Fill(pooledNubes, nubePool, amountNubes, "nubePool");
}

void ObjectPool::Fill(std::vector<engine::Ref<engine::Object>>& pool, const engine::TemplateRef& piece,
                      int amount, const char* field) {
    // Checked before the template, so a pool sized 0 may leave its template empty without a
    // warning.
    if (amount <= 0) return;
    if (!piece) {
        engine::Log::Warning("ObjectPool: '" + object().name() + "' has no template in '" + field + "'");
        return;
    }
    // Counts the pieces already there, since PreparaSuelo can fill again: 10 held plus 5 more
    // reserves 15.
    pool.reserve(pool.size() + static_cast<std::size_t>(amount));
    for (int i = 0; i < amount; ++i) {
        engine::Object* made = world().Instantiate(piece, &object());
        if (made == nullptr) return;
        // Switched off before it joins the list, because FirstFree would take an active piece for
        // one in use.
        made->SetActive(false);
        pool.emplace_back(made);
    }
}

engine::Object* ObjectPool::GetPooledObject() const {
    return FirstFree(pooledObjects);
}

engine::Object* ObjectPool::GetPooledNubes() const {
    return FirstFree(pooledNubes);
}

engine::Object* ObjectPool::GetPooledFloor() const {
    return FirstFree(pooledSuelo);
}

void ObjectPool::PreparaSuelo() {
    Fill(pooledSuelo, sueloPool, amountSuelo, "sueloPool");
}

void ObjectPool::StopFloor() {
    for (const engine::Ref<engine::Object>& piece : pooledSuelo)
        if (engine::Object* object = piece.TryGet(); object != nullptr && object->activeSelf())
            object->SetActive(false);
}

}  // namespace umbravox
