/*
 * Wakes a cyborg when the player is near with the light on while the cyborg is visible. Becoming
 * visible starts a repeating check and becoming invisible ends it; a check that succeeds starts a
 * chain of delayed calls, which flickers the eyes and then hands over to the cyborg's controller.
 */
#include "threats/CyborgActivate.h"

#include <algorithm>
#include <cmath>

#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "player/CamController.h"
#include "player/FlashLight.h"

namespace umbravox {

void CyborgActivate::OnEnable() {
    Invoke("EnableScan", kScanDelay);
}

void CyborgActivate::EnableScan() {
    canScan = true;
    if (playerFlash) return;
    if (CamController* rig = CamController::instance.TryGet()) playerFlash = rig->GetComponent<FlashLight>();
}

void CyborgActivate::OnBecameVisible() {
    // A repeated call must not start a second repeating check.
    if (checkVisible) return;
    checkVisible = true;
    InvokeRepeating("CheckLight", kCheckPeriod, kCheckPeriod);
}

void CyborgActivate::OnBecameInvisible() {
    // Lets him be woken again when next seen; a flicker already under way is not cancelled here.
    activado = false;
    checkVisible = false;
    CancelInvoke("CheckLight");
}

bool CyborgActivate::LanternOn() const {
    const FlashLight* flash = playerFlash.TryGet();
    return flash != nullptr && flash->linterOn;
}

void CyborgActivate::CheckLight() {
    if (!checkVisible || activado || !canScan || !LanternOn() || !OrvPlayer::instance) return;
    const float d = glm::distance(object().Position(), OrvPlayer::instance->object().Position());
    if (d < distancia) {
        activado = true;
        MyStart();
    }
    // Within hint reach but beyond a shorter wake-up distance, the hint repeats on every check.
    if (d < kHintDistance) GameGestor::Instance->SacaTexto(kHint);
}

void CyborgActivate::MyStart() {
    blinkSpeed = initialBlinkSpeed;
    SetEyes(false);
    StartBlink();
}

void CyborgActivate::StartBlink() {
    isBlinking = true;
    Invoke("Ignite", kIgniteDelay);
}

// Runs twice per wake-up: the eyes start dark, so the first run lights them and leads through
// StartBlink to the second, which darkens them and leads to StopBlink.
void CyborgActivate::Ignite() {
    if (!isBlinking) return;
    SetEyes(!Lit());
    // Closes a share of the gap equal to the frame time, so a frame of 1/60 s moves it a sixtieth
    // of the way. The result is the delay before the next call.
    blinkSpeed = std::lerp(blinkSpeed, finalBlinkSpeed, std::clamp(world().time().deltaTime, 0.f, 1.f));
    Invoke(Lit() ? "StartBlink" : "StopBlink", blinkSpeed);
}

void CyborgActivate::StopBlink() {
    isBlinking = false;
    SetEyes(true);  // a hunting cyborg's eyes stay lit
    SoundManager::Instance->SoundSonido3D("alertac", &object());
    GestorIA::Instance->cyBorgController->SetupCyborg();  // before the hint: the rise matters more
    GameGestor::Instance->SacaTexto(kHint);
}

bool CyborgActivate::Lit() const {
    const engine::Renderer* mesh = skinnedMeshRenderer.TryGet();
    // Without a mesh the eyes count as dark.
    return mesh != nullptr && mesh->GetColor("_EmissionColor") == materialWithEmission;
}

void CyborgActivate::SetEyes(bool lit) {
    skinnedMeshRenderer->SetColor("_EmissionColor", lit ? materialWithEmission : materialWithoutEmission);
}

}  // namespace umbravox
