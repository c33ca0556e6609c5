#pragma once
// An opacity group: alpha, interactable and input blocking for a widget and everything under it.
//
// - Effects combine down the hierarchy: alphas multiply, interactable and blocksRaycasts must hold in every
//   group above a widget. A group with ignoreParentGroups stops the walk at itself. Disabled or inactive
//   groups have no effect.
// - Not interactable: widgets under it still catch the pointer (they block what lies beneath) but receive
//   no pointer, select or submit events and their selectables read as not interactable.
// - Not blocking raycasts: widgets under it let the pointer through to what lies beneath.
// - alpha is kept in [0, 1] (values from data are clamped when the group is created).

#include "platform/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    bool interactable = true;         // = true
    bool blocksRaycasts = true;       // = true
    bool ignoreParentGroups = false;  // = false

    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to [0, 1]; not a number: warning, unchanged

    // The combined effect of the groups on `object` and above it.
    [[nodiscard]] static float AlphaAt(const Object& object);
    [[nodiscard]] static bool InteractableAt(const Object& object);
    [[nodiscard]] static bool BlocksRaycastsAt(const Object& object);

    void OnCreate() override;

    static void DeclareType();

  private:
    float alpha_ = 1.f;  // = 1, [0, 1]
};

}  // namespace engine
