#pragma once
// Keeps the position of an item across reloads of the level: the item hidden in a breakable box, or a
// pickup that records where it came to rest.
//
// - A scene component on the box (or on the pickup itself), with the item and its `itemStatus` record (a
//   data asset, so it outlives the scene; the sound manager clears `usado` when a new game starts).
// - Before the first frame: a record never used takes this object's position; the item is moved to the
//   recorded position; a used record (the box was broken earlier in this game) removes this object, so
//   the broken box stays gone and its item lies where the box broke.
// - The item itself is never removed: when the record sits on the item, or the item lies inside the box,
//   only the box goes and the item stays in the level.
// - UpdatePos is called by the breakable box when it breaks and by a pickup when it lands.

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}

namespace umbravox {

class itemStatus;

class GetorItems : public engine::Component {
  public:
    engine::Ref<engine::Object> itemTaza;     // scene // the item hidden in the box
    engine::AssetRef<itemStatus> itemTazaSt;  // scene // its record across reloads

    // Marks the record used and stores `newpos`'s world position as where the item lies.
    void UpdatePos(engine::Object* newpos);

  protected:
    void OnStart() override;
};

}  // namespace umbravox
