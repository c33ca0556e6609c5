#include "ui/DefaultHUD.h"

#include <algorithm>

#include "interaction/InteractionHelpers.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIHint.h"

namespace umbravox {

namespace {

using eInteractionType = BaseInteraccion::eInteractionType;

constexpr float kNotificationFadeRate = 0.8f;  // per second, toward the fade colour
constexpr float kNotificationGoneAlpha = 0.1f;

template <class T>
T* FindWidget(engine::Object& root, std::string_view name) {
    engine::Object* o = root.FindChild(name);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// How one table row changes the hints: the number and the interact hint before the action text goes out,
// and what follows it.
struct DefaultHUD::HintStep {
    int numberBefore = -1;       // -1: unchanged
    int interactBefore = -1;     // -1: unchanged, 0 hidden, 1 shown
    bool distribute = true;      // the action text goes out
    int numberAfter = -1;        // -1: unchanged
    bool interactAfter = false;  // "then": the interact hint is shown afterwards
};

namespace {
using HintStep = DefaultHUD::HintStep;
constexpr HintStep kUnchanged{};
constexpr HintStep kNothing{-1, -1, false, -1, false};
constexpr HintStep Number(int n) {
    return HintStep{n, -1, true, -1, false};
}
constexpr HintStep NumberInteract(int n, bool visible) {
    return HintStep{n, visible ? 1 : 0, true, -1, false};
}
constexpr HintStep kThenZero{-1, -1, true, 0, true};
constexpr HintStep kInteractThenThree{-1, 1, true, 3, false};
constexpr HintStep kThenOne{-1, -1, true, 1, false};
}  // namespace

// [SECTION] Set-up

void DefaultHUD::initialize() {
    if (initialized) return;
    initialized = true;
    engine::Object& self = object();
    myHUDData = OrvHUDData{};
    reticle = FindWidget<engine::Image>(self, "Reticle");
    interactionLabel = FindWidget<engine::Text>(self, "InteractionTextLabel");

    for (const auto* hint :
         {&interactHintPc, &interactHintMv, &dropitemHintPc, &dropitemHintMv, &unDockHintPc, &unDockHintMv})
        if (UIHint* h = hint->TryGet()) h->setHintVisibility(false);
    interactHint = interactHintMv;
    dropitemHint = dropitemHintMv;
    unDockHint = unDockHintMv;
    engine::Log::Info("Configurar controles HUD de Movil");

    if (!HUDEnabled &&
        (reticleEnabled || interactionTextEnabled || controlHintUIEnabled || notificationUIEnabled))
        engine::Log::Warning(
            "KyvDefaultHUD:: HUD is disabled, but one or more other UI sections is enabled. HUD setting will "
            "disable all HUD elements regardless of individual setting.");

    notificationLabel = FindWidget<engine::Text>(self, "NotificationLabel");
    if (!interactHint || !dropitemHint || !unDockHint) {
        engine::Log::Error("KyvDefaultHUD:: UI Hints are missing. Set the phone hint variants on '" +
                           self.name() + "'.");
    } else {
        for (const auto* hint : {&interactHint, &dropitemHint, &unDockHint})
            (*hint)->object().SetActive(true);
    }
    if (!reticle || !interactionLabel || !notificationLabel)
        engine::Log::Error("KyvDefaultHUD:: UI and/or Journal Components are missing. '" + self.name() +
                           "' needs the children Reticle, InteractionTextLabel and NotificationLabel.");

    if (engine::Image* r = reticle.TryGet(); r != nullptr && !reticleEnabled) r->SetEnabled(false);
    if (engine::Text* l = interactionLabel.TryGet(); l != nullptr && !interactionTextEnabled)
        l->SetEnabled(false);

    interactionLabelLargestScale = engine::Vec3(1.2f);
    interactionLabelSmallestScale = engine::Vec3(0.f);
    notificationLabelLargestScale = engine::Vec3(1.3f);
    notificationLabelSmallestScale = engine::Vec3(0.9f);
    if (engine::Text* n = notificationLabel.TryGet()) {
        defaultNotificationColor = n->color;
        notificationFadeColor = engine::Color(n->color.r, n->color.g, n->color.b, 0.f);
    }

    auto text = [this](const char* key) { return Localize(world(), key); };
    TipActivarText = text("TipActivarText");
    TipCogerText = text("TipCogerText");
    TipDosManosYaText = text("TipDosManosYaText");
    TipDevolverText = text("TipDevolverText");
    TipExaminarText = text("TipExaminarText");
    TipTirarText = text("TipTirarText");
    TipAcercarText = text("TipAcercarText");
    activateTwoHandsHint = text("TipDosManosYaText");
    TipLeerText = text("TipLeerText");
    TipDosManosText = text("TipDosManosText");
    TipInventarioText = text("TipInventarioText");
    TipAlmacenarText = text("TipAlmacenarText");
    notAllowedPick = text("notAllowedPick");

    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
}

// [SECTION] The frame

void DefaultHUD::OnUpdate() {
    OrvHud::OnUpdate();
    float dt = world().time().deltaTime;
    if (engine::Text* label = interactionLabel.TryGet()) {
        engine::Object& o = label->object();
        float k = std::clamp(interactionLabelScaleChangeFactor * dt, 0.f, 1.f);
        o.SetLocalScale(o.LocalScale() + (interactionLabelTargetScale - o.LocalScale()) * k);
    }
    if (fadingNotificationText) {
        if (engine::Text* n = notificationLabel.TryGet()) {
            float k = std::clamp(kNotificationFadeRate * dt, 0.f, 1.f);
            n->color += (notificationFadeColor - n->color) * k;
            if (n->color.a <= kNotificationGoneAlpha) {
                n->text.clear();
                n->color = defaultNotificationColor;
                fadingNotificationText = false;
            }
        }
    }
}

void DefaultHUD::updateHUD() {
    const OrvHUDData& d = myHUDData;
    hiddenThisFrame_ = false;
    if (d.dockTransitionHappeningRightNow || manuallyHidingInterface || !HUDEnabled) {
        hideAllUI();
    } else {
        ShowReticle();
        SetHintVisible(unDockHint, d.dockedRightNow);
    }

    switch (d.heldType) {
        case eInteractionType::INVENTORY:
            if (!d.dockedRightNow) SetHintVisible(dropitemHint, true);
            UpdateHeldItem();
            break;
        case eInteractionType::PICKUP:
            if (!d.dockedRightNow) SetHintVisible(dropitemHint, true);
            UpdateHeldPickup();
            break;
        case eInteractionType::NULL_TYPE:
            SetHintVisible(dropitemHint, false);
            UpdateEmptyHand();
            break;
        default:
            engine::Log::Warning("Player is holding object of type '" +
                                 BaseInteraccion::TypeName(d.heldType) + "' which is not implemented.");
            break;
    }

    SetHintText(unDockHint, d.dockedRightNow && controlHintUIEnabled ? d.currentUndockHint : std::string());

    if (d.examiningObject) {
        SetHintText(interactHint, "");
        SetHintText(dropitemHint, "");
        SetHintText(unDockHint, "");
        if (engine::Image* r = reticle.TryGet()) r->SetEnabled(false);
    } else if (d.zoomedIn) {
        SetHintText(interactHint, "");
        SetHintText(dropitemHint, "");
        SetHintText(unDockHint, "");
    } else {
        veoGanzua = d.cerradura;
    }
}

void DefaultHUD::Distribute(const HintStep& step, const std::string& text) {
    if (step.numberBefore >= 0) interaccionNumero = step.numberBefore;
    if (step.interactBefore >= 0) SetHintVisible(interactHint, step.interactBefore == 1);
    if (step.distribute) setMouseHints(text);
    if (step.numberAfter >= 0) interaccionNumero = step.numberAfter;
    if (step.interactAfter) SetHintVisible(interactHint, true);
}

void DefaultHUD::UpdateHeldItem() {
    const OrvHUDData& d = myHUDData;
    const std::string& label = d.lookedAtInteractionString;
    switch (d.lookedAtType) {
        case eInteractionType::NULL_TYPE:
            DeactivateReticle();
            Distribute(NumberInteract(1, false), TipTirarText);
            break;
        case eInteractionType::PUT_BACK:
            ActivateReticle(TipDevolverText + " " + d.lookedAtPickupPutbackString, "");
            Distribute(kUnchanged, TipTirarText);
            break;
        case eInteractionType::STATIC:
        case eInteractionType::SPIRAL:
            ActivateReticle(label, "");
            Distribute(Number(1), TipTirarText);
            break;
        case eInteractionType::PICKUP:
            ActivateReticle(label, TipDosManosYaText);
            Distribute(NumberInteract(0, true), TipTirarText);
            break;
        case eInteractionType::ACTIVATE:
            if (d.lookedAtActivateAllowedWhenHoldingObject) {
                ActivateReticle(label, "");
                Distribute(NumberInteract(3, true), TipActivarText);
            } else {
                ActivateReticle(label, TipDosManosYaText);
                Distribute(kUnchanged, "");
            }
            break;
        case eInteractionType::INVENTORY:
            ActivateReticle(d.lookedAtInventoryItemName, "");
            Distribute(kThenZero, TipTirarText);
            break;
        case eInteractionType::DOCK:
            ActivateReticle(label, "");
            Distribute(NumberInteract(4, true), d.lookedAtDockHint);
            break;
        case eInteractionType::DROP:
            DeactivateReticle();
            Distribute(kUnchanged, TipTirarText);
            break;
    }
}

void DefaultHUD::UpdateHeldPickup() {
    const OrvHUDData& d = myHUDData;
    const std::string& label = d.lookedAtInteractionString;
    switch (d.lookedAtType) {
        case eInteractionType::NULL_TYPE:
            DeactivateReticle();
            Distribute(NumberInteract(1, false), TipTirarText);
            break;
        case eInteractionType::PUT_BACK:
            ActivateReticle(d.lookedAtPickupPutbackString, "");
            Distribute(Number(5), TipDevolverText);
            break;
        case eInteractionType::STATIC:
            ActivateReticle(label, "");
            Distribute(kUnchanged, TipTirarText);
            break;
        case eInteractionType::PICKUP:
        case eInteractionType::INVENTORY:
            ActivateReticle(label, TipDosManosYaText);
            Distribute(kThenZero, TipTirarText);
            break;
        case eInteractionType::ACTIVATE:
            if (d.lookedAtActivateAllowedWhenHoldingObject) {
                ActivateReticle(label, "");
                Distribute(NumberInteract(3, true), TipActivarText);
            } else {
                ActivateReticle(label, activateTwoHandsHint);
                Distribute(kUnchanged, "");
            }
            break;
        case eInteractionType::DOCK:
            ActivateReticle(label, "");
            Distribute(NumberInteract(5, true), d.lookedAtDockHint);
            break;
        case eInteractionType::SPIRAL:
            Distribute(kNothing, "");
            break;
        case eInteractionType::DROP:
            DeactivateReticle();
            Distribute(kUnchanged, TipTirarText);
            break;
    }
}

void DefaultHUD::UpdateEmptyHand() {
    const OrvHUDData& d = myHUDData;
    const std::string& label = d.lookedAtInteractionString;
    switch (d.lookedAtType) {
        case eInteractionType::NULL_TYPE:
        case eInteractionType::PUT_BACK:
            DeactivateReticle();
            Distribute(kUnchanged, "");
            break;
        case eInteractionType::STATIC:
            ActivateReticle(label, "");
            Distribute(kUnchanged, "");
            break;
        case eInteractionType::PICKUP:
            ActivateReticle(label, "");
            Distribute(kThenZero, TipCogerText);
            break;
        case eInteractionType::ACTIVATE:
            ActivateReticle(label, "");
            Distribute(kInteractThenThree, TipActivarText);
            break;
        case eInteractionType::INVENTORY:
            if (d.lookedAtInventoryPickupPermitted) {
                ActivateReticle(d.lookedAtInventoryItemName, "");
                Distribute(NumberInteract(0, true), TipCogerText);
            } else {
                ActivateReticle(notAllowedPick, "");
                Distribute(Number(1), "");
            }
            break;
        case eInteractionType::DOCK:
            ActivateReticle(label, "");
            Distribute(NumberInteract(5, true), d.lookedAtDockHint);
            break;
        case eInteractionType::DROP:
            ActivateReticle(label, "");
            Distribute(kThenOne, TipActivarText);
            engine::Log::Info("tirar objeto al suelonull00");
            break;
        case eInteractionType::SPIRAL:
            ActivateReticle(label, "");
            Distribute(kNothing, "");
            break;
    }
}

// [SECTION] Hints

void DefaultHUD::setMouseHints(const std::string& text) {
    if (!controlHintUIEnabled) {
        SetHintText(interactHint, "");
        SetHintText(dropitemHint, "");
        SetHintText(unDockHint, "");
        return;
    }
    switch (interaccionNumero) {
        case 0:
        case 5:
        case 6:
            SetHintText(interactHint, text);
            break;
        case 1:
            SetHintText(unDockHint, text);
            SetHintText(dropitemHint, text);
            SetHintText(interactHint, text);
            break;
        case 2:
            SetHintText(interactHint, text);
            SetHintText(unDockHint, text);
            break;
        case 3:
            SetHintText(unDockHint, text);
            SetHintText(interactHint, text);
            SetHintText(dropitemHint, text);
            break;
        case 4:
            SetHintText(unDockHint, text);
            SetHintText(interactHint, text);
            break;
        default:
            break;
    }
}

void DefaultHUD::SetHintVisible(const engine::Ref<UIHint>& hint, bool visible) {
    // Hidden for this frame means hidden: the rows that follow may not bring a hint back.
    if (visible && hiddenThisFrame_) return;
    if (UIHint* h = hint.TryGet()) h->setHintVisibility(visible);
}

void DefaultHUD::SetHintText(const engine::Ref<UIHint>& hint, const std::string& text) {
    if (UIHint* h = hint.TryGet()) h->setHint(text);
}

void DefaultHUD::hideAllUI() {
    for (const auto* hint : {&interactHint, &dropitemHint, &unDockHint})
        if (UIHint* h = hint->TryGet()) h->setHintVisibility(false);
    HideReticle();
    hiddenThisFrame_ = true;
}

void DefaultHUD::InteractionStateChangeTo(InteractionManagerScript::eInteractionState state) {
    if (state == InteractionManagerScript::eInteractionState::SUSPENDED) {
        hideAllUI();
        manuallyHidingInterface = true;
    } else {
        manuallyHidingInterface = false;
    }
}

// [SECTION] Reticle and label

void DefaultHUD::SetReticleSprite(const std::string& sprite) {
    if (engine::Image* r = reticle.TryGet(); r != nullptr && reticleEnabled) r->sprite = sprite;
}

void DefaultHUD::ActivateReticle(const std::string& label, const std::string& extra) {
    SetReticleSprite(extra.empty() ? activeReticle : unavailableReticle);
    if (engine::Text* l = interactionLabel.TryGet(); l != nullptr && interactionTextEnabled) {
        l->text = extra.empty() ? label : label + "\n" + extra;
        interactionLabelTargetScale = interactionLabelLargestScale;
    }
}

void DefaultHUD::DeactivateReticle() {
    SetReticleSprite(inactiveReticle);
    if (engine::Text* l = interactionLabel.TryGet()) l->text.clear();
    interactionLabelTargetScale = interactionLabelSmallestScale;
}

void DefaultHUD::ShowReticle() {
    if (engine::Image* r = reticle.TryGet()) r->SetEnabled(reticleEnabled);
    if (engine::Text* l = interactionLabel.TryGet()) {
        l->SetEnabled(interactionTextEnabled);
        l->text.clear();
    }
}

void DefaultHUD::HideReticle() {
    if (engine::Image* r = reticle.TryGet()) r->SetEnabled(false);
    if (engine::Text* l = interactionLabel.TryGet()) {
        l->SetEnabled(false);
        l->text.clear();
    }
}

}  // namespace umbravox
