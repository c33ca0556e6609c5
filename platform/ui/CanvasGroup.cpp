/*
 * Folds the opacity groups on an object and its ancestors into one alpha or flag. The three static
 * queries share one upward walk and store no result, so a changed group counts from the next
 * query.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

namespace engine {

namespace {
template <class Fn>
void ForGroupsAbove(const Object& object, Fn fn) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            fn(*g);
            // The stop takes effect only after the whole object is done, so other enabled groups
            // beside this one still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping would let a NaN through, because its comparisons are all false, and it would then
    // spread to every product in AlphaAt.
    if (std::isnan(alpha)) {
        Log::Warning("CanvasGroup on '" + object().name() + "': alpha is not a number; unchanged");
        return;
    }
    alpha_ = std::clamp(alpha, 0.f, 1.f);
}

float CanvasGroup::AlphaAt(const Object& object) {
    float a = 1.f;
    // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
    ForGroupsAbove(object, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::InteractableAt(const Object& object) {
    bool yes = true;
    ForGroupsAbove(object, [&](const CanvasGroup& g) { yes = yes && g.interactable; });
    return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const Object& object) {
    bool yes = true;
    ForGroupsAbove(object, [&](const CanvasGroup& g) { yes = yes && g.blocksRaycasts; });
    return yes;
}

void CanvasGroup::OnCreate() {
    // Scene data fills the field directly, bypassing SetAlpha, so the range is restored here.
    alpha_ = std::isnan(alpha_) ? 1.f : std::clamp(alpha_, 0.f, 1.f);
}

void CanvasGroup::DeclareType() {
    DeclareComponent<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Op("SetAlpha", &CanvasGroup::SetAlpha);
}

}  // namespace engine
