#pragma once
// The in-game advertisement coordinator on the game manager's object: which hint entries the rewarded-hint
// window offers in each chapter, what earning one reveals, and the interstitials the game manager asks for.
//
// - Who calls it: the hint window's entries (ItemPuzz.DameItem), the wagon scripts (Capitulo, the chapter
//   reward items, AskRevealPAth), the level flow (UpdateItems once the cabins content is in), the game
//   manager (ShowPorDead after a death, QuitoControl), the advertising service (CompletadoHint, the reward of
//   kind 2).
// - Puzzles ask for a hint with DameItemQuest(entry, its ItemPuzz) or AskRevealPAth(); the reward reveals
//   entry `qItem`: a guiding trail to trail target `qItem` (the spawner on `myPath`), or for entry 2 the
//   wall number of the cabins console; the entry is crossed out and the window closes.
// - Trail targets live in the level content, so they register themselves (HintTarget) or are handed over
//   (ReplaceObjectByIndex, UpdateItems, which keeps a target where the cabins name no key); an entry whose
//   target or window entry is missing reveals nothing and logs a warning.
// - Chapters 1, 2 and 4 are the wagons'; chapter 5 is the security room, whose entry trigger offers the
//   wall-number entry.
// - The requests are virtual so the session core's tests can stand in for the coordinator.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class GestorCabinas;
class ItemPuzz;

class AdsGestion : public engine::Component {
  public:
    static constexpr int kWallNumberHint = 2;       // the entry that reveals the cabins console's number
    static constexpr int kSecurityRoomChapter = 5;  // the chapter that offers it

    int qItem = 0;                                       // = 0 // the hint entry being earned
    engine::Ref<ItemPuzz> oldItem;                       // that entry
    std::vector<engine::Ref<engine::Object>> itemsList;  // the window's entries (ItemPuzz), index = entry
    engine::Ref<engine::Object> llave1;  // chapter reward items, handed over by the wagon scripts
    engine::Ref<engine::Object> llave2;
    engine::Ref<engine::Object> palanca;
    engine::Ref<engine::Object> metal1;
    engine::Ref<engine::Object> metal2;
    engine::Ref<engine::Object> metal3;
    engine::Ref<engine::Object> metal4;
    engine::Ref<engine::Object> myPath;  // the guide trail's object (its CollectableSpawner)
    std::vector<engine::Ref<engine::Object>> objetosPath;  // trail targets, index = entry
    engine::Ref<engine::Object> objetoElegido;             // the target of the last revealed trail
    engine::Ref<GestorCabinas> _gesCabinas;                // the cabins level manager, from the level flow

    // The game manager's coordinator; nullptr when there is no game manager or it has none.
    [[nodiscard]] static AdsGestion* OfSession();

    void DameItemQuest(int cual, ItemPuzz* thisitem);  // an entry's button: reveal, or earn it first
    void CompletadoHint();                             // reveal entry `qItem` (reward of kind 2)
    void Capitulo(int epi);                            // the entries of chapter `epi`
    void AskRevealPAth();                              // earn the last entry again (kind 2)
    void VideoVistoPAth();                             // the trail to `objetoElegido`
    void CloseHudPistas();                             // the hint window closes, time scale 1
    void ShowGhostAds();                               // an interstitial
    virtual void ShowPorDead();                        // the death interstitial
    void MuestraControl();                             // the in-game menu opens
    virtual void QuitoControl();                       // the in-game menu closes and the game resumes
    virtual void UpdateItems();                        // trail targets from the cabins content
    void ReplaceObjectByIndex(int index, engine::Object* obj);  // ignored outside the list

  private:
    [[nodiscard]] ItemPuzz* EntryAt(int index) const;  // nullptr, with a warning, when there is none
};

}  // namespace umbravox
