#pragma once
// The pools of scenery pieces that scroll past the train's windows: walls, clouds and floor pieces, each
// made once from its template and reused, so the scenery never creates or destroys objects while it runs.
//
// - A scene component beside the scenery's spawner (`GestorParallax`), reached through `SharedInstance`
//   (the newest pool wins, so the next level's pool takes over).
// - Walls and clouds are made before the first frame; the floor pool is filled by `PreparaSuelo`, which
//   appends `amountSuelo` more pieces each time it is called.
// - A piece is free while it is inactive; `Parallalax` on the piece switches it off when its move ends.
//   Pieces are children of the pool's object, so they go with its scene.
// - Taking a piece walks its list and allocates nothing; a piece destroyed from outside is skipped.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/TemplateRef.h"

namespace umbravox {

class ObjectPool : public engine::Component {
  public:
    static engine::Ref<ObjectPool> SharedInstance;

    std::vector<engine::Ref<engine::Object>> pooledObjects;  // made at start // walls
    std::vector<engine::Ref<engine::Object>> pooledNubes;    // made at start // clouds
    std::vector<engine::Ref<engine::Object>> pooledSuelo;    // made by PreparaSuelo // floor pieces
    engine::TemplateRef objectToPool;                        // scene // the wall piece
    engine::TemplateRef nubePool;                            // scene // the cloud piece
    engine::TemplateRef sueloPool;                           // scene // the floor piece
    int amountToPool = 0;                                    // scene // walls in the pool
    int amountNubes = 0;                                     // scene // clouds in the pool
    int amountSuelo = 0;                                     // scene // floor pieces added per PreparaSuelo

    // The first inactive piece of its pool in list order, or nullptr when every piece is out.
    [[nodiscard]] engine::Object* GetPooledObject() const;
    [[nodiscard]] engine::Object* GetPooledNubes() const;
    [[nodiscard]] engine::Object* GetPooledFloor() const;

    void PreparaSuelo();  // append `amountSuelo` inactive floor pieces
    void StopFloor();     // the train stopped: every floor piece still out goes back at once

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void Fill(std::vector<engine::Ref<engine::Object>>& pool, const engine::TemplateRef& piece, int amount,
              const char* field);
};

}  // namespace umbravox
