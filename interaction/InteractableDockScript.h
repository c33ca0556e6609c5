#pragma once
// A place the player sits or hides in: the interaction manager docks him at `myDockTransform`, looking at
// `myFocusTransform`.
//
// - Type DOCK at creation; both transforms are required (an error is logged when one is missing).
// - dock()/unDock() mark it occupied or free, switch its own colliders off or on, play its clips on its own
//   audio source and raise the started lists; finishDocking()/finishUnDocking() raise the finished lists.

#include <string>
#include <vector>

#include "interaction/BaseInteraccion.h"
#include "interaction/GenericEvent.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class AudioSource;
class Collider;
class Object;
}  // namespace engine

namespace umbravox {

class InteractableDockScript : public BaseInteraccion {
  public:
    bool canInteractWithWhileHoldingObject = true;  // = true: may dock while holding
    engine::Ref<engine::Object> myDockTransform;    // where the player is placed
    engine::Ref<engine::Object> myFocusTransform;   // what he looks at while docked
    engine::Vec2 dockedViewLimits{45.f, 45.f};      // degrees
    engine::Vec2 DockedViewVertical{0.f, 30.f};     // degrees, vertical look range while docked
    bool smoothDock = true;                         // smooth transition into the dock
    std::string dockHintText;                       // keys of the hints
    std::string unDockHintText;
    bool playDockSounds = true;
    std::string dockingSound;  // clip names played on `dockAudio`
    std::string unDockingSound;
    engine::Ref<engine::AudioSource> dockAudio;              // own, created when missing
    bool occupied = false;                                   // the player is in this dock
    std::vector<engine::Ref<engine::Collider>> myColliders;  // own, disabled while occupied
    DockEvent DockStartedEvent;
    DockEvent DockFinishedEvent;
    DockEvent UnDockStartedEvent;
    DockEvent UnDockFinishedEvent;

    void OnCreate() override;

    [[nodiscard]] bool interactionsAllowedWhenHoldingObject() override {
        return canInteractWithWhileHoldingObject;
    }
    void dock();
    void unDock();
    void finishDocking() { DockFinishedEvent.Raise(); }
    void finishUnDocking() { UnDockFinishedEvent.Raise(); }

    [[nodiscard]] engine::Object* DockTransform() const { return myDockTransform.TryGet(); }
    [[nodiscard]] engine::Object* FocusTransform() const { return myFocusTransform.TryGet(); }
    [[nodiscard]] engine::Vec2 DockedViewLimits() const { return dockedViewLimits; }
    [[nodiscard]] bool SmoothDock() const { return smoothDock; }
    [[nodiscard]] std::string DockHintText() const { return Localize(dockHintText); }
    [[nodiscard]] std::string UnDockHintText() const { return Localize(unDockHintText); }
    [[nodiscard]] bool Occupied() const { return occupied; }
    [[nodiscard]] bool isOccupied() const { return occupied; }

  private:
    void SetCollidersEnabled(bool enabled);
    void PlayClip(const std::string& clip);
};

}  // namespace umbravox
