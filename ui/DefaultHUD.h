#pragma once
// The HUD kind with the reticle, the interaction label under it and the three phone hints (interact, throw,
// leave the hiding place).
//
// - Hidden while the interaction manager is suspended, during docking transitions and with `HUDEnabled` off;
//   while hidden it stays hidden for the whole frame, whatever the record says.
// - Reticle, label and hints follow one table of held kind by looked-at kind; hint texts go out to the hints
//   `interaccionNumero` names, which a cell may change before or after its text.

#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "ui/OrvHud.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace umbravox {

class UIHint;

class DefaultHUD : public OrvHud {
  public:
    bool HUDEnabled = true;  // section switches
    bool reticleEnabled = true;
    bool interactionTextEnabled = true;
    bool controlHintUIEnabled = true;
    bool notificationUIEnabled = true;
    std::string inactiveReticle;  // sprite names of the reticle looks
    std::string activeReticle;
    std::string unavailableReticle;
    engine::Ref<engine::Image> reticle;          // child "Reticle"
    engine::Ref<engine::Text> interactionLabel;  // child "InteractionTextLabel"
    engine::Vec3 interactionLabelTargetScale{0.f};
    engine::Vec3 interactionLabelLargestScale{1.2f};  // set at set-up
    engine::Vec3 interactionLabelSmallestScale{0.f};  // set at set-up
    float interactionLabelScaleChangeFactor = 24.f;   // = 24 per second
    engine::Ref<engine::Text> notificationLabel;      // child "NotificationLabel"
    engine::Vec3 notificationLabelLargestScale{1.3f};
    engine::Vec3 notificationLabelSmallestScale{0.9f};
    bool fadingNotificationText = true;
    engine::Color defaultNotificationColor{1.f};  // from the label at set-up
    engine::Color notificationFadeColor{0.f};     // the same with alpha 0
    std::string TipActivarText;                   // localized at set-up
    std::string TipCogerText;
    std::string TipDosManosYaText;
    std::string TipDevolverText;
    std::string TipExaminarText;
    std::string TipTirarText;
    std::string TipAcercarText;
    std::string activateTwoHandsHint;
    std::string TipLeerText;
    std::string TipDosManosText;
    std::string TipInventarioText;
    std::string TipAlmacenarText;
    std::string notAllowedPick;
    engine::Ref<UIHint> interactHint;  // the three live hints, chosen at set-up
    engine::Ref<UIHint> dropitemHint;
    engine::Ref<UIHint> unDockHint;
    engine::Ref<UIHint> interactHintPc;  // desktop and phone variants (scene)
    engine::Ref<UIHint> interactHintMv;
    engine::Ref<UIHint> dropitemHintPc;
    engine::Ref<UIHint> dropitemHintMv;
    engine::Ref<UIHint> unDockHintPc;
    engine::Ref<UIHint> unDockHintMv;
    // Which hints receive the action text; it stays from frame to frame until a table cell changes it.
    enum class eHintTargets { INTERACT = 0, ALL = 1, INTERACT_AND_UNDOCK = 2 };
    eHintTargets interaccionNumero = eHintTargets::INTERACT;
    bool manuallyHidingInterface = false;  // the interaction manager is suspended

    void OnUpdate() override;
    void initialize() override;
    void updateHUD() override;
    void InteractionStateChangeTo(InteractionManagerScript::eInteractionState state) override;
    void hideAllUI();

    struct HudRow;  // one cell of the held kind x looked-at kind table

  private:
    void ActivateReticle(const std::string& label, const std::string& extra);
    void DeactivateReticle();
    void ShowReticle();
    void HideReticle();
    void setMouseHints(const std::string& text);
    void ShowRow(const HudRow& row);
    void SetHintVisible(const engine::Ref<UIHint>& hint, bool visible);
    void SetHintText(const engine::Ref<UIHint>& hint, const std::string& text);
    void SetReticleSprite(const std::string& sprite);

    bool hiddenThisFrame_ = false;  // hide all ran this frame: nothing may show a hint again
};

}  // namespace umbravox

template <>
struct engine::EnumNames<umbravox::DefaultHUD::eHintTargets> {
    static constexpr const char* names[] = {"INTERACT", "ALL", "INTERACT_AND_UNDOCK"};
};
