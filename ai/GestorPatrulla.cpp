/*
 * Alternates waiting and patrol over one countdown, but each phase ends by its own means. Waiting
 * ends when the delayed StartWait call fires; patrol ends when OnUpdate sees the clock run out.
 * The label shows the same clock in both.
 */
#include "ai/GestorPatrulla.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ai/GestorIA.h"
#include "core/Widgets.h"
#include "platform/core/World.h"

namespace umbravox {

void GestorPatrulla::MyStart() {
    canCountdown = true;
    BeginWaiting();
}

void GestorPatrulla::BeginWaiting() {
    isPatrolling = false;
    currentTime = waitDuration;
    SetNotice("Hint/v9nexpatr");
    Invoke("StartWait", waitDuration);
}

void GestorPatrulla::StartPatrol() {
    SetNotice("Hint/v9patroln");
    GestorIA::Instance->ActivaCapitan();
    isPatrolling = true;
    currentTime = patrolDuration;
    RefreshLabel();
}

void GestorPatrulla::OnUpdate() {
    if (!canCountdown) return;
    currentTime -= world().time().deltaTime;
    RefreshLabel();
    // A waiting phase leaves here even at zero, because only the delayed call may end it.
    if (!isPatrolling || currentTime > 0.f) return;
    // Clears isPatrolling, so the next frame can't call the guards back a second time.
    BeginWaiting();
    GestorIA::Instance->ComeBackCapitan();
}

void GestorPatrulla::RefreshLabel() {
    if (timerText) widget::SetText(timerText, FormatCountdown(currentTime));
}

void GestorPatrulla::SetNotice(const char* key) {
    if (avisoText) widget::SetText(avisoText, widget::Localize(world(), key));
}

std::string GestorPatrulla::FormatCountdown(float seconds) {
    // The clock may dip below zero in the frame before the phase changes; it never shows a negative time.
    const float t = std::max(0.f, seconds);
    // For example, 125.7 s gives 2 minutes and a remainder of 5.7, floored to 5: "02:05".
    const int minutes = static_cast<int>(std::floor(t / 60.f));
    const int rest = static_cast<int>(std::floor(std::fmod(t, 60.f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

}  // namespace umbravox
