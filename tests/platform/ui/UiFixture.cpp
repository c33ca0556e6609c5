/*
 * Builds the scene JSON that the UI tests load and keeps the log their probe components write to.
 * Probe text goes into a Widget, widgets go into a CanvasObject, and the result goes to Load;
 * stepped input then makes the probes append to the log, which TakeLog hands over. The log is
 * static and outlives each test, so the constructor clears it, and it declares the probe types
 * before a scene can name them.
 */
#include "tests/platform/ui/UiFixture.h"

#include "platform/core/Reflect.h"
#include "platform/ui/UiModule.h"

namespace engine::testing {

std::vector<std::string>& UiLog() {
    static std::vector<std::string> log;
    return log;
}

// Every fixture's constructor calls this, so the block is reached many times in one process.
void DeclareUiProbes() {
    UVX_ONCE({
        DeclareComponent<TapProbe>("TapProbe").Field("label", &TapProbe::label);
        DeclareComponent<DragProbe>("DragProbe").Field("label", &DragProbe::label);
        DeclareComponent<UiTarget>("UiTarget").Op("Add", &UiTarget::Add).Op("Mark", &UiTarget::Mark);
    });
}

std::string CornerRect(float w, float h) {
    return R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
               "sizeDelta": [)" +
           std::to_string(w) + ", " + std::to_string(h) + "]}}";
}

// Components and children are lists without brackets. Each is added just when it isn't empty,
// since a stray comma would break the JSON.
std::string Widget(const std::string& name, float x, float y, float w, float h, const std::string& components,
                   const std::string& children) {
    std::string out = R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
                      std::to_string(y) + R"(, 0], "components": [)" + CornerRect(w, h);
    if (!components.empty()) out += ", " + components;
    out += "]";
    if (!children.empty()) out += R"(, "children": [)" + children + "]";
    return out + "}";
}

std::string CanvasObject(const std::string& name, int order, const std::string& children,
                         const std::string& extra) {
    std::string canvas = R"({"type": "Canvas", "fields": {"sortingOrder": )" + std::to_string(order) + "}}";
    if (!extra.empty()) canvas += ", " + extra;
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, )" + canvas +
           R"(], "children": [)" + children + "]}";
}

std::string Probe(const char* type, const std::string& label) {
    return std::string(R"({"type": ")") + type + R"(", "fields": {"label": ")" + label + R"("}})";
}

UiTest::UiTest() {
    DeclareUiProbes();
    InstallUi(tw.world());
    UiLog().clear();
}

// The step after each event puts press and release in separate frames.
void UiTest::Tap(int id, Vec2 down, Vec2 up) {
    input().PointerDown(id, down);
    tw.Step();
    input().PointerUp(id, up);
    tw.Step();
}

std::vector<std::string> UiTest::TakeLog() {
    std::vector<std::string> out;
    // The swap also empties the log, so the next check sees just newer events.
    out.swap(UiLog());
    return out;
}

}  // namespace engine::testing
