#pragma once
// A box that rewards the machines puzzle when an enemy smashes it: the box vanishes into its particles with
// a crash, and the machines terminal and its item keeper are told which box it was.
//
// - A scene component on the box, beside its trigger volume; a collider on layer 13 (the enemies) entering
//   the volume smashes it, once.
// - An empty link to the terminal or the keeper is logged and skipped, so the other is still told.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Collider;
class Object;
class Renderer;
}  // namespace engine

namespace umbravox {

class GetorItems;
class PuzzleMaquinas;

class CheckCyborg : public engine::Component {
  public:
    static constexpr int kSmashLayer = 13;  // the enemies' layer
    static constexpr const char* kSound = "boxHit";

    engine::Ref<engine::Object> particulas;  // scene // shown when smashed; the crash plays there
    engine::Ref<engine::Renderer> meshRend;  // scene // the box's mesh
    engine::Ref<engine::Collider> boxCol;    // scene // the two colliders switched off
    engine::Ref<engine::Collider> mexCol;    // scene
    engine::Ref<PuzzleMaquinas> mpuzz;       // scene // the machines terminal
    engine::Ref<GetorItems> myItem;          // scene // the item keeper
    bool roto = false;                       // = false // smashed already

    void OnTriggerEnter(const engine::TriggerContact& contact) override;

  private:
    void Missing(const char* what) const;
};

}  // namespace umbravox
