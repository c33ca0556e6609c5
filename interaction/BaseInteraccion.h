#pragma once
// The base of every object the player can focus: its interaction type, focus distance and HUD label.
//
// - Exactly one interactable component per focusable object. Kinds set their type at creation (pickups,
//   items, docks, spirals) or in the deferred set-up (activatables); until then an object reads as STATIC.
// - Once before its first frame each interactable schedules a deferred set-up 0.25 s later. The base one
//   localizes `interactionString` and binds the interaction manager; activatables replace it.
// - The interaction manager (the only caller of interact/highlight) asks interactionsAllowedWhenHoldingObject
//   before acting while the player's hand is full. Highlighting only marks the object discovered.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"

namespace umbravox {

class InteractionManagerScript;

class BaseInteraccion : public engine::Component {
  public:
    enum class eInteractionType {
        NULL_TYPE = 0,
        PUT_BACK = 1,
        STATIC = 2,
        PICKUP = 3,
        ACTIVATE = 4,
        INVENTORY = 5,
        DOCK = 6,
        DROP = 7,
        SPIRAL = 8,
    };

    eInteractionType interactionType = eInteractionType::STATIC;  // set by each kind
    engine::Ref<InteractionManagerScript> interactionManager;     // bound by the deferred set-up
    float interactionDistance = 2.f;                              // m, = 2: farthest focus distance
    bool hasBeenDiscovered = false;                               // first highlight sets it
    std::string interactionString = "Zero";                       // label key, then its text
    bool esCerradura = false;                                     // a lock; the HUD copies it

    void OnStart() override;

    [[nodiscard]] virtual bool interactionsAllowedWhenHoldingObject() = 0;
    virtual void interact() {}
    virtual void discoverObject() { hasBeenDiscovered = true; }

    void highlightObject();
    void unHighlightObject() {}
    [[nodiscard]] eInteractionType getInteractionType() const { return interactionType; }
    [[nodiscard]] float getInteractionDistance() const { return interactionDistance; }
    // Looks the key up and discards the text: the label does not change.
    void wsetInteractionString(const std::string& key);

    // The value's name as logs print it ("PICKUP"); the number for a value out of range.
    [[nodiscard]] static std::string TypeName(eInteractionType type);

  protected:
    // Runs 0.25 s after the first frame's start step.
    virtual void DeferredSetup();
    // The localized text of `key` (the key itself when no table has it).
    [[nodiscard]] std::string Localize(std::string_view key) const;
};

}  // namespace umbravox

// The names data, scripts and logs use for the members, in member order.
template <>
struct engine::EnumNames<umbravox::BaseInteraccion::eInteractionType> {
    static constexpr const char* names[] = {"NULL_TYPE", "PUT_BACK", "STATIC", "PICKUP", "ACTIVATE",
                                            "INVENTORY", "DOCK",     "DROP",   "SPIRAL"};
};
