/*
 * Marks a place where an object can be put back and decides by name whether a given object belongs
 * there, comparing only the part before the first delimiter.
 */
#include "interaction/DejarObjeto.h"

#include "interaction/InteractionHelpers.h"
#include "interaction/ObjectTypeLookup.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace umbravox {

void DejarObjeto::OnCreate() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    int layer = LayerNamed(world(), "PutBackObjects");
    // A negative number means there is no such layer; the object then keeps its own.
    if (layer >= 0) object().SetLayer(layer);
    if (myPickupObject) assignMatchingForObject(myPickupObject.Get());
}

std::string DejarObjeto::MatchString(std::string_view name) {
    // With no delimiter the position is npos and substr keeps the whole name; a delimiter at index
    // 3 keeps three characters.
    std::size_t cut = name.find_first_of(ObjectTypeLookup::PickupNameDelimiters);
    return std::string(name.substr(0, cut));
}

void DejarObjeto::assignMatchingForObject(engine::Object* target) {
    if (target == nullptr) return;
    objectNameToMatch = MatchString(target->name());
}

bool DejarObjeto::putBackMatchesObject(engine::Object* target) const {
    if (target == nullptr) return false;
    // Having no parent only adds a log line; the result depends on the names alone.
    if (target->parent() == nullptr) engine::Log::Info("Exito!");
    return objectNameToMatch == MatchString(target->name());
}

}  // namespace umbravox
