#pragma once
// A world with the UI installed, scene text helpers for widgets laid out in screen pixels, and probe
// widgets that write what they receive into one shared log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/TestWorld.h"

namespace engine::testing {

// Every probe appends "<label>:<event>" here.
std::vector<std::string>& UiLog();

// Taps: enter, exit, down, up, click.
class TapProbe : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
  public:
    std::string label;
    void OnPointerEnter(const PointerEventData&) override { UiLog().push_back(label + ":enter"); }
    void OnPointerExit(const PointerEventData&) override { UiLog().push_back(label + ":exit"); }
    void OnPointerDown(const PointerEventData&) override { UiLog().push_back(label + ":down"); }
    void OnPointerUp(const PointerEventData&) override { UiLog().push_back(label + ":up"); }
    void OnPointerClick(const PointerEventData&) override { UiLog().push_back(label + ":click"); }
};

// Drags: begin, each step with its pointer and delta, end.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    std::string label;
    Vec2 travelled{0.f};  // sum of the drag steps' deltas
    void OnBeginDrag(const PointerEventData& e) override {
        UiLog().push_back(label + ":begin#" + std::to_string(e.pointerId));
    }
    void OnDrag(const PointerEventData& e) override {
        travelled += e.delta;
        UiLog().push_back(label + ":drag#" + std::to_string(e.pointerId));
    }
    void OnEndDrag(const PointerEventData& e) override {
        UiLog().push_back(label + ":end#" + std::to_string(e.pointerId));
    }
};

// Something for scene event lists to call.
class UiTarget : public Component {
  public:
    void Add(int n) { UiLog().push_back("target:add" + std::to_string(n)); }
    void Mark(std::string what) { UiLog().push_back("target:" + what); }
};

void DeclareUiProbes();

// The JSON of one RectTransform anchored and pivoted at the bottom-left of its parent, so the object's
// position is its rectangle's corner: in pixels on the default screen.
std::string CornerRect(float w, float h);
// An object with a corner rectangle at (x, y), more components (JSON, comma separated) and children.
std::string Widget(const std::string& name, float x, float y, float w, float h,
                   const std::string& components = "", const std::string& children = "");
// A root canvas object named `name` with the given sorting order and children.
std::string CanvasObject(const std::string& name, int order, const std::string& children,
                         const std::string& extra = "");
std::string Probe(const char* type, const std::string& label);

class UiTest : public ::testing::Test {
  protected:
    UiTest();
    InputSystem& input() { return *tw->GetSystem<InputSystem>(); }
    EventSystem& events() { return *tw->GetSystem<EventSystem>(); }
    void Load(const std::string& objects) { tw.LoadSceneText("{\"objects\": [" + objects + "]}"); }
    Object& Get(const char* path) {
        Object* o = tw->Find(path);
        if (o == nullptr) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    // Presses, optionally moves, and releases one pointer, a frame each.
    void Tap(int id, Vec2 down, Vec2 up);
    std::vector<std::string> TakeLog();

    TestWorld tw;
};

}  // namespace engine::testing
