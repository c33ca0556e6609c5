/*
 * Turns a request for a hint into a reveal, with a rewarded video in between unless the hint was
 * earned before. DameItemQuest stores the entry in `qItem`, and CompletadoHint later works from
 * that field alone, since the reward brings no entry number with it. A reveal needs both a trail
 * target and a window entry at the same index, so `objetosPath` and `itemsList` must stay aligned.
 * Capitulo switches the entries on and off per chapter, while UpdateItems and ReplaceObjectByIndex
 * keep the targets current.
 */
#include "services/AdsGestion.h"

#include <string>
#include <utility>

#include "core/GameGestor.h"
#include "core/GestorCabinas.h"
#include "core/LateCall.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "services/InstanceADS.h"
#include "services/ItemPuzz.h"

namespace umbravox {

namespace {

constexpr const char* kWho = "AdsGestion:";

// One chapter's changes to the hint window, not its full contents: entries in neither list keep
// their state. Chapter 2 hides entry 0 and shows entry 1, but leaves 4 to 8 as they were.
struct ChapterEntries {
    int epi;
    std::vector<int> hidden;
    std::vector<int> shown;
};

// Chapters without a row change nothing.
const ChapterEntries kChapters[] = {
    {1, {}, {0}},
    {2, {0}, {1}},
    {4, {0, 1}, {4, 5, 6, 7, 8}},
    {AdsGestion::kSecurityRoomChapter, {}, {AdsGestion::kWallNumberHint}},
};

}  // namespace

// Both steps use TryGet, so callers can ask before a session exists and need to test just the
// result.
AdsGestion* AdsGestion::OfSession() {
    GameGestor* manager = GameGestor::Instance.TryGet();
    return manager != nullptr ? manager->misAds.TryGet() : nullptr;
}

// An index out of range, an empty slot and an object without an ItemPuzz all end in the same
// warning and nullptr, so callers have one case to handle.
ItemPuzz* AdsGestion::EntryAt(int index) const {
    if (index >= 0 && index < static_cast<int>(itemsList.size())) {
        if (engine::Object* entry = itemsList[static_cast<std::size_t>(index)].TryGet()) {
            if (auto* item = entry->GetComponent<ItemPuzz>()) return item;
        }
    }
    engine::Log::Warning(std::string(kWho) + " no hint entry " + std::to_string(index));
    return nullptr;
}

void AdsGestion::DameItemQuest(int cual, ItemPuzz* thisitem) {
    // Both fields are set before the branch because CompletadoHint reads `qItem`, whether it runs
    // right here or after the video.
    oldItem = thisitem;
    qItem = cual;
    if (thisitem != nullptr && thisitem->gastado) {
        CompletadoHint();  // earned before: no advertisement
        return;
    }
    InstanceADS::Instance->PideVideoRew(InstanceADS::kRewardHint);
}

// The reveal itself, reached directly for an entry already earned or as the reward of a video. A
// `qItem` outside 0 to 9 reveals nothing and logs nothing, but the window still closes.
void AdsGestion::CompletadoHint() {
    InteractionManagerScript::Instance->DropHeldObject();
    if (qItem == kWallNumberHint) {
        if (!CallByName(*_gesCabinas->_gestorDoor, "MeshBlinkManager", "DameNumberPared"))
            engine::Log::Warning(std::string(kWho) + " the cabins console cannot show its number");
    } else if (qItem >= 0 && qItem <= 9) {
        // The slot must exist and hold a live object. With three targets, hint 3 fails the size
        // test (3 < 3), so a warning is logged and no trail is drawn.
        const bool hasTarget = qItem < static_cast<int>(objetosPath.size()) &&
                               objetosPath[static_cast<std::size_t>(qItem)].TryGet() != nullptr;
        // Looked up even when the target is missing, so that one attempt reports both gaps in the
        // log.
        ItemPuzz* entry = EntryAt(qItem);
        if (!hasTarget)
            engine::Log::Warning(std::string(kWho) + " no trail target for hint " + std::to_string(qItem));
        // The entry is crossed out only when there is a target to lead to; otherwise it stays open
        // for another try.
        if (hasTarget && entry != nullptr) {
            objetoElegido = objetosPath[static_cast<std::size_t>(qItem)];
            entry->Tachame();
            VideoVistoPAth();
        }
    }
    CloseHudPistas();
}

void AdsGestion::Capitulo(int epi) {
    for (const ChapterEntries& chapter : kChapters) {
        if (chapter.epi != epi) continue;
        // Hiding comes first, so an index listed in both columns would end up shown.
        for (int i : chapter.hidden)
            if (ItemPuzz* entry = EntryAt(i)) entry->object().SetActive(false);
        for (int i : chapter.shown)
            if (ItemPuzz* entry = EntryAt(i)) entry->object().SetActive(true);
    }
}

// Leaves `qItem` as it is, so the reward reveals the entry asked for last. Unlike DameItemQuest it
// does not look at `gastado` and requests a video each time.
void AdsGestion::AskRevealPAth() {
    InstanceADS::Instance->PideVideoRew(InstanceADS::kRewardHint);
}

// Needs `objetoElegido` to be set, as CompletadoHint does just before the call; even the log line
// for a missing spawner reads its name.
void AdsGestion::VideoVistoPAth() {
    if (!CallByName(*myPath, "CollectableSpawner", "SpawnNewObject", objetoElegido.TryGet()))
        engine::Log::Info(std::string(kWho) + " no guide trail to draw to '" + objetoElegido->name() + "'");
}

void AdsGestion::CloseHudPistas() {
    // A reward that comes once the window is closed (AskRevealPAth, or the window shut by hand) must not
    // resume a game that something else has paused since.
    GameGestor& manager = *GameGestor::Instance;
    if (widget::LayerEnabled(manager.cvPistas)) manager.QuitaVntViddo();
}

void AdsGestion::ShowGhostAds() {
    InstanceADS::Instance->PideVideoInter(1);
}

void AdsGestion::ShowPorDead() {
    InstanceADS::Instance->PideVideoInter(1);
}

void AdsGestion::MuestraControl() {
    InteractionManagerScript::Instance->openMenu();
}

void AdsGestion::QuitoControl() {
    InteractionManagerScript::Instance->closeMenu();  // resumes the game
}

void AdsGestion::UpdateItems() {
    const GestorCabinas* cabins = _gesCabinas.TryGet();
    if (cabins == nullptr) return;  // the level content has no cabins: the targets stay as they are
    // Pairs of trail index and key. Index 2 is absent because that hint shows the wall number and
    // needs no trail. `llave1` to `llave3` are the cabins' keys, not the reward items of the same
    // names in this class.
    const std::pair<int, engine::Object*> keys[] = {{1, cabins->llaveUSb.TryGet()},
                                                    {3, cabins->llave1.TryGet()},
                                                    {4, cabins->llave2.TryGet()},
                                                    {5, cabins->llave3.TryGet()}};
    // A key the cabins do not name leaves the target a hint already has (from a HintTarget) in place.
    for (const auto& [index, key] : keys)
        if (key != nullptr) ReplaceObjectByIndex(index, key);
}

// Replaces a slot but does not grow the list, so `objetosPath` must already have its full size. A
// null `obj` empties the slot, and CompletadoHint then reports that target as missing.
void AdsGestion::ReplaceObjectByIndex(int index, engine::Object* obj) {
    if (index < 0 || index >= static_cast<int>(objetosPath.size())) return;
    objetosPath[static_cast<std::size_t>(index)] = obj;
}

}  // namespace umbravox
