#pragma once
// A door turned about a pivot made at run time, driven by scene event lists and by the animator of a door
// the enemies open.
//
// - Opening turns the pivot 90 degrees over `duration` away from the subject (the player unless another is
//   given), or always the same way with `forceRotada` / `doorReverted`; while open it carves the
//   navigation mesh. With `closeAgain` it closes by itself `waitInterval` s later.
// - Requests during a swing are ignored, never queued.
// - HazSonido sends the main enemy to `puntoVisita` while the door is open.
// - AbreSiCerrada / CierraSiAbierta are for animation events: they only ever open a closed door or close
//   an open one, so an event that fires again does not undo the swing.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace engine {
class BoxCollider;
class NavMeshObstacle;
class Object;
}  // namespace engine

namespace umbravox {

class OrvInteraccionActivar;

class Puerta : public engine::Component {
  public:
    bool closeAgain = false;                      // scene // close by itself after `waitInterval`
    bool isClosed = true;                         // = true
    float counter = 0.f;                          // s into the swing
    engine::Vec3 defaultAngles{0.f};              // degrees, the pivot's closed angles
    engine::Vec3 openRotation{0.f};               // degrees, the pivot's open angles
    engine::Vec3 targetRotation{0.f};             // degrees, the swing's offset
    float duration = 1.f;                         // = 1 s, scene // swing time
    float waitInterval = 2.f;                     // = 2 s, scene // open time before closing again
    engine::Vec3 pivotPosition{0.f};              // m, world
    bool opensAwayFromPlayer = false;             // scene
    bool isOpen = false;                          // = false
    bool isActive = false;                        // = false // a swing or an open period runs
    engine::Ref<engine::BoxCollider> MiBox;       // own // off during a swing
    engine::Ref<engine::Object> doorPivot;        // made at start
    engine::Ref<engine::Object> playerTransform;  // scene ("ASalaLoader:Player") // the player
    engine::Ref<engine::Object> lordTransform;    // scene // the main enemy
    engine::Ref<engine::NavMeshObstacle> obs;     // own // carves while open
    engine::Ref<OrvInteraccionActivar> msgDoor;   // own // its label follows the door
    bool forceRotada = false;                     // = false // always open to the same side
    bool haceRuidos = false;                      // scene
    bool doorReverted = false;                    // scene // always the (0, 90, 0) swing
    engine::Ref<engine::Object> puntoVisita;      // scene // where a noise sends the main enemy

    void Interact(engine::Object* subject);  // opens away from `subject` (the player when null)
    void Interact();                         // the player's: opens when closed, else closes
    void DoorPlayer();                       // as Interact() with the fixed side
    void InteractCine();                     // a scripted 60-degree opening that stays open
    void AbreSiCerrada();
    void CierraSiAbierta();
    void HazSonido();
    [[nodiscard]] float GetDistanceLord(engine::Vec3 a, engine::Vec3 b) const;
    [[nodiscard]] float GetDistancePlayer(engine::Vec3 a, engine::Vec3 b) const;

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void DoorRotation(bool side);
    void Open(engine::Vec3 offset, bool thenClose);
    void Close();
    [[nodiscard]] bool Behind(const engine::Object& subject) const;
    engine::Sequence Opening(bool thenClose);
    engine::Sequence Closing();
    void SetPivotAngles(float t);
    void SetLabel(const char* key);
    void SetCollider(bool on);
    void SetObstacle(bool on);

    bool swinging_ = false;  // a swing runs (isActive also covers the open time)
};

}  // namespace umbravox
