#pragma once
// The spawner of the scenery outside the train: while the train runs it takes walls, clouds and floor
// pieces from `ObjectPool::SharedInstance` at fixed intervals and puts them at their spawn points; each
// piece's `Parallalax` then slides it past and hands it back.
//
// - A scene component in the level content; scene events call ActivaParallalx, ActivaSuelo and
//   CancelaParalla as the train starts and stops.
// - The first spawn of each kind comes 2 s after it is switched on. A spawn that finds every piece out is
//   skipped, so a small pool shows gaps rather than growing.
// - Switching a kind on again restarts its schedule instead of adding a second one (ActivaSuelo still adds
//   a batch of floor pieces every time).
// - Cancelling stops new spawns only; pieces already moving finish their move.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class ObjectPool;

class GestorParallax : public engine::Component {
  public:
    static constexpr float kFirstSpawn = 2.f;  // s from switching on to the first spawn

    engine::Ref<engine::Object> instaParallax;  // = none // the last wall spawned
    engine::Ref<engine::Object> cloudRepeat;    // = none // the last cloud spawned
    engine::Ref<engine::Object> floorRepeat;    // = none // the last floor piece spawned
    engine::Ref<engine::Object> posInit;        // scene // where walls appear (position and rotation)
    engine::Ref<engine::Object> posNubes;       // scene // where clouds appear (position only)
    engine::Ref<engine::Object> posFloor;       // scene // where floor pieces appear (position and rotation)
    float timeRepeat = 4.f;                     // = 4 s between clouds
    float timeRptFloor = 1.f;                   // = 1 s between floor pieces
    float timerptWall = 1.f;                    // = 1 s between walls
    bool showPared = false;                     // = false // walls and clouds are being spawned

    void ActivaParallalx();  // start walls and clouds
    void ActivaSuelo();      // add a batch of floor pieces to the pool and start the floor
    void CancelaParalla();   // stop every spawn

  private:
    void SpawnWall();
    void SpawnCloud();
    void SpawnFloor();
    void Repeat(const char* name, float interval, void (GestorParallax::*spawn)());
    ObjectPool* Pool();  // the shared pool, warned about once when there is none
    void Place(engine::Object* piece, const engine::Ref<engine::Object>& spawnPoint, bool turn,
               engine::Ref<engine::Object>& last);

    bool warnedNoPool_ = false;
};

}  // namespace umbravox
