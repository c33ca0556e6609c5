#pragma once
// The icon-only HUD kind: a reticle and one interaction icon chosen by held type and focused type.
//
// - Hidden during docking transitions and with `HUDEnabled` off. State changes do not concern it.

#include <string>

#include "platform/core/Handle.h"
#include "ui/OrvHud.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace umbravox {

class MinimalHUD : public OrvHud {
  public:
    bool HUDEnabled = true;
    std::string inactiveReticle;  // sprite names
    std::string activeReticle;
    std::string unavailableReticle;
    std::string interactionIconActivate;
    std::string interactionIconActivateTwoHands;
    std::string interactionIconPickup;
    std::string interactionIconHandsFull;
    std::string interactionIconJournal;
    std::string interactionIconJournalTwoHands;
    std::string interactionIconPutBack;
    std::string interactionIconInventory;
    std::string interactionIconStatic;
    std::string interactionIconDock;
    engine::Ref<engine::Image> reticle;           // child "Reticle"
    engine::Ref<engine::Image> interactionIcon;   // child "InteractionIcon"
    engine::Ref<engine::Image> notificationIcon;  // child "NotificationIcon"
    float notificationLerpFactor = 5.f;
    float notificationLargestScale = 1.1f;
    float notificationSmallestScale = 0.9f;
    float notificationDuration = 2.5f;  // s
    bool fadingNotificationText = true;
    engine::Ref<engine::Object> unDockbtn;

    void OnUpdate() override;
    void initialize() override;
    void updateHUD() override;
    void InteractionStateChangeTo(InteractionManagerScript::eInteractionState /*state*/) override {}
    void Desconder();  // shows `unDockbtn`

  private:
    void ShowIcon(const std::string& icon);
    void ReticleOff();
    void SetShown(bool shown);
};

}  // namespace umbravox
