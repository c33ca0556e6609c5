/*
 * Runs the mini-games of the overlay from outside calls and timers, with no frame update of its
 * own. Cable cuts are counted and dial angles are tested against a band, and both routes end in
 * ComonExito. The piano route stands apart: OnStart shuffles listTeclas, Demostracion and
 * ApagaTecla light and unlight one entry of teclas, and PulsaTecla and SueltaTecla step through
 * the shuffled numbers.
 */
#include "puzzles/MiniGame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "player/DragRotate.h"

namespace umbravox {

namespace {

constexpr engine::Color kKeyLit{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kKeyOff{1.f, 1.f, 1.f, 1.f};

}  // namespace

void MiniGame::OnStart() {
    if (!playingPiano) return;
    // Each key gets a random sort key in [0, 1]; the list is sorted by it.
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(listTeclas.size());
    for (int tecla : listTeclas)
        keyed.emplace_back(world().random().Range(0.f, 1.f), tecla);
    // Sorting by the random half of each pair shuffles the keys: draws 0.7, 0.2, 0.5 for keys 1,
    // 2, 3 give 2, 3, 1. Equal draws keep their earlier order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        listTeclas[i] = keyed[i].second;
    if (engine::Object* play = test1.TryGet()) {
        if (auto* button = play->GetComponent<engine::Button>()) {
            // The listener holds a Ref instead of a plain pointer, so a press after this component
            // is gone does nothing.
            engine::Ref<MiniGame> self = this;
            button->AddListener([self] {
                if (MiniGame* game = self.TryGet()) game->Demostracion();
            });
        }
    }
    Invoke("Demostracion", kDemoDelay);
}

void MiniGame::ComonExito() {
    SoundManager::Instance->SoundSonido("PuzzleOK");
    if (engine::Object* exit = ExitBtn.TryGet()) exit->SetActive(false);
    if (engine::Object* done = CompletedBtn.TryGet()) done->SetActive(true);
}

void MiniGame::Cortado() {
    ++cortados;
    if (cortados >= kCablesToCut) ComonExito();
}

void MiniGame::RadioGrado(float grados, engine::Object& dial) {
    engine::Log::Info("MiniGame: dial " + dial.name() + " at " + std::to_string(grados));
    // Read before the locks, so only the report that locks the second dial succeeds. With dial 2
    // locked, dial 1 at 45 degrees locks and solves; at exactly 30 it does neither.
    const bool wasSolved = circle1Set && circle2Set;
    if (&dial == circle1.TryGet() && InBand(grados, kDial1Low, kDial1High) && !circle1Set)
        Lock(dial, circle1Set);
    if (&dial == circle2.TryGet() && InBand(grados, kDial2Low, kDial2High) && !circle2Set)
        Lock(dial, circle2Set);
    if (!wasSolved && circle1Set && circle2Set) ComonExito();
}

void MiniGame::RadioGradoDe(float grados, engine::Object* dial) {
    if (dial == nullptr) {
        engine::Log::Warning("MiniGame: a dial report names no dial");
        return;
    }
    RadioGrado(grados, *dial);
}

void MiniGame::Lock(engine::Object& dial, bool& set) {
    set = true;
    if (auto* drag = dial.GetComponent<DragRotate>()) drag->SetEnabled(false);
}

void MiniGame::Tecla(int pulsacion) {
    engine::Log::Info("MiniGame: key " + std::to_string(pulsacion));
}

void MiniGame::Demostracion() {
    if (teclas.size() < 2) return;
    if (engine::Image* key = teclas[1].TryGet()) key->color = kKeyLit;
    Invoke("ApagaTecla", kKeyFlash);
}

void MiniGame::ApagaTecla() {
    if (teclas.size() < 2) return;
    if (engine::Image* key = teclas[1].TryGet()) key->color = kKeyOff;
}

void MiniGame::PulsaTecla() {
    // libre stays false until SueltaTecla runs, so presses cannot overlap; once presionado reaches
    // the list's length, nothing more is played.
    if (!libre || presionado >= static_cast<int>(listTeclas.size())) return;
    const int numero = listTeclas[static_cast<std::size_t>(presionado)];
    engine::Log::Info("MiniGame: playing key " + std::to_string(numero));
    ++presionado;
    libre = false;
    Invoke("SueltaTecla", kKeyFlash);
}

void MiniGame::SueltaTecla() {
    libre = true;
}

}  // namespace umbravox
