/*
 * Makes a world ready for widgets. Type declarations are shared by the whole process and run once,
 * while systems and the input hook are added per world. An EventSystem already in the world marks
 * it as installed.
 */
#include "platform/ui/UiModule.h"

#include "platform/core/World.h"
#include "platform/input/InputModule.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchScreenKeyboard.h"
#include "platform/ui/VirtualJoystick.h"

namespace engine {

namespace {
void DeclareUiTypes() {
    // The static's initializer runs on the first call only, however many worlds are set up.
    // Graphic is declared before Text, and Selectable before Toggle and Slider, which name them as
    // their base.
    static const bool declared = [] {
        RectTransform::DeclareType();
        Canvas::DeclareType();
        CanvasGroup::DeclareType();
        Graphic::DeclareType();
        Image::DeclareType();
        Text::DeclareType();
        Selectable::DeclareType();
        Button::DeclareType();
        Toggle::DeclareType();
        Slider::DeclareType();
        ScrollRect::DeclareType();
        VirtualJoystick::DeclareType();
        return true;
    }();
    (void)declared;
}
}  // namespace

void InstallUi(World& world) {
    DeclareUiTypes();
    InstallInput(world);
    InstallRender(world);
    if (world.GetSystem<EventSystem>() != nullptr) return;
    EventSystem& events = world.AddSystem<EventSystem>(world);
    world.AddSystem<TouchScreenKeyboard>();
    // The hook keeps a reference to the EventSystem, so the system must live as long as the hook
    // can run.
    world.AddHook(Phase::Input, [&events] { events.Process(); });
}

}  // namespace engine
