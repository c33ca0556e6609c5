/*
 * Drives a light and two groups of renderers from one flicker state. Cinematico starts it and
 * schedules Toggle, which flips between the pulsing and dark halves. OnUpdate then sets the colour
 * and intensity, through Pulse or from the dark constants, before writing them to the renderers.
 * `smoothQueue` and `lastSum` must change together, or the average drifts.
 */
#include "props/TiltEmissive.h"

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace umbravox {

namespace {
constexpr const char* kToggle = "Parpadeo";
const engine::Color kDark{0.1f, 0.f, 0.f, 0.1f};
constexpr float kDarkIntensity = 0.1f;
}  // namespace

void TiltEmissive::OnStart() {
    ResetMaterial();
}

void TiltEmissive::Cinematico() {
    encinematico = true;
    smoothQueue.clear();
    lastSum = 0.f;
    // Drops the timer of an earlier call; two of them running would flip the phase twice per
    // period.
    CancelInvoke(kToggle);
    InvokeCall(
        kToggle, kFirstToggle, [this] { Toggle(); }, kToggleEvery);
}

void TiltEmissive::Toggle() {
    parpadea = !parpadea;
}

void TiltEmissive::Reset() {
    smoothQueue.clear();
    lastSum = 0.f;
}

void TiltEmissive::ResetMaterial() {
    for (const auto& wall : Laberinto)
        if (engine::Renderer* r = wall.TryGet()) r->SetColor("_Color", engine::Color(1.f));
    for (const auto& part : Vagon3)
        if (engine::Renderer* r = part.TryGet()) r->SetColor("_Color", engine::Color(1.f));
}

void TiltEmissive::OnUpdate() {
    if (!encinematico) return;
    if (parpadea)
        Pulse();
    else {
        if (engine::Light* l = light.TryGet()) l->intensity = 0.f;
        emissiveColor = kDark;
        // The dark half is not fully black: `Laberinto` gets a red of 0.1 x 0.1 = 0.01, `Vagon3`
        // the plain 0.1.
        emissiveIntensity = kDarkIntensity;
    }
    for (const auto& wall : Laberinto)
        if (engine::Renderer* r = wall.TryGet())
            r->SetColor("_EmissionColor", emissiveIntensity * emissiveColor);
    for (const auto& part : Vagon3)
        if (engine::Renderer* r = part.TryGet()) r->SetColor("_EmissionColor", emissiveColor);
}

void TiltEmissive::Pulse() {
    // The queue may be empty with a smoothing of 0 or less: one sample is then the whole average.
    while (!smoothQueue.empty() && static_cast<int>(smoothQueue.size()) >= smoothing) {
        lastSum -= smoothQueue.front();
        smoothQueue.pop_front();
    }
    const float s = world().random().Range(minIntensity, maxIntensity);
    smoothQueue.push_back(s);
    lastSum += s;
    const float level = s * valorEmisivo;
    emissiveColor = engine::Color(level, 0.f, 0.f, level);
    // The push above guarantees a divisor of at least one. Draws of 0.2, 0.4 and 0.6 give 1.2 / 3
    // = 0.4, while the colour follows the latest draw alone.
    emissiveIntensity = lastSum / static_cast<float>(smoothQueue.size());
    if (engine::Light* l = light.TryGet()) l->intensity = emissiveIntensity;
}

}  // namespace umbravox
