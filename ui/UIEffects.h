#pragma once
// A fading panel: alpha fades of an opacity group on scaled frame time (they stand still while paused).
//
// - DoFadeIn: to opaque over 0.5 s, blocking touches. DoFadeOut: to clear over 0.5 s, not blocking.
//   TotalBlack: opaque at once. Each of these stops the fades already running; the three-argument custom
//   fade does not.
// - A fade sets its start alpha on its first step and reaches its end alpha exactly when its time is up; a
//   fade of zero duration ends at once. Alpha always stays within [0, 1].

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class CanvasGroup;
}

namespace umbravox {

class UIEffects : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // own, found at creation
    bool desactiva = false;                        // start invisible

    void OnCreate() override;
    void OnStart() override;

    void DoFadeIn();
    void DoFadeOut();
    void DoCustomFade(float alphaini, float alphaout, float time, bool quitado);
    void DoCustomFade(float alphaini, float alphaout, float time);
    void CreaFadeMan();  // alpha += 0.1
    void TotalBlack();

    [[nodiscard]] float Alpha() const;

  private:
    engine::Sequence Fade(float alphaStart, float alphaFinish, float time, bool quitado);
    void StopFades();
    void SetBlocking(bool blocks, bool interactable);
};

}  // namespace umbravox
