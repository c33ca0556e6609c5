#include "apps/umbravox/InputDriver.h"

#include <stdexcept>

#include "platform/core/World.h"

namespace umbravox::app {

namespace {
[[noreturn]] void NoInput() {
    throw std::runtime_error("this build has no input system");
}
}  // namespace

void InputDriver::SetButton(std::string_view, bool) {
    NoInput();
}
void InputDriver::SetAxis(std::string_view, float) {
    NoInput();
}
void InputDriver::Drag(float, float) {
    NoInput();
}
void InputDriver::PointTo(float x, float y) {
    pointerX_ = x;
    pointerY_ = y;
}
void InputDriver::Click() {
    NoInput();
}

}  // namespace umbravox::app
