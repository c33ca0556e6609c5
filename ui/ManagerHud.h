#pragma once
// Reveals the world item markers the player has seen. After every frame, while the test runs, the
// camera controller can look and the HUD canvas is known, each watched marker whose icon component is on
// is tested: its object well inside the screen (viewport x and y in (0.05, 0.95), in front of the camera,
// inside the canvas), and a line from the camera that hits, within 10 m and ignoring trigger volumes,
// nothing but the marker's own collider. Then its icon object is switched on, for good.
//
// - One per game scene (`Instance`); a second one destroys its own object.
// - The camera, its controller and the HUD canvas are taken 2 s after the first frame, when the test
//   starts (`canClean`).
// - Level events call CleanAll (forget every marker), NoMostrarHud / MostrarHud (stop and restart the test,
//   with the marker group's `podemosHint`), Removelobjch1 and Removecustom (inventory shortcuts).

#include <vector>

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Camera;
class Canvas;
class Object;
}  // namespace engine

namespace umbravox {

class AddItemHud;
class CamController;
class itemHud;

class ManagerHud : public engine::Component {
  public:
    static inline engine::Ref<ManagerHud> Instance = InstanceSlot<ManagerHud>("ManagerHud::Instance");

    static constexpr float kStartDelay = 2.f;      // s before the test runs
    static constexpr float kSightDistance = 10.f;  // m: farther markers stay hidden
    static constexpr float kScreenMargin = 0.05f;  // viewport share kept clear at each edge

    std::vector<engine::Ref<itemHud>> hudIconos;  // the watched markers (one registered twice is twice)
    engine::Ref<engine::Camera> ourCamera;        // the player camera, found 2 s after start
    engine::Ref<CamController> CamControl;        // its canLook gates the test
    engine::Ref<engine::Canvas> mcanvas;          // the HUD windows' canvas
    int checkLayer = -1;                          // = every layer; bits the line of sight considers
    engine::Ref<AddItemHud> canAddItem;           // the group whose podemosHint this switches
    bool cleaned = false;                         // = false // CheckImages has run
    bool canClean = false;                        // = false // the test runs

    void CleanAll();
    void NoMostrarHud();
    void MostrarHud();
    void CheckImages();
    void Removelobjch1();
    void Removecustom(engine::Object* item);  // an object carrying an inventory item

    // The test of one marker: whether it is seen now.
    [[nodiscard]] bool Sees(const itemHud& marker);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

  private:
    void FindViewers();
};

}  // namespace umbravox
