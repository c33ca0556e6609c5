#pragma once
// A scene component that joins two places the navigation mesh does not connect: a jump down, a gap, a
// ladder. Agents plan paths across it and cross it as their off-mesh link settings say (NavMeshAgent.h).
//
// - Each end is the position of its object reference when set, else its point in this object's frame.
// - Links are part of the mesh: they are read when the mesh is built. Switching a link on or off (or its
//   object) rebuilds the mesh at the next frame start; moving its ends later changes nothing until then.
// - An end joins the mesh when the mesh lies within about the agent radius across and the agent's step
//   height up or down of it, so place both ends on the floor.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {

class Object;

class OffMeshLink : public Component {
  public:
    Ref<Object> startTransform;    // = none // the start, when set
    Ref<Object> endTransform;      // = none // the end, when set
    Vec3 startPoint{0.f};          // = (0, 0, 0) // m, in this object's frame, without startTransform
    Vec3 endPoint{0.f, 0.f, 1.f};  // = (0, 0, 1) // m, in this object's frame, without endTransform
    bool bidirectional = true;     // = true // false: only from start to end
    int area = 0;                  // = 0 // [0, 63], reported to agents that cross it

    [[nodiscard]] Vec3 StartPosition() const;  // world space
    [[nodiscard]] Vec3 EndPosition() const;    // world space

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
