/*
 * Turns a press into a recorded ID, a sound and a timed flash, with the board deciding whether
 * presses count. Both press routes meet in PressButton, so its guard covers them alike, and board
 * must be set before either is used.
 */
#include "puzzles/BtnSetting.h"

#include "audio/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "puzzles/PuzzSimon.h"

namespace umbravox {

void BtnSetting::OnCreate() {
    spriteRenderer = object().GetComponent<engine::Renderer>();
    Show(normalColor);
}

void BtnSetting::OnColliderPress(const engine::ColliderPressData&) {
    PressButton();
}

void BtnSetting::PressButton() {
    if (board->animatingSequence || busy) return;
    board->AddToUserSequence(ID);
    SoundManager::Instance->SoundSonido("dumb1");
    AnimateButton();
}

// Carries no guard and records nothing, so the button can also be lit without counting as a press.
void BtnSetting::AnimateButton() {
    StartSequence(AnimateRun(), "AnimateButton");
}

engine::Sequence BtnSetting::AnimateRun() {
    Show(highlightColor);
    SoundManager::Instance->SoundSonido("beep1");
    co_await engine::Wait(kLitTime);
    Show(normalColor);
}

void BtnSetting::Emite(int micolor) {
    busy = micolor != 1;
    Show(busy ? highlightColor : normalColor);
}

void BtnSetting::Show(const engine::Color& look) {
    if (engine::Renderer* r = spriteRenderer.TryGet()) r->SetColor(kColorProperty, look);
}

}  // namespace umbravox
