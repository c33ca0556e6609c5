#pragma once
// A box that rewards the machines puzzle when an enemy smashes it: the box vanishes into its particles with
// a crash, and the machines terminal and its item keeper are told which box it was.
//
// - A scene component on the box, beside its trigger volume; a collider on layer 13 (the enemies) entering
//   the volume smashes it, once.
// - The terminal and the keeper are reached by their operations (PuzzleMaquinas.RewardBox,
//   GetorItems.UpdatePos) on the objects `mpuzz` and `myItem` name; an empty link, or an object without that
//   component, is logged and skipped.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Collider;
class Object;
class Renderer;
}  // namespace engine

namespace umbravox {

class CheckCyborg : public engine::Component {
  public:
    static constexpr int kSmashLayer = 13;  // the enemies' layer
    static constexpr const char* kSound = "boxHit";

    engine::Ref<engine::Object> particulas;  // scene // shown when smashed; the crash plays there
    engine::Ref<engine::Renderer> meshRend;  // scene // the box's mesh
    engine::Ref<engine::Collider> boxCol;    // scene // the two colliders switched off
    engine::Ref<engine::Collider> mexCol;    // scene
    engine::Ref<engine::Object> mpuzz;       // scene // the machines terminal (PuzzleMaquinas)
    engine::Ref<engine::Object> myItem;      // scene // its item keeper (GetorItems)
    bool roto = false;                       // = false // smashed already

    void OnTriggerEnter(const engine::TriggerContact& contact) override;

  private:
    void Tell(const engine::Ref<engine::Object>& target, const char* type, const char* operation);
};

}  // namespace umbravox
