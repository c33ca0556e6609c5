// The rotary dial turned by drag gestures: it turns by the angle the finger sweeps about its centre, whatever
// its angle before, reports its resting z angle to its receiver, and a press off the dial keeps the old
// start.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "player/DialReceiver.h"
#include "player/DragRotate.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

using testing::PlayerTestWorld;

class RecordingRadio : public engine::Component, public DialReceiver {
  public:
    std::vector<float> angles;
    void RadioGrado(float grados, engine::Object& /*dial*/) override { angles.push_back(grados); }
};

// A 200 px dial centred at (500, 500) on a screen-sized canvas, and the radio that hears it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Radio", "components": [{"type": "RecordingRadio"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
   "children": [{"name": "Dial", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [200, 200]}},
     {"type": "DragRotate", "fields": {"mPuzzVg6": "/Radio"}}]}]}
]})";

class DragRotateTest : public ::testing::Test {
  protected:
    DragRotateTest() {
        UVX_ONCE(engine::DeclareComponent<RecordingRadio>("RecordingRadio"));
        tw.LoadSceneText(kScene);
        tw.Step();
        engine::Object& dial = *tw->Find("Canvas/Dial");
        // Centre the dial at (500, 500) px whatever the canvas scale.
        const engine::Vec2 centre = dial.GetComponent<engine::RectTransform>()->ScreenCenter();
        dial.SetLocalPosition(dial.localPosition() +
                              engine::Vec3(500.f - centre.x, 500.f - centre.y, 0.f) / ScreenScale(dial));
    }
    static float ScreenScale(engine::Object& dial) {
        const auto* rect = dial.GetComponent<engine::RectTransform>();
        return rect->ScreenRect().size.x / 200.f;
    }
    [[nodiscard]] DragRotate& Dial() { return *tw->Find("Canvas/Dial")->GetComponent<DragRotate>(); }
    [[nodiscard]] float ZAngle() {
        return engine::math::EulerAngles(tw->Find("Canvas/Dial")->localRotation()).z;
    }
    // A press at `fromDeg` on a circle of `radius` px about the centre, a sweep to `toDeg` in steps, a lift.
    void Turn(float fromDeg, float toDeg, float radius = 60.f) {
        engine::PointerEventData e;
        e.position = At(fromDeg, radius);
        Dial().OnPointerDown(e);
        for (int i = 1; i <= 6; ++i) {
            e.position = At(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / 6.f, radius);
            Dial().OnDrag(e);
        }
        Dial().OnEndDrag(e);
    }
    static engine::Vec2 At(float deg, float radius) {
        const float r = glm::radians(deg);
        return {500.f + radius * std::cos(r), 500.f + radius * std::sin(r)};
    }
    [[nodiscard]] std::vector<float>& Heard() {
        return tw->Find("Radio")->GetComponent<RecordingRadio>()->angles;
    }

    PlayerTestWorld tw;
};

TEST_F(DragRotateTest, AQuarterTurnOfTheFingerTurnsTheDialAQuarterWhateverItsAngleBefore) {
    for (const float start : {0.f, 30.f, 200.f}) {
        SCOPED_TRACE(start);
        tw->Find("Canvas/Dial")->SetLocalRotation(engine::math::AngleAxis(start, engine::math::Forward()));
        Turn(10.f, 100.f);
        EXPECT_NEAR(engine::math::SignedAngle180(ZAngle() - start - 90.f), 0.f, 0.1f);
    }
}

TEST_F(DragRotateTest, LiftingTheFingerReportsTheRestingZAngleBetween0And360) {
    Turn(0.f, -45.f);  // clockwise: a negative turn reads as 315
    Turn(90.f, 180.f, 30.f);
    ASSERT_EQ(Heard().size(), 2u);
    EXPECT_NEAR(Heard()[0], 315.f, 0.1f);
    EXPECT_NEAR(Heard()[1], 45.f, 0.1f);
}

TEST_F(DragRotateTest, APressOffTheDialWarnsAndTheNextDragTurnsFromTheOldStart) {
    Turn(0.f, 90.f);  // start values: the dial at 0, the finger at 0 degrees
    tw->Find("Canvas/Dial")->SetLocalScale({0.f, 0.f, 1.f});  // collapsed: no point maps onto it
    engine::PointerEventData e;
    e.position = At(45.f, 60.f);
    Dial().OnPointerDown(e);
    EXPECT_TRUE(tw.log().Contains("Couldn't get drag start world point"));
    tw->Find("Canvas/Dial")->SetLocalScale({1.f, 1.f, 1.f});
    e.position = At(30.f, 60.f);
    Dial().OnDrag(e);
    EXPECT_NEAR(ZAngle(), 30.f, 0.1f) << "relative to the first press, not the failed one";
}

TEST_F(DragRotateTest, ADialWithoutAReceiverSaysSoAndKeepsItsAngle) {
    tw->Find("Canvas/Dial")->GetComponent<DragRotate>()->mPuzzVg6 = nullptr;
    Turn(0.f, 60.f);
    EXPECT_TRUE(tw.log().Contains("DragRotate: 'Dial' has no receiver"));
    EXPECT_NEAR(ZAngle(), 60.f, 0.1f);
}

}  // namespace
}  // namespace umbravox
