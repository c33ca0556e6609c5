#pragma once
// The decoy body the enemies look for and chase while the player hides.
//
// - A scene component on the decoy object, named by the director's `falsoPlayer`. Hiding places reach it
//   through the director (CheckPlayerDockRavaza, DockFactory, CheckPlayerDock).
// - Colocar stands it where the player went into hiding and turns the enemies' aim onto it; Esconder takes
//   it away and gives the aim back to the player. Its agent is on only while it is being placed (1 s), so
//   it settles on the mesh and then stands still.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class NavMeshAgent;
class Renderer;
}  // namespace engine

namespace umbravox {

class Ravaza : public engine::Component {
  public:
    static constexpr float kSettleDelay = 1.f;  // s the agent stays on after a placement
    static constexpr float kFloorReach = 2.f;   // m searched for the mesh below a placement

    engine::Ref<engine::Object> thePlayer;     // found before the first frame // the player object
    engine::Ref<engine::Renderer> mRenderer;   // scene // the decoy's body mesh
    engine::Ref<engine::Object> posCintura;    // scene // its low aim point
    engine::Ref<engine::Object> posHead;       // scene // its head aim point
    engine::Ref<engine::NavMeshAgent> mAgent;  // scene // its own agent; never turns the body
    engine::Ref<engine::Object> posFactory;    // scene // the factory hiding place's placement

    void Colocar();         // where the player stands, facing as he does
    void ColocarFactory();  // at `posFactory`
    void Esconder();        // gone; the enemies aim at the player again
    void Asentado();        // 1 s after a placement: the agent off, the player's return point set

  protected:
    void OnStart() override;

  private:
    void Place(const engine::Object& where, bool setReturnPoint);
    void SetPlayerReturnPoint();
};

}  // namespace umbravox
