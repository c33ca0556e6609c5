#pragma once
// A put-back place: an invisible trigger volume where a matching held object can be set down again.
//
// - At creation its collider becomes a trigger and the object moves to the layer "PutBackObjects"; with
//   `myPickupObject` set, the match string is taken from it.
// - Matching compares names cut at the first blank or opening parenthesis, so "Key (2)" fits a place made
//   for "Key" and "Keyring" does not.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}

namespace umbravox {

class DejarObjeto : public engine::Component {
  public:
    engine::Ref<engine::Object> myPickupObject;  // optional: the pickup this place was made for
    float interactionDistance = 2.f;             // m, = 2: farthest distance to aim at it
    std::string objectNameToMatch;               // match string

    void OnCreate() override;

    void assignMatchingForObject(engine::Object* object);
    [[nodiscard]] bool putBackMatchesObject(engine::Object* object) const;
    void setInteractionDistance(float distance) { interactionDistance = distance; }
    [[nodiscard]] float getInteractionDistance() const { return interactionDistance; }

    // A name cut at the first pickup name delimiter.
    [[nodiscard]] static std::string MatchString(std::string_view name);
};

}  // namespace umbravox
