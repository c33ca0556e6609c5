/*
 * OnStart reads the record and UpdatePos writes it, so what one run of the level stores decides
 * where the next start puts the item and whether this object survives.
 */
#include "puzzles/GetorItems.h"

#include "audio/itemStatus.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

namespace {
// Whether `item` is `holder` or lies somewhere under it.
bool Holds(const engine::Object& holder, const engine::Object* item) {
    for (const engine::Object* o = item; o != nullptr; o = o->parent())
        if (o == &holder) return true;
    return false;
}
}  // namespace

void GetorItems::OnStart() {
    itemStatus& record = *itemTazaSt;
    // An unused record is overwritten at each start, so an old position cannot linger in it.
    if (!record.usado) record.objectPosition = object().Position();
    engine::Object* item = itemTaza.TryGet();
    if (item == nullptr)
        engine::Log::Warning("GetorItems: '" + object().name() + "' has no item to place");
    else
        item->SetPosition(record.objectPosition);
    if (!record.usado) return;
    engine::Log::Info("me piro " + object().name());
    if (item == &object()) return;  // the record rides on the item: the item stays
    // Detached before the Destroy below, which would otherwise take the item along with its
    // parent. A null item is held by nothing, so this object still goes.
    if (Holds(object(), item)) item->SetParent(nullptr);
    world().Destroy(&object());
}

void GetorItems::UpdatePos(engine::Object* newpos) {
    itemStatus& record = *itemTazaSt;
    record.usado = true;
    // A null `newpos` still marks the record used but keeps the position stored before.
    if (newpos != nullptr) record.objectPosition = newpos->Position();
}

}  // namespace umbravox
