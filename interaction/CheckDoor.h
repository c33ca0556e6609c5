#pragma once
// A door the enemies open: tagged "Puerta", animated by the triggers "Open" and "Close". An enemy sets
// "Open" itself and then calls NowCheckDoor; the door closes again once the characters it tracks have left.
//
// - When enabled, 1 s later it starts tracking the player and the director's boss, captain and vice (those
//   that exist, each once, by weak handle: a character destroyed later is skipped).
// - NowCheckDoor: 2 s later and every 2 s, walks the tracked characters in order and stops at the first
//   within `distancia` of `thisDoor`; each one farther away met before that closes the door.
// - CloseDoor stops every timed call of this door (the checks and the blinking) and sets "Close".
// - DoorOnOff(open) is the console's switch: open shows `doorOpen` and lets the guarding activatable work
//   without its item; closed the reverse. Cerrado only switches the lock indicator.
// - While the door is on screen its colour blinks between `originalMaterial` and `blackMaterial`.
// - Materials are "_Color" values on the door's renderer; the indicator meshes are objects shown or hidden.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Animator;
class Object;
class Renderer;
}  // namespace engine

namespace umbravox {

class OrvInteraccionActivar;

class CheckDoor : public engine::Component {
  public:
    static constexpr float kTrackDelay = 1.f;   // s after enabling before the characters are known
    static constexpr float kCheckPeriod = 2.f;  // s between checks after an enemy opened it

    std::vector<engine::Ref<engine::Object>> npcs;  // the characters tracked, in check order
    engine::Ref<engine::Object> thisDoor;           // scene, else the own object // distances are from it
    engine::Ref<engine::Animator> anim;             // scene, else the own // "Open" and "Close"
    engine::Ref<engine::Object> meshRojo;           // scene // red lock indicator
    engine::Ref<engine::Object> meshVerde;          // scene // green indicator
    bool closeMe = false;                           // scene // show red at start
    float distancia = 2.f;                          // = 2 m // near enough to keep it open
    engine::Ref<engine::Renderer> _mesh;            // scene // the door's renderer
    engine::Color doorOpen{0.f, 1.f, 0.f, 1.f};     // colours: open, closed, current base, blink
    engine::Color doorClose{1.f, 0.f, 0.f, 1.f};
    engine::Color originalMaterial{1.f};
    engine::Color blackMaterial{0.f, 0.f, 0.f, 1.f};
    engine::Ref<OrvInteraccionActivar> doorReq;  // scene // the activatable that guards the door
    bool isVisible = true;                       // = true // on screen
    float blinkInterval = 0.5f;                  // = 0.5 s

    void NowCheckDoor();
    void DoorOnOff(bool open);
    void Cerrado(bool closed);
    void CloseDoor();
    void StartBlink();
    void StopBlink();
    void AddNpc(engine::Object* character);  // once; nothing for none

  protected:
    void OnEnable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

  private:
    void TrackCharacters();
    void CheckNpcs();
    void Blink();
    void SetColor(const engine::Color& color);

    bool blackShown_ = false;  // the blink's current half
};

}  // namespace umbravox
