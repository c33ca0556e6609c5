#pragma once
// What a subsystem's <Folder>Types.cpp needs to declare fields of the interaction types: the names of their
// enumerations in data ("TOGGLE", "Fuse", "IN_INVENTORY"). GenericEvent fields load as the event list they
// are, with no extra header.
//
// - Include it in every .cpp that declares such a field (beside platform/core/Reflect.h), so scene data
//   names the values everywhere alike; without it such a field does not compile.

#include "interaction/BaseInteraccion.h"
#include "interaction/GenericEvent.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/EnumNames.h"

namespace engine {

template <>
struct EnumNames<umbravox::BaseInteraccion::eInteractionType> {
    static constexpr const char* names[] = {"NULL_TYPE", "PUT_BACK", "STATIC", "PICKUP", "ACTIVATE",
                                            "INVENTORY", "DOCK",     "DROP",   "SPIRAL"};
};
template <>
struct EnumNames<umbravox::GenericEvent::eEventFireType> {
    static constexpr const char* names[] = {"ONCE", "EVERYTIME", "TOGGLE"};
};
template <>
struct EnumNames<umbravox::GenericEvent::eRepeatMode> {
    static constexpr const char* names[] = {"ONETIME", "REPEAT"};
};
template <>
struct EnumNames<umbravox::InventoryManagerScript::eInventoryItems> {
    static constexpr const char* names[] = {"Blocked", "Palanca", "BlockEver",  "Fuse",      "KeyTool",
                                            "KeySP1",  "KeySP2",  "Partitura",  "PaloLargo", "PassCode",
                                            "KeyBox",  "Clip",    "PistolMind", "Verja",     "Guante"};
};
template <>
struct EnumNames<umbravox::OrvInteraccionActivar::eInventoryRequirementMode> {
    static constexpr const char* names[] = {"IN_HAND", "IN_INVENTORY", "IN_HAND_OR_INVENTORY"};
};
template <>
struct EnumNames<umbravox::InteractablePickupScript::eRotationType> {
    static constexpr const char* names[] = {"FREE", "HORIZONTAL", "VERTICAL", "NONE"};
};
template <>
struct EnumNames<umbravox::InteractionManagerScript::eInteractionState> {
    static constexpr const char* names[] = {"FREE", "IN_MENU", "SUSPENDED"};
};

}  // namespace engine
