/*
 * Runs the cabins' timed actions and keeps the state of the stick, the gun and the citizens. The
 * public operations check their conditions and call DecreseSlider, which queues a Run; OnUpdate
 * ages the queued runs and passes finished ones to CompleteStep, where the delayed result is
 * applied. For an inoculation that is CompleteInoculation, which counts the citizen, spends a shot
 * and, at the target number, calls AbreDoor15. Hints, sounds and menu controls go through
 * GameGestor and SoundManager, which must exist because most calls use them without a test.
 */
#include "puzzles/PuzzleCabinas.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "interaction/CheckDoor.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "props/MeshBlinkManager.h"
#include "props/MeshCambiador.h"
#include "puzzles/LinkedPart.h"

namespace umbravox {

namespace {

constexpr const char* kCaller = "PuzzleCabinas";
using Item = InventoryManagerScript::eInventoryItems;

}  // namespace

// [SECTION] Timed actions

void PuzzleCabinas::DecreseSlider(int forStep) {
    // The member step only tells which action started last; completion reads the copy in the Run.
    // The grille is copied too, so a later QuitaRejilla cannot change what this run removes.
    step = forStep;
    rompeSlider = true;
    runs_.push_back(Run{forStep, 0.f, forStep == kRejilla ? quitaLuego : engine::Ref<engine::Object>{}});
    ShowBar(0.f);
    GameGestor::Instance->CVControlMenu(false);
}

void PuzzleCabinas::OnUpdate() {
    // Leaving early also keeps the menu controls from being touched on frames without an action.
    if (runs_.empty()) return;
    const float dt = world().time().deltaTime;
    for (Run& run : runs_)
        run.elapsed += dt;
    // The bar follows the newest run. If a grille is started 2 s into an inoculation, the bar
    // restarts at 0 and stands near 1/3 when the inoculation completes.
    ShowBar(runs_.back().elapsed / kActionTime);
    // Completing may start nothing new, but it may touch the level: take the finished runs out first.
    std::vector<Run> done;
    auto finished = [](const Run& r) { return r.elapsed >= kActionTime; };
    std::copy_if(runs_.begin(), runs_.end(), std::back_inserter(done), finished);
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), finished), runs_.end());
    for (const Run& run : done)
        CompleteStep(run);
    // Tested after the completions, so a run queued by one of them would keep the controls hidden.
    // In the example above they return only with the grille, 2 s after the inoculation.
    if (!done.empty() && runs_.empty()) {
        ShowBar(0.f);
        rompeSlider = false;
        GameGestor::Instance->CVControlMenu(true);
    }
}

void PuzzleCabinas::ShowBar(float fraction) {
    if (engine::Image* bar = tempo.TryGet()) bar->SetFillAmount(std::clamp(fraction, 0.f, 1.f));
}

void PuzzleCabinas::CompleteStep(const Run& run) {
    switch (run.step) {
        case kRejilla:
            if (engine::Object* grille = run.grille.TryGet()) grille->SetActive(false);
            SoundManager::Instance->SoundSonido("14PickHeavy2");
            break;
        case kPalo:
            engine::Log::Info("PuzzleCabinas: far objects can be grabbed now");
            break;
        case kInocular:
            CompleteInoculation();
            break;
        default:
            break;
    }
}

// [SECTION] Grille and stick

void PuzzleCabinas::QuitaRejilla(engine::Object* desactivar) {
    // Must be set before DecreseSlider, which copies quitaLuego into the new run.
    quitaLuego = desactivar;
    DecreseSlider(kRejilla);
    SoundManager::Instance->SoundSonido("lockpick");
}

void PuzzleCabinas::CogeCinta() {
    InteractionManagerScript* im = InteractionManagerScript::Instance.TryGet();
    engine::Object* heldObject = im != nullptr ? im->getHeldObject() : nullptr;
    auto* held =
        heldObject != nullptr ? heldObject->GetComponent<InteractableInventoryItemScript>() : nullptr;
    // Only a held PaloLargo changes type; another item in the hand is left as it is.
    if (held != nullptr && held->inventoryItemType == Item::PaloLargo) held->ChangeTypeItem(Item::PassCode);
    DecreseSlider(kPalo);
    SoundManager::Instance->SoundSonido("ponerCinta");
    tengoCinta = true;
}

void PuzzleCabinas::CogePalo(bool tengo) {
    // Without the tape this only records whether the stick is held, with no timed run.
    if (tengoCinta) {
        DecreseSlider(kPalo);
        SoundManager::Instance->SoundSonido("lockpick");
    }
    tengoPalo = tengo;
}

// [SECTION] The gun and the citizens

void PuzzleCabinas::PickPistola(bool tengo) {
    tengoPistola = tengo;
    if (tengo && !tengoBateria) GameGestor::Instance->SacaTexto("Hint/vk9nedbat");
}

void PuzzleCabinas::RecargaPistola() {
    if (!tengoPistola) {
        GameGestor::Instance->SacaTexto("Hint/vk9batt");
        return;
    }
    GameGestor::Instance->SacaTexto("Hint/vk9tip");
    // Sets the count rather than adding to it: reloading with 3 shots left gives 10, not 13.
    cargas = kCargasPorBateria;
    tengoBateria = true;
}

void PuzzleCabinas::PuzzleInocular(engine::Object* bjetoADesactivar) {
    if (!tengoPistola) {
        GameGestor::Instance->SacaTexto("Hint/vk9tip");
        return;
    }
    if (!tengoBateria) {
        GameGestor::Instance->SacaTexto("Hint/vk9nedbat");
        return;
    }
    // The busy test comes after the gun and battery hints, so a missing item is still explained
    // during a run.
    if (busy || bjetoADesactivar == nullptr) return;
    const bool listed = std::any_of(listaDeObjetos.begin(), listaDeObjetos.end(),
                                    [&](const auto& c) { return c.TryGet() == bjetoADesactivar; });
    // Objects outside the list are ignored before any skin, collider or timer is touched.
    if (!listed) return;
    auto* collider = bjetoADesactivar->GetComponent<engine::BoxCollider>();
    // A citizen already chosen has its collider off: a direct call must not count it twice.
    if (collider != nullptr && !collider->enabled()) return;
    busy = true;
    if (auto* skin = LinkedPart<MeshCambiador>(bjetoADesactivar, kCaller,
                                               "citizen '" + bjetoADesactivar->name() + "'"))
        skin->CambiaSkin();
    if (collider != nullptr) collider->SetEnabled(false);
    SoundManager::Instance->SoundSonido("inocular");
    DecreseSlider(kInocular);
}

void PuzzleCabinas::CompleteInoculation() {
    // Released first, so another citizen can be chosen whatever the outcome below.
    busy = false;
    if (cargas > 0) {
        ++ciudadanosOk;
        --cargas;
        // The key doubles as the label when there is no localization system, giving
        // "Hint/vk9inocul :3 / 12" for the third citizen.
        std::string label = "Hint/vk9inocul";
        if (const auto* table = world().GetSystem<engine::Localization>()) label = table->Get(label);
        if (engine::Text* text = counter.TryGet())
            text->SetText(label + " :" + std::to_string(ciudadanosOk) + " / " + std::to_string(kCiudadanos));
    }
    // One battery cannot cover all twelve: the tenth shot empties it, and PuzzleInocular then asks
    // for a battery until RecargaPistola is called.
    if (cargas == 0) tengoBateria = false;
    // True from the twelfth citizen on, as 12 > 11.
    if (ciudadanosOk > kCiudadanos - 1) {
        if (GestorVagon* flow = GestorVagon::instance.TryGet())
            flow->CitizenSaved = true;
        else
            engine::Log::Warning("PuzzleCabinas: no level flow to tell the citizens are saved");
        AbreDoor15();
    }
    GameGestor::Instance->SacaTextoCiudadano("Hint/vk9inoculok", ciudadanosOk);
}

void PuzzleCabinas::AbreDoor15() {
    SoundManager::Instance->SoundSonido("PuzzleOK");
    if (CheckDoor* door = door15.TryGet())
        door->DoorOnOff(true);
    else
        engine::Log::Warning("PuzzleCabinas: no door 15 to open");
    // The console and the delayed hint are handled even when door 15 is missing.
    if (auto* console = LinkedPart<MeshBlinkManager>(consola.TryGet(), kCaller, "consola"))
        console->LlaveEncontrada();
    Invoke("Step4Hint", kStep4Delay);
}

void PuzzleCabinas::Step4Hint() {
    GameGestor::Instance->SacaTexto("Hint/m6okStep4");
}

}  // namespace umbravox
