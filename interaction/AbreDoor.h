#pragma once
// A door the player swings open and shut, away from the main enemy. Driven by its `Orvdoor` front-end and
// by scene event lists.
//
// - OpenDoor(autoClose) opens a closed door and closes an open one; a request while it swings is dropped,
//   never queued. A door marked `esDoor` false (a later chapter's) only shows "misionFuture".
// - Opening swings 90 degrees (180 with `lateral`) over 0.6 s toward the side away from the main enemy,
//   holds 2.2 s, and closes again by itself when `closeAgain`. The collider is off during a swing.
// - While open the door carves the navigation mesh (when `canCarve`), so enemies walk round it, and with
//   `havePortal` opens its occlusion portal (on the same object), which is closed again when the door is.
// - With no main enemy in the level the door opens as if the enemy stood in front, and says so in the log.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace engine {
class BoxCollider;
class NavMeshObstacle;
class OcclusionPortal;
}  // namespace engine

namespace umbravox {

class BaseInteraccion;

class AbreDoor : public engine::Component {
  public:
    static constexpr float kSwingTime = 0.6f;  // s of each swing
    static constexpr float kHoldTime = 2.2f;   // s open before an automatic close

    std::string abrePuerta;  // sound names: opening, closing
    std::string cierraDoor;
    bool abierto = false;                           // = false // set when opening starts, cleared when closed
    engine::Quat backPosition{1.f, 0.f, 0.f, 0.f};  // the closed local rotation, taken at start
    bool ocupado = false;                           // = false // a swing runs
    bool canCarve = true;                           // = true // update the navigation obstacle
    engine::Ref<engine::NavMeshObstacle> obs;       // scene // carves the mesh while open
    engine::Ref<engine::OcclusionPortal> portal;    // own, at start when `havePortal`
    engine::Ref<BaseInteraccion> miString;          // own, at start // its label follows the door
    std::string abrir = "open";                     // label keys
    std::string cerrar = "close";
    bool havePortal = false;                 // scene // the door has an occlusion portal
    engine::Ref<engine::BoxCollider> miBox;  // own, at start // off during a swing
    int capitulo = 0;                        // the stored "chapterGame" at start; only logged
    bool esDoor = true;                      // = true // false: a later chapter's door that never opens
    bool lateral = false;                    // = false // swings 180 degrees instead of 90
    bool closeAgain = true;                  // = true, then each OpenDoor's argument

    void OpenDoor(bool autoClose);
    void SoloCierra();  // shut at once, no swing and no sound

    // The yaw (degrees) an opening swings to: away from the main enemy, wider for a lateral door.
    [[nodiscard]] float OpeningYaw() const;

  protected:
    void OnStart() override;

  private:
    engine::Sequence Opening();
    engine::Sequence Closing();
    void SetLabel(const std::string& key);
    void UpdateCarving();
    void UpdatePortal();
    void SetColliderEnabled(bool on);
    void SetYaw(float degrees);  // from the closed pose, about the door's up axis

    float swungYaw_ = 0.f;  // degrees from the closed pose
};

}  // namespace umbravox
