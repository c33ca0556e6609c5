/*
 * Runs the two letterbox bars as a four-state slide. OnStart finds the layer and bars, then
 * derives both end positions and the speed from the distance and duration. The public calls put
 * the bars at one end through Place and set the state, and OnUpdate moves them until they reach
 * the other end. All of these test found_ first, so a call made before OnStart has no effect.
 */
#include "core/BandasCine.h"

#include "core/Widgets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void BandasCine::OnStart() {
    if (!myCanvas) myCanvas = &object();
    engine::Object& layer = *myCanvas;
    if (!topBox) topBox = layer.FindChild("TopBox");
    if (!bottomBox) bottomBox = layer.FindChild("BottomBox");
    // One missing bar is enough to switch the whole effect off, because Place writes to both
    // without testing them.
    found_ = topBox && bottomBox;
    if (!found_) {
        engine::Log::Error("DemoLetterbox:: Could not find one of the letterbox canvas elements on object '" +
                           object().name() + "'. Letterbox effect will not work as expected.");
        return;
    }
    homePositionTop = topBox->localPosition();
    homePositionBottom = bottomBox->localPosition();
    const engine::Vec3 inward(0.f, movementAmountInCanvasUnits, 0.f);
    viewedPositionTop = homePositionTop - inward;
    viewedPositionBottom = homePositionBottom + inward;
    // A zero duration would divide by zero: such a slide is one frame long.
    const float duration = transitionTimeInSeconds > 0.f ? transitionTimeInSeconds : 1e-6f;
    // Worked out once here, so a duration or distance changed later has no effect on the speed.
    // The defaults give 125 / 1 = 125 units per second.
    transitionStepSize = engine::Vec3(0.f, movementAmountInCanvasUnits / duration, 0.f);
}

void BandasCine::Place(const engine::Vec3& top, const engine::Vec3& bottom, bool visible) {
    widget::SetLayerEnabled(myCanvas, visible);
    topBox->SetLocalPosition(top);
    bottomBox->SetLocalPosition(bottom);
    topBox->SetActive(visible);
    bottomBox->SetActive(visible);
}

// Starts from home even if a slide is under way, so a second call restarts it.
void BandasCine::moveInLetterBox() {
    if (!Ready()) return;
    Place(homePositionTop, homePositionBottom, true);
    currentLetterBoxState = eLetterBoxState::MOVING_IN;
}

void BandasCine::moveOutLetterBox() {
    if (!Ready()) return;
    Place(viewedPositionTop, viewedPositionBottom, true);
    currentLetterBoxState = eLetterBoxState::MOVING_OUT;
}

void BandasCine::cancelLetterBox() {
    if (!Ready()) return;
    Place(homePositionTop, homePositionBottom, false);
    currentLetterBoxState = eLetterBoxState::OUT;
}

void BandasCine::OnUpdate() {
    if (!Ready()) return;
    // At 125 units per second a frame of 0.016 s moves each bar 2 units.
    const engine::Vec3 step = transitionStepSize * world().time().deltaTime;
    switch (currentLetterBoxState) {
        case eLetterBoxState::MOVING_IN:
            topBox->SetLocalPosition(topBox->localPosition() - step);
            bottomBox->SetLocalPosition(bottomBox->localPosition() + step);
            // Testing the top bar is enough, since both cover the same distance at the same speed.
            // Place then removes the overshoot of the last step.
            if (topBox->localPosition().y <= viewedPositionTop.y) {
                Place(viewedPositionTop, viewedPositionBottom, true);
                currentLetterBoxState = eLetterBoxState::IN;
            }
            break;
        case eLetterBoxState::MOVING_OUT:
            topBox->SetLocalPosition(topBox->localPosition() + step);
            bottomBox->SetLocalPosition(bottomBox->localPosition() - step);
            // The end of the slide out shares the cancel path, which snaps the bars home, hides
            // them and sets OUT.
            if (topBox->localPosition().y >= homePositionTop.y) cancelLetterBox();
            break;
        case eLetterBoxState::OUT:
        case eLetterBoxState::IN:
            break;
    }
}

}  // namespace umbravox
