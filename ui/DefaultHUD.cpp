// The default HUD: the table that decides reticle, label and hints; set-up; the frame; hint texts.
//
// [SECTION] The table of held kind by looked-at kind
// [SECTION] Set-up
// [SECTION] The frame
// [SECTION] Hints
// [SECTION] Reticle and label

#include "ui/DefaultHUD.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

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

// The fade covers this rate times dt of what is left in each frame, so it slows as it nears the
// target. From alpha 1 down to 0.1 takes about 2.9 s (ln 10 / 0.8).
constexpr float kNotificationFadeRate = 0.8f;  // per second, toward the fade colour
// Such an approach does not quite arrive at alpha 0, so the text counts as gone at this value.
constexpr float kNotificationGoneAlpha = 0.1f;

// Gives null both when the child is absent and when it lacks the component, so one check at the
// caller covers the two cases.
template <class T>
T* FindWidget(engine::Object& root, std::string_view name) {
    engine::Object* o = root.FindChild(name);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

// [SECTION] The table of held kind by looked-at kind

// What the hand holds, as the table reads it.
enum class eHeld { ITEM, PICKUP, EMPTY, COUNT };

// What the player looks at, with the one detail of the record that changes the cell.
enum class eLookedAt {
    // The order of these values is the cell order in kItemRows, kPickupRows and kEmptyRows, so a
    // new kind needs a cell at the same place in all three. A cell left out at the end still
    // compiles and becomes a default Row, which sends out an empty action text.
    NOTHING,
    PUT_BACK,
    STATIC,
    PICKUP,
    ACTIVATE_WHILE_HOLDING,  // an activatable that takes a full hand
    ACTIVATE_TWO_HANDS,      // one that wants both hands free
    ITEM,
    FORBIDDEN_ITEM,  // an inventory item that may not be taken
    DOCK,
    DROP,
    SPIRAL,
    COUNT
};

// KEEP is used by one cell, a held pickup looking at a spiral; the other cells choose OFF or ON.
enum class eReticleLook { OFF, KEEP, ON };
enum class eLabelText { INTERACTION, PUT_BACK, RETURN_PUT_BACK, ITEM_NAME, NOT_ALLOWED };
enum class eLabelExtra { NONE, TWO_HANDS, ACTIVATE_TWO_HANDS };
enum class eActionText { NONE, THROW, RETURN, ACTIVATE, TAKE, DOCK_HINT };
enum class eHintShow { KEEP, HIDE, SHOW };

}  // namespace

// One cell of the table: the reticle and its label, how the hints change, and the action text they carry.
struct DefaultHUD::HudRow {
    eReticleLook reticle = eReticleLook::KEEP;
    eLabelText label = eLabelText::INTERACTION;  // with the reticle on
    eLabelExtra extra = eLabelExtra::NONE;       // a second line; it also marks the reticle unavailable
    std::optional<eHintTargets> targetsBefore;   // empty: the targets an earlier frame left
    eHintShow interactBefore = eHintShow::KEEP;
    // False leaves the hint texts alone. That differs from sending eActionText::NONE, which
    // overwrites them with an empty text.
    bool distribute = true;  // the action text goes out
    eActionText text = eActionText::NONE;
    // Applied once the text is out, so it steers the next cell that names no targets of its own,
    // usually in a later frame.
    std::optional<eHintTargets> targetsAfter;
    bool interactAfter = false;  // "then": the interact hint is shown afterwards
};

namespace {

using Row = DefaultHUD::HudRow;
using Targets = DefaultHUD::eHintTargets;

// The builders take a Row by value and return a changed copy, so they can be nested and the whole
// table is made at compile time. With the reticle off, `label` and `extra` are not read.
constexpr Row Off(eActionText text) {
    Row row{};
    row.reticle = eReticleLook::OFF;
    row.text = text;
    return row;
}
constexpr Row On(eLabelText label, eLabelExtra extra, eActionText text) {
    Row row{};
    row.reticle = eReticleLook::ON;
    row.label = label;
    row.extra = extra;
    row.text = text;
    return row;
}
// Writes both "before" fields, so the default KEEP replaces an interact state set further inside
// the nest. ShowInteract therefore has to wrap To, not sit within it.
constexpr Row To(Row row, Targets targets, eHintShow interact = eHintShow::KEEP) {
    row.targetsBefore = targets;
    row.interactBefore = interact;
    return row;
}
// Leaves `targetsBefore` as it is; in the two activate cells of kEmptyRows it is empty, so their
// text goes to the targets still in force.
constexpr Row ShowInteract(Row row) {
    row.interactBefore = eHintShow::SHOW;
    return row;
}
// The text goes out to the targets left before; later texts go to these.
constexpr Row Then(Row row, Targets targets, bool showInteract = false) {
    row.targetsAfter = targets;
    row.interactAfter = showInteract;
    return row;
}
// If ALL was in force, the first frame with such a cell writes its text to three hints; when the
// same cell comes up again, the second frame writes to the interact hint alone.
constexpr Row ThenInteract(Row row) {
    return Then(row, Targets::INTERACT, true);
}
constexpr Row Silent(Row row) {
    row.distribute = false;
    return row;
}

using L = eLabelText;
using X = eLabelExtra;
using A = eActionText;
using S = eHintShow;
// COUNT stands last, so its value is the number of kinds before it, here 11, which is the length
// of each row array.
constexpr auto kCount = static_cast<std::size_t>(eLookedAt::COUNT);
using HeldRows = std::array<Row, kCount>;

// Rows in eLookedAt order.
constexpr HeldRows kItemRows = {
    To(Off(A::THROW), Targets::ALL, S::HIDE),                                    // nothing
    On(L::RETURN_PUT_BACK, X::NONE, A::THROW),                                   // put back
    To(On(L::INTERACTION, X::NONE, A::THROW), Targets::ALL),                     // static
    To(On(L::INTERACTION, X::TWO_HANDS, A::THROW), Targets::INTERACT, S::SHOW),  // pickup
    To(On(L::INTERACTION, X::NONE, A::ACTIVATE), Targets::ALL, S::SHOW),         // activate, while holding
    On(L::INTERACTION, X::TWO_HANDS, A::NONE),                                   // activate, two hands
    ThenInteract(On(L::ITEM_NAME, X::NONE, A::THROW)),                           // item
    ThenInteract(On(L::ITEM_NAME, X::NONE, A::THROW)),                           // forbidden item
    To(On(L::INTERACTION, X::NONE, A::DOCK_HINT), Targets::INTERACT_AND_UNDOCK, S::SHOW),  // dock
    Off(A::THROW),                                                                         // drop
    To(On(L::INTERACTION, X::NONE, A::THROW), Targets::ALL),                               // spiral
};

// The put back cell offers to return the object where kItemRows offers to throw it. A::NONE in the
// two-hands activate cell still goes out and blanks the targeted hints.
constexpr HeldRows kPickupRows = {
    To(Off(A::THROW), Targets::ALL, S::HIDE),                                   // nothing
    To(On(L::PUT_BACK, X::NONE, A::RETURN), Targets::INTERACT),                 // put back
    On(L::INTERACTION, X::NONE, A::THROW),                                      // static
    ThenInteract(On(L::INTERACTION, X::TWO_HANDS, A::THROW)),                   // pickup
    To(On(L::INTERACTION, X::NONE, A::ACTIVATE), Targets::ALL, S::SHOW),        // activate, while holding
    On(L::INTERACTION, X::ACTIVATE_TWO_HANDS, A::NONE),                         // activate, two hands
    ThenInteract(On(L::INTERACTION, X::TWO_HANDS, A::THROW)),                   // item
    ThenInteract(On(L::INTERACTION, X::TWO_HANDS, A::THROW)),                   // forbidden item
    To(On(L::INTERACTION, X::NONE, A::DOCK_HINT), Targets::INTERACT, S::SHOW),  // dock
    Off(A::THROW),                                                              // drop
    Silent(Row{}),                                                              // spiral
};

// updateHUD has hidden the throw hint before one of these cells runs, so text sent to ALL reaches
// that hint without showing it. The two activate cells are equal, since an empty hand satisfies
// both kinds.
constexpr HeldRows kEmptyRows = {
    Off(A::NONE),                                                                // nothing
    Off(A::NONE),                                                                // put back
    On(L::INTERACTION, X::NONE, A::NONE),                                        // static
    ThenInteract(On(L::INTERACTION, X::NONE, A::TAKE)),                          // pickup
    Then(ShowInteract(On(L::INTERACTION, X::NONE, A::ACTIVATE)), Targets::ALL),  // activate, while holding
    Then(ShowInteract(On(L::INTERACTION, X::NONE, A::ACTIVATE)), Targets::ALL),  // activate, two hands
    To(On(L::ITEM_NAME, X::NONE, A::TAKE), Targets::INTERACT, S::SHOW),          // item
    To(On(L::NOT_ALLOWED, X::NONE, A::NONE), Targets::ALL),                      // forbidden item
    To(On(L::INTERACTION, X::NONE, A::DOCK_HINT), Targets::INTERACT, S::SHOW),   // dock
    Then(On(L::INTERACTION, X::NONE, A::ACTIVATE), Targets::ALL),                // drop
    Silent(On(L::INTERACTION, X::NONE, A::NONE)),                                // spiral
};

// Indexed by eHeld first and eLookedAt second, so the arrays must stand in the order ITEM, PICKUP,
// EMPTY.
constexpr std::array<HeldRows, static_cast<std::size_t>(eHeld::COUNT)> kRows = {kItemRows, kPickupRows,
                                                                                kEmptyRows};

std::optional<eHeld> HeldOf(eInteractionType type) {
    switch (type) {
        case eInteractionType::INVENTORY:
            return eHeld::ITEM;
        case eInteractionType::PICKUP:
            return eHeld::PICKUP;
        case eInteractionType::NULL_TYPE:
            return eHeld::EMPTY;
        // Other types have no row; the empty result makes updateHUD log the type and skip the
        // table.
        default:
            return std::nullopt;
    }
}

// Two types split on a flag of the record: INVENTORY, for example, becomes ITEM when the pickup is
// permitted and FORBIDDEN_ITEM when it is not.
std::optional<eLookedAt> LookedAtOf(const OrvHUDData& d) {
    switch (d.lookedAtType) {
        case eInteractionType::NULL_TYPE:
            return eLookedAt::NOTHING;
        case eInteractionType::PUT_BACK:
            return eLookedAt::PUT_BACK;
        case eInteractionType::STATIC:
            return eLookedAt::STATIC;
        case eInteractionType::PICKUP:
            return eLookedAt::PICKUP;
        case eInteractionType::ACTIVATE:
            return d.lookedAtActivateAllowedWhenHoldingObject ? eLookedAt::ACTIVATE_WHILE_HOLDING
                                                              : eLookedAt::ACTIVATE_TWO_HANDS;
        case eInteractionType::INVENTORY:
            return d.lookedAtInventoryPickupPermitted ? eLookedAt::ITEM : eLookedAt::FORBIDDEN_ITEM;
        case eInteractionType::DOCK:
            return eLookedAt::DOCK;
        case eInteractionType::DROP:
            return eLookedAt::DROP;
        case eInteractionType::SPIRAL:
            return eLookedAt::SPIRAL;
    }
    // A type without a case ends here. updateHUD then applies no cell and, unlike for an unknown
    // held type, logs nothing.
    return std::nullopt;
}

}  // namespace

// [SECTION] Set-up

void DefaultHUD::initialize() {
    // The guard matters because set-up takes the notification label's current colour as the
    // default; a second run in the middle of a fade would store a half-transparent one.
    if (initialized) return;
    initialized = true;
    engine::Object& self = object();
    myHUDData = OrvHUDData{};
    reticle = FindWidget<engine::Image>(self, "Reticle");
    interactionLabel = FindWidget<engine::Text>(self, "InteractionTextLabel");

    // All six variants are hidden before the live three are picked, so the desktop ones, which no
    // later step here touches, do not stay on screen.
    for (const auto* hint :
         {&interactHintPc, &interactHintMv, &dropitemHintPc, &dropitemHintMv, &unDockHintPc, &unDockHintMv})
        if (UIHint* h = hint->TryGet()) h->setHintVisibility(false);
    interactHint = interactHintMv;
    dropitemHint = dropitemHintMv;
    unDockHint = unDockHintMv;
    engine::Log::Info("Configurar controles HUD de Movil");

    // This only warns. The section switches keep their values, and updateHUD takes the hiding
    // branch for as long as HUDEnabled is off.
    if (!HUDEnabled &&
        (reticleEnabled || interactionTextEnabled || controlHintUIEnabled || notificationUIEnabled))
        engine::Log::Warning(
            "KyvDefaultHUD:: HUD is disabled, but one or more other UI sections is enabled. HUD setting will "
            "disable all HUD elements regardless of individual setting.");

    notificationLabel = FindWidget<engine::Text>(self, "NotificationLabel");
    // One empty reference is enough to leave all three hint objects unactivated. Later uses go
    // through TryGet, so the rest of the HUD keeps working.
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

    // ShowReticle reads the same two switches again, so changing them later takes effect at the
    // next updateHUD that shows the HUD.
    if (engine::Image* r = reticle.TryGet(); r != nullptr && !reticleEnabled) r->SetEnabled(false);
    if (engine::Text* l = interactionLabel.TryGet(); l != nullptr && !interactionTextEnabled)
        l->SetEnabled(false);

    // These assignments replace whatever the members held before, so sizes set on the component
    // beforehand do not outlast set-up.
    interactionLabelLargestScale = engine::Vec3(1.2f);
    interactionLabelSmallestScale = engine::Vec3(0.f);
    notificationLabelLargestScale = engine::Vec3(1.3f);
    notificationLabelSmallestScale = engine::Vec3(0.9f);
    if (engine::Text* n = notificationLabel.TryGet()) {
        // The fade target keeps the label's own red, green and blue and drops only alpha, so the
        // text turns transparent without changing hue.
        defaultNotificationColor = n->color;
        notificationFadeColor = engine::Color(n->color.r, n->color.g, n->color.b, 0.f);
    }

    // The texts are looked up once and stored, so a language change after set-up does not reach
    // them.
    auto text = [this](const char* key) { return Localize(world(), key); };
    TipActivarText = text("TipActivarText");
    TipCogerText = text("TipCogerText");
    TipDosManosYaText = text("TipDosManosYaText");
    TipDevolverText = text("TipDevolverText");
    TipExaminarText = text("TipExaminarText");
    TipTirarText = text("TipTirarText");
    TipAcercarText = text("TipAcercarText");
    // Uses the same key as TipDosManosYaText, so both two-hands variants of a label's second line
    // start out with the same text.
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
        // The scale covers a share of the remaining distance. At factor 24 and a frame of 1/60 s
        // the share is 0.4, so growing from 0 toward 1.2 gives 0.48, then 0.768. The clamp keeps a
        // frame longer than 1/24 s from overshooting the target.
        float k = std::clamp(interactionLabelScaleChangeFactor * dt, 0.f, 1.f);
        o.SetLocalScale(o.localScale() + (interactionLabelTargetScale - o.localScale()) * k);
    }
    // The flag starts out true, so text the label already carries at the start fades away too.
    if (fadingNotificationText) {
        if (engine::Text* n = notificationLabel.TryGet()) {
            float k = std::clamp(kNotificationFadeRate * dt, 0.f, 1.f);
            n->color += (notificationFadeColor - n->color) * k;
            if (n->color.a <= kNotificationGoneAlpha) {
                // The colour is restored together with clearing the text: the empty label shows
                // nothing, and the next text starts from the default colour instead of an almost
                // invisible one.
                n->text.clear();
                n->color = defaultNotificationColor;
                fadingNotificationText = false;
            }
        }
    }
}

// Later steps override earlier ones: first the general hide or show, then one table cell, then the
// undock text, and last the blanking for examining and zooming. Moving that last block above
// ShowRow would let the cell write its texts back.
void DefaultHUD::updateHUD() {
    const OrvHUDData& d = myHUDData;
    // Has to be cleared before the hide check, because hideAllUI raises it and SetHintVisible
    // obeys it for the rest of the call.
    hiddenThisFrame_ = false;
    if (d.dockTransitionHappeningRightNow || manuallyHidingInterface || !HUDEnabled) {
        // The table still runs after this and writes sprite, label and hint texts, but the reticle
        // and label are disabled and SetHintVisible refuses to show a hint.
        hideAllUI();
    } else {
        ShowReticle();
        SetHintVisible(unDockHint, d.dockedRightNow);
    }

    std::optional<eHeld> held = HeldOf(d.heldType);
    if (!held) {
        engine::Log::Warning("Player is holding object of type '" + BaseInteraccion::TypeName(d.heldType) +
                             "' which is not implemented.");
    } else {
        // There are three outcomes: an empty hand hides the throw hint, a full hand shows it, and
        // a full hand while docked leaves it as it was.
        if (*held == eHeld::EMPTY)
            SetHintVisible(dropitemHint, false);
        else if (!d.dockedRightNow)
            SetHintVisible(dropitemHint, true);
        // Holding an inventory item while looking at a pickup reads kRows[0][3]: the label gets
        // the two-hands line, the interact hint is shown, and the throw text goes to that hint
        // alone.
        if (std::optional<eLookedAt> looked = LookedAtOf(d))
            ShowRow(kRows[static_cast<std::size_t>(*held)][static_cast<std::size_t>(*looked)]);
    }

    // Comes after the table on purpose: a cell that targets ALL or INTERACT_AND_UNDOCK has just
    // written its action text to the undock hint, and this replaces it with the undock text, or
    // with nothing when not docked.
    SetHintText(unDockHint, d.dockedRightNow && controlHintUIEnabled ? d.currentUndockHint : std::string());

    // Only the texts are blanked; the hints' visibility stays as set above. Examining wins when
    // both flags are set, and it alone also takes the reticle away, which ShowReticle restores in
    // a later call.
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
        // Follows the record only outside examining and zooming; during those it keeps its last
        // value.
        veoGanzua = d.cerradura;
    }
}

void DefaultHUD::ShowRow(const HudRow& row) {
    const OrvHUDData& d = myHUDData;
    // The three lambdas build a string only when called, so a cell with the reticle off or without
    // text distribution skips that work.
    auto label = [&]() -> std::string {
        switch (row.label) {
            case eLabelText::INTERACTION:
                return d.lookedAtInteractionString;
            case eLabelText::PUT_BACK:
                return d.lookedAtPickupPutbackString;
            case eLabelText::RETURN_PUT_BACK:
                return TipDevolverText + " " + d.lookedAtPickupPutbackString;
            case eLabelText::ITEM_NAME:
                return d.lookedAtInventoryItemName;
            case eLabelText::NOT_ALLOWED:
                return notAllowedPick;
        }
        return {};
    };
    auto extra = [&]() -> std::string {
        switch (row.extra) {
            case eLabelExtra::NONE:
                return {};
            case eLabelExtra::TWO_HANDS:
                return TipDosManosYaText;
            case eLabelExtra::ACTIVATE_TWO_HANDS:
                return activateTwoHandsHint;
        }
        return {};
    };
    auto action = [&]() -> std::string {
        switch (row.text) {
            case eActionText::NONE:
                return {};
            case eActionText::THROW:
                return TipTirarText;
            case eActionText::RETURN:
                return TipDevolverText;
            case eActionText::ACTIVATE:
                return TipActivarText;
            case eActionText::TAKE:
                return TipCogerText;
            case eActionText::DOCK_HINT:
                return d.lookedAtDockHint;
        }
        return {};
    };

    // With KEEP neither line runs: the sprite of an earlier frame remains, while the label text
    // was already cleared by ShowReticle or HideReticle.
    if (row.reticle == eReticleLook::OFF) DeactivateReticle();
    if (row.reticle == eReticleLook::ON) ActivateReticle(label(), extra());
    // setMouseHints reads `interaccionNumero`, so the targets must change before it for this text
    // and after it for later ones. Example: an empty hand on an activatable leaves ALL behind;
    // looking at a static object next, whose cell names no targets, sends its empty text to all
    // three hints.
    if (row.targetsBefore) interaccionNumero = *row.targetsBefore;
    if (row.interactBefore != eHintShow::KEEP)
        SetHintVisible(interactHint, row.interactBefore == eHintShow::SHOW);
    if (row.distribute) setMouseHints(action());
    if (row.targetsAfter) interaccionNumero = *row.targetsAfter;
    if (row.interactAfter) SetHintVisible(interactHint, true);
}

// [SECTION] Hints

void DefaultHUD::setMouseHints(const std::string& text) {
    // With hints switched off the texts are blanked, not left standing. ShowRow goes on updating
    // `interaccionNumero`, so the targets are current when the switch comes back on.
    if (!controlHintUIEnabled) {
        SetHintText(interactHint, "");
        SetHintText(dropitemHint, "");
        SetHintText(unDockHint, "");
        return;
    }
    switch (interaccionNumero) {
        case eHintTargets::INTERACT:
            // The other hints are not cleared here, so a text that went to the throw hint under
            // ALL stays on it after the targets narrow to INTERACT.
            SetHintText(interactHint, text);
            break;
        case eHintTargets::ALL:
            SetHintText(interactHint, text);
            SetHintText(dropitemHint, text);
            SetHintText(unDockHint, text);
            break;
        case eHintTargets::INTERACT_AND_UNDOCK:
            SetHintText(interactHint, text);
            SetHintText(unDockHint, text);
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
    // Raised for the steps that follow in updateHUD; the next updateHUD clears it before deciding
    // again.
    hiddenThisFrame_ = true;
}

void DefaultHUD::InteractionStateChangeTo(InteractionManagerScript::eInteractionState state) {
    if (state == InteractionManagerScript::eInteractionState::SUSPENDED) {
        // Hides at once instead of waiting for the next updateHUD; the flag then keeps later
        // updates in the hiding branch until a different state arrives.
        hideAllUI();
        manuallyHidingInterface = true;
    } else {
        // Nothing is shown from here; the next updateHUD brings the reticle and hints back if no
        // other reason to hide remains.
        manuallyHidingInterface = false;
    }
}

// [SECTION] Reticle and label

void DefaultHUD::SetReticleSprite(const std::string& sprite) {
    // While the reticle is switched off its sprite is not updated, so after switching it on the
    // old look stays until a cell sets a new one.
    if (engine::Image* r = reticle.TryGet(); r != nullptr && reticleEnabled) r->sprite = sprite;
}

void DefaultHUD::ActivateReticle(const std::string& label, const std::string& extra) {
    SetReticleSprite(extra.empty() ? activeReticle : unavailableReticle);
    if (engine::Text* l = interactionLabel.TryGet(); l != nullptr && interactionTextEnabled) {
        // An extra text goes on a second line below the label, and its mere presence has already
        // selected the unavailable sprite.
        l->text = extra.empty() ? label : label + "\n" + extra;
        // Sets only the goal; OnUpdate grows the label toward it over the following frames.
        interactionLabelTargetScale = interactionLabelLargestScale;
    }
}

// The text disappears at once while the scale shrinks over the following frames, so a label that
// appears after a pause grows from small again.
void DefaultHUD::DeactivateReticle() {
    SetReticleSprite(inactiveReticle);
    if (engine::Text* l = interactionLabel.TryGet()) l->text.clear();
    interactionLabelTargetScale = interactionLabelSmallestScale;
}

void DefaultHUD::ShowReticle() {
    if (engine::Image* r = reticle.TryGet()) r->SetEnabled(reticleEnabled);
    if (engine::Text* l = interactionLabel.TryGet()) {
        l->SetEnabled(interactionTextEnabled);
        // Cleared on each showing pass before the table runs, so a frame whose cell keeps the
        // reticle, or that applies no cell, shows no leftover label.
        l->text.clear();
    }
}

// Disables the widgets but, unlike DeactivateReticle, leaves the sprite and the label's target
// scale as they were.
void DefaultHUD::HideReticle() {
    if (engine::Image* r = reticle.TryGet()) r->SetEnabled(false);
    if (engine::Text* l = interactionLabel.TryGet()) {
        l->SetEnabled(false);
        l->text.clear();
    }
}

}  // namespace umbravox
