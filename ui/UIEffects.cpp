/*
 * Fades an opacity group with sequences that advance once per frame. The public fades set the
 * touch flags first and then start Fade, which writes the alpha and finally sets `interactable`.
 * They share one sequence name, so StopFades can end whichever is running.
 */
#include "ui/UIEffects.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"

namespace umbravox {

namespace {
constexpr float kFadeTime = 0.5f;    // s of the standard fades
constexpr float kManualStep = 0.1f;  // alpha added by CreaFadeMan
constexpr const char* kFadeName = "fade";
}  // namespace

void UIEffects::OnCreate() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIEffects::OnStart() {
    if (!desactiva) return;
    canvasGroup->SetAlpha(0.f);
    SetBlocking(false, false);
}

float UIEffects::Alpha() const {
    engine::CanvasGroup* group = canvasGroup.TryGet();
    return group != nullptr ? group->alpha() : 0.f;
}

void UIEffects::SetBlocking(bool blocks, bool interactable) {
    canvasGroup->blocksRaycasts = blocks;
    canvasGroup->interactable = interactable;
}

void UIEffects::StopFades() {
    StopSequence(kFadeName);
}

// `quitado` true leaves the panel not interactable at the end, false leaves it interactable;
// `blocksRaycasts` stays as the caller set it.
engine::Sequence UIEffects::Fade(float alphaStart, float alphaFinish, float time, bool quitado) {
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    group->SetAlpha(std::clamp(alphaStart, 0.f, 1.f));
    float t = 0.f;
    // A fade of no duration is over at once instead of dividing by zero.
    while (t < time) {
        co_await engine::NextFrame();
        t += world().time().deltaTime;
        // For a 0.5 s fade from 1 to 0, 0.2 s gives k = 0.4 and alpha 0.6. A long frame that
        // overshoots is held at k = 1.
        float k = std::clamp(t / time, 0.f, 1.f);
        group->SetAlpha(std::clamp(alphaStart + k * (alphaFinish - alphaStart), 0.f, 1.f));
    }
    group->SetAlpha(std::clamp(alphaFinish, 0.f, 1.f));
    group->interactable = !quitado;
}

void UIEffects::DoFadeIn() {
    StopFades();
    SetBlocking(true, true);
    StartSequence(Fade(0.f, 1.f, kFadeTime, false), kFadeName);
}

void UIEffects::DoFadeOut() {
    StopFades();
    SetBlocking(false, true);
    StartSequence(Fade(1.f, 0.f, kFadeTime, true), kFadeName);
}

void UIEffects::DoCustomFade(float alphaini, float alphaout, float time, bool quitado) {
    StopFades();
    SetBlocking(false, true);
    StartSequence(Fade(alphaini, alphaout, time, quitado), kFadeName);
}

void UIEffects::DoCustomFade(float alphaini, float alphaout, float time) {
    SetBlocking(false, false);
    StartSequence(Fade(alphaini, alphaout, time, true), kFadeName);
}

// A step from 0.95 ends at 1, not 1.05. The touch flags stay unchanged.
void UIEffects::CreaFadeMan() {
    canvasGroup->SetAlpha(std::clamp(canvasGroup->alpha() + kManualStep, 0.f, 1.f));
}

// Running fades are stopped first, otherwise their next step would overwrite the opaque alpha.
void UIEffects::TotalBlack() {
    StopFades();
    canvasGroup->SetAlpha(1.f);
    SetBlocking(true, true);
}

}  // namespace umbravox
