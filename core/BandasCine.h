#pragma once
// The cinema bars: two black bands that slide in from the top and bottom edges to frame a staged scene.
//
// - The game manager slides them in (GameGestor.IniciCutScn); scene events and timeline signals slide them
//   out or drop them at once.
// - At start it finds its layer (`myCanvas`, by default its own object) and that layer's children "TopBox"
//   and "BottomBox", whose local positions then are the home positions, outside the view. The layer is shown
//   and hidden by its canvas's enabled flag, so this component keeps running. Missing parts are logged at
//   start, and the calls then do nothing.
// - A slide moves both bars `movementAmountInCanvasUnits` in `transitionTimeInSeconds` of scaled time, and
//   ends by snapping both to their end positions; sliding out ends hidden (`cancelLetterBox`).

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace umbravox {

class BandasCine : public engine::Component {
  public:
    enum class eLetterBoxState { OUT = 0, MOVING_IN = 1, IN = 2, MOVING_OUT = 3 };

    eLetterBoxState currentLetterBoxState = eLetterBoxState::OUT;  // = OUT
    engine::Ref<engine::Object> myCanvas;       // the bars' layer; = this object when not set
    engine::Ref<engine::Object> topBox;         // child "TopBox", found at start
    engine::Ref<engine::Object> bottomBox;      // child "BottomBox", found at start
    engine::Vec3 homePositionTop{0.f};          // local position at start (outside the view)
    engine::Vec3 homePositionBottom{0.f};       // local position at start
    engine::Vec3 viewedPositionTop{0.f};        // home moved down by the slide distance
    engine::Vec3 viewedPositionBottom{0.f};     // home moved up by the slide distance
    float transitionTimeInSeconds = 1.f;        // = 1 s per slide
    engine::Vec3 transitionStepSize{0.f};       // (0, distance / duration, 0) UI units per second
    float movementAmountInCanvasUnits = 125.f;  // = 125 UI units

    void moveInLetterBox();   // shown at home, then sliding in
    void moveOutLetterBox();  // shown at the viewed positions, then sliding out
    void cancelLetterBox();   // hidden at once

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    [[nodiscard]] bool Ready() const { return found_; }
    void Place(const engine::Vec3& top, const engine::Vec3& bottom, bool visible);

    bool found_ = false;  // layer and both bars were there at start
};

}  // namespace umbravox

template <>
struct engine::EnumNames<umbravox::BandasCine::eLetterBoxState> {
    static constexpr const char* names[] = {"OUT", "MOVING_IN", "IN", "MOVING_OUT"};
};
