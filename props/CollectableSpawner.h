#pragma once
// The guide line of a rewarded path hint: a line on the floor from the player to an object, redrawn along
// the navigation mesh every 0.5 s, and a marker floating over the object, until the player stands by the
// object and sees it.
//
// - A scene component in the level content with its own line renderer (`Path`); the rewarded path hint calls
//   SpawnNewObject with the object to lead to. The player is the registered player, taken before the first
//   frame (again at the call if the player came later).
// - The line follows the path to the target, or to the nearest point the player can reach; when no path
//   exists at all (the player or the target off the mesh) the last line drawn stays.
// - The end needs both: the player within 1.5 m of the target, and a 2 m ray from him toward it over
//   `layerMask` hitting the target itself (a wall between keeps the line; trigger volumes, the marker's
//   among them, do not block it). It plays "PuzzleOK" and shows
//   the hint "Hint/myDestiny".
// - A second call while a line runs leads to the new target; the old marker goes.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/TemplateRef.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace umbravox {

class CollectableSpawner : public engine::Component {
  public:
    static constexpr float kFirstDraw = 1.f;    // s from the call to the first drawing
    static constexpr float kDrawEvery = 0.5f;   // s between drawings
    static constexpr float kArrival = 1.5f;     // m: close enough to the target
    static constexpr float kSightLength = 2.f;  // m of the ray toward the target
    static constexpr float kMarkerTurn = 90.f;  // degrees about x of the marker

    engine::TemplateRef Destino;                 // scene // the marker (carries a Collectable)
    engine::Ref<engine::Object> Player;          // found before the first frame // the player
    engine::Ref<engine::LineRenderer> Path;      // scene // the line on the floor
    float PathHeightOffset = 0.25f;              // = 0.25 m the line floats over the path
    float SpawnHeightOffset = 0.5f;              // = 0.5 m the marker floats over the target
    engine::Ref<engine::Object> ActiveInstance;  // = none // the marker made
    engine::Ref<engine::Object> myDestiny;       // = none // the object the line leads to
    int layerMask = -1;                          // scene, = every layer // what the sight ray can hit

    void SpawnNewObject(engine::Object* destino);  // lead to `destino`
    void DrawPath();                               // redraw; end when the player has arrived

    void OnStart() override;

  private:
    bool Arrived(const engine::Object& player, const engine::Object& target) const;
};

}  // namespace umbravox
