#pragma once
// The actions of the cabins: the grille taken off with a lockpick, the long stick taped so it reaches far
// objects, and the twelve citizens inoculated with a gun that takes a battery of ten shots. The level's
// scene events (activatables used with the held item, pickups) call its operations.
//
// - Every action takes 3 s, shown on the filling bar `tempo` with the HUD controls hidden; each run
//   completes the action it was started for, even when another starts meanwhile (a grille taken off during
//   an inoculation does not swallow the inoculation). The controls come back when the last run ends.
// - One inoculation runs at a time; a citizen must be in `listaDeObjetos` and not already done (its box
//   collider goes off when it is chosen).
// - The twelfth citizen sets the level flow's CitizenSaved and opens the console's door 15 (AbreDoor15).
// - Which actions exist and when they are offered is scene data; the shots are counted only on completion.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace umbravox {

class CheckDoor;

class PuzzleCabinas : public engine::Component {
  public:
    static constexpr float kActionTime = 3.f;     // s of every action
    static constexpr int kCargasPorBateria = 10;  // shots a battery holds
    static constexpr int kCiudadanos = 12;        // citizens to inoculate
    static constexpr float kStep4Delay = 5.f;     // s from door 15 to its hint

    enum Step { kNinguno = 0, kRejilla = 1, kPalo = 2, kInocular = 3 };

    engine::Ref<engine::Image> tempo;                         // scene // the filled bar, 0..1
    engine::Ref<engine::Object> quitaLuego;                   // = none // the grille being removed
    bool rompeSlider = false;                                 // = false // cleared when a bar run ends
    int step = kNinguno;                                      // = 0 // the action last started
    engine::Ref<engine::Text> counter;                        // scene // the citizens counter
    bool tengoCinta = false;                                  // = false // the tape is on the stick
    bool tengoPalo = false;                                   // = false // the stick is held
    std::vector<engine::Ref<engine::Object>> listaDeObjetos;  // scene // the citizens
    bool busy = false;                                        // = false // an inoculation is running
    int ciudadanosOk = 0;                                     // = 0 // citizens inoculated
    bool tengoPistola = false;                                // = false // the gun is held
    bool tengoBateria = false;                                // = false // the gun is loaded
    int cargas = 0;                                           // = 0 // shots left
    engine::Ref<CheckDoor> door15;                            // scene // the console's door panel 15
    engine::Ref<engine::Object> consola;                      // scene // the console (its MeshBlinkManager)

    void QuitaRejilla(engine::Object* desactivar);
    void CogeCinta();
    void CogePalo(bool tengo);
    void PickPistola(bool tengo);
    void RecargaPistola();
    void PuzzleInocular(engine::Object* bjetoADesactivar);
    void AbreDoor15();
    void Step4Hint();

  protected:
    void OnUpdate() override;

  private:
    struct Run {
        int step = kNinguno;
        float elapsed = 0.f;                 // s
        engine::Ref<engine::Object> grille;  // the grille of a grille run
    };

    void DecreseSlider(int forStep);
    void CompleteStep(const Run& run);
    void CompleteInoculation();
    void ShowBar(float fraction);

    std::vector<Run> runs_;  // the actions under way, oldest first
};

}  // namespace umbravox
