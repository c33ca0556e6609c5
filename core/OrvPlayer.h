#pragma once
// The player singleton: the player object's eye and feet points, its visibility layer for enemies, and the
// navigation obstacle that keeps enemies off him on the easiest difficulty.
//
// - Registers at creation in `instance` (also spelled `Instance`); a second player destroys its own object,
//   silently.
// - 0.25 s after its first frame it moves to the core's start point `posInicial` and applies SetObs.
// - Layers: kLayerVisible (10) is the only layer enemy sight counts as seeing the player, kLayerHidden (12)
//   while hidden, kLayerDead (2, ignored by ray tests) after a death.

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class NavMeshObstacle;
}

namespace umbravox {

class OrvPlayer : public engine::Component {
  public:
    static inline engine::Ref<OrvPlayer> instance = InstanceSlot<OrvPlayer>("OrvPlayer::instance");
    static inline engine::Ref<OrvPlayer>& Instance = instance;  // the same handle, both spellings in use

    static constexpr int kLayerVisible = 10;
    static constexpr int kLayerHidden = 12;
    static constexpr int kLayerDead = 2;
    static constexpr float kStartPlacementDelay = 0.25f;  // s after the first frame

    engine::Ref<engine::Object> Eyes;  // head point: enemies aim their sight here, the camera follows it
    engine::Ref<engine::Object> Pies;  // feet point: enemies aim here
    engine::Ref<engine::NavMeshObstacle> nacObs;  // keeps enemies' paths off the player (enabled by SetObs)
    bool enCocina = false;                        // = false // in the kitchen; the camera jumps set it

    // Layer 12 (hide) or 10 (show) on the player object, `Eyes` and `Pies`.
    void HidePlayer(bool hide);
    // On difficulty 0 the obstacle is enabled; otherwise it keeps its scene setting.
    void SetObs();
    void StartPlacement();  // the timed start placement

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace umbravox
