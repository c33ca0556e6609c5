/*
 * Switches a pickup between two scales and returns it to its starting place.
 */
#include "props/ChgSize.h"

#include <glm/trigonometric.hpp>

#include "platform/core/Object.h"

namespace umbravox {

// Both values are read once; before this runs, DropSize would apply the default scale of 1.
void ChgSize::OnStart() {
    dropScale = object().localScale();
    posinit = object().Position();
}

void ChgSize::PickSize() {
    object().SetLocalScale(pickScale);
}

void ChgSize::DropSize() {
    object().SetLocalScale(dropScale);
}

void ChgSize::RetornPos() {
    object().SetPosition(posinit);
    object().SetLocalRotation(engine::Quat(glm::radians(engine::Vec3(kLyingTurn, 0.f, 0.f))));
}

}  // namespace umbravox
