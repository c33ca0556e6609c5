#pragma once
// The machines wagon, second part of the wheel wagon's chapter: machines to switch off, workers sent away,
// and a hook to weld with a torch before the way on opens. The level's scene events call its operations.
//
// - ApagaMaquinas: the first switched-off machine only shows the hint; the second and any later one open
//   the door (`mAnim` "Open") with the pressure sound.
// - QuemaGancho: each of the first four uses welds a joint and shows "<mr4ok1> n/4"; the fourth and every
//   later use complete the hook (hint, sound, `Door6` removed).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class Object;
class Renderer;
}  // namespace engine

namespace umbravox {

class PuzzVagon4Ext : public engine::Component {
  public:
    static constexpr int kMachines = 2;         // switched-off machines that open the door
    static constexpr int kJoints = 4;           // welded joints that complete the hook
    static constexpr float kWheelsDelay = 1.f;  // s from ActivaRuedas to the wheels shown
    static constexpr int kReloadPoint = 4;      // start point the player is reloaded at

    engine::Ref<engine::Object> cuboBlocqueo;           // scene: removed by MotorRoto
    engine::Ref<engine::Object> worker1;                // scene: removed by MotorRoto
    engine::Ref<engine::Object> worker2;                // scene: removed by ActivaWorkersComer
    engine::Ref<engine::Object> antorcha;               // scene: the torch, shown for the player
    engine::Ref<engine::Object> antorchaWorker;         // scene: the worker's torch, removed
    std::vector<engine::Ref<engine::Renderer>> ruedas;  // scene: shown by ActivaRuedas
    int maquiOff = 0;                                   // = 0 // machines switched off
    engine::Ref<engine::Animator> mAnim;                // scene: the door the machines open
    engine::Ref<engine::Object> posUno;                 // scene: where a worker is sent to eat
    engine::Ref<engine::Object> worker;                 // scene: a worker (its StateController)
    engine::Ref<engine::Object> Door6;                  // scene: removed once the hook is welded
    int uniones = 0;                                    // = 0 // hook joints welded ("union" in data)

    void MotorRoto();
    void ApagaMaquinas();
    void ActivaWorkersComer();
    void ActivaRuedas();
    void QuemaGancho();
    void AvisaWorker();

  private:
    void ShowWheels();
};

}  // namespace umbravox
