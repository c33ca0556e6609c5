#pragma once
// One coloured button of the sequence board (PuzzSimon): lights up, beeps and reports its ID when the
// player presses it.
//
// - Pressed by a pointer or touch press on its collider (IColliderPressHandler) or by a scene event
//   (PressButton). A press while the board shows its sequence, or while the board holds this button lit
//   (`busy`, the error flash), changes nothing.
// - The two looks are colours of its renderer's "_Color"; at creation it finds the renderer on its own
//   object and shows `normalColor`.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"
#include "platform/ui/ColliderPress.h"

namespace engine {
class Renderer;
}

namespace umbravox {

class PuzzSimon;

class BtnSetting : public engine::Component, public engine::IColliderPressHandler {
  public:
    static constexpr const char* kColorProperty = "_Color";
    static constexpr float kLitTime = 0.5f;  // s a pressed or shown button stays lit

    engine::Color normalColor{0.3f, 0.3f, 0.3f, 1.f};  // scene: the unlit look
    engine::Color highlightColor{1.f};                 // scene: the lit look
    int ID = -1;                                       // = -1: identity in sequences; -1 is never recorded
    engine::Ref<engine::Renderer> spriteRenderer;      // the renderer on this object, found at creation
    engine::Ref<PuzzSimon> board;                      // scene: the board this button reports to
    bool busy = false;                                 // = false: held lit by the board

    void PressButton();
    void AnimateButton();     // lit, "beep1", unlit again after 0.5 s; leaves `busy` alone
    void Emite(int micolor);  // 1: unlit and free; anything else: lit and busy

    void OnColliderPress(const engine::ColliderPressData& press) override;

  protected:
    void OnCreate() override;

  private:
    engine::Sequence AnimateRun();
    void Show(const engine::Color& look);
};

}  // namespace umbravox
