/*
 * Runs up to three named repeating timers, one per kind of scenery. Each tick looks up the shared
 * pool, takes a piece of its kind and passes it to Place, which moves it to the spawn point,
 * activates it and remembers it as the last one. Walls and clouds start together, the floor
 * separately.
 */
#include "core/GestorParallax.h"

#include <string>

#include "core/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

namespace {
constexpr const char* kWalls = "SpawnWall";
constexpr const char* kClouds = "SpawnCloud";
constexpr const char* kFloor = "SpawnFloor";
constexpr float kShortestInterval = 0.02f;  // s: one fixed step; a zero interval would spawn every frame
}  // namespace

void GestorParallax::ActivaParallalx() {
    showPared = true;
    Repeat(kWalls, timerptWall, &GestorParallax::SpawnWall);
    Repeat(kClouds, timeRepeat, &GestorParallax::SpawnCloud);
}

void GestorParallax::ActivaSuelo() {
    // Without a pool the floor timer still starts, and its ticks begin to spawn once a pool can be
    // found.
    if (ObjectPool* pool = Pool()) pool->PreparaSuelo();
    Repeat(kFloor, timeRptFloor, &GestorParallax::SpawnFloor);
}

void GestorParallax::CancelaParalla() {
    showPared = false;
    // Without a name this drops the component's timed calls of every kind, including the floor,
    // which showPared does not track.
    CancelInvoke();
}

void GestorParallax::Repeat(const char* name, float interval, void (GestorParallax::*spawn)()) {
    CancelInvoke(name);
    // An interval of 0 becomes 0.02 and is logged below; 4 stays 4, so the exact comparison finds
    // no difference.
    const float rate = interval < kShortestInterval ? kShortestInterval : interval;
    if (rate != interval)
        engine::Log::Warning("GestorParallax: '" + object().name() + "' interval of " + name +
                             " is below one step; using " + std::to_string(rate) + " s");
    InvokeCall(
        name, kFirstSpawn, [this, spawn] { (this->*spawn)(); }, rate);
}

ObjectPool* GestorParallax::Pool() {
    ObjectPool* pool = ObjectPool::SharedInstance.TryGet();
    // The flag is never cleared here, so repeated ticks without a pool log one warning in total.
    if (pool == nullptr && !warnedNoPool_) {
        engine::Log::Warning("GestorParallax: '" + object().name() +
                             "' finds no ObjectPool; nothing is spawned");
        warnedNoPool_ = true;
    }
    return pool;
}

void GestorParallax::Place(engine::Object* piece, const engine::Ref<engine::Object>& spawnPoint, bool turn,
                           engine::Ref<engine::Object>& last) {
    if (piece == nullptr) return;  // every piece is out: this spawn is skipped
    if (turn)
        piece->SetPositionAndRotation(spawnPoint->Position(), spawnPoint->Rotation());
    else
        piece->SetPosition(spawnPoint->Position());
    // Activated after the move, so an inactive piece does not first appear where it was left.
    piece->SetActive(true);
    last = piece;
}

void GestorParallax::SpawnWall() {
    if (ObjectPool* pool = Pool()) Place(pool->GetPooledObject(), posInit, true, instaParallax);
}

void GestorParallax::SpawnCloud() {
    if (ObjectPool* pool = Pool()) Place(pool->GetPooledNubes(), posNubes, false, cloudRepeat);
}

void GestorParallax::SpawnFloor() {
    if (ObjectPool* pool = Pool()) Place(pool->GetPooledFloor(), posFloor, true, floorRepeat);
}

}  // namespace umbravox
