#pragma once
// The UI module's entry point.
//
// - InstallUi declares the widget types (RectTransform, Canvas, CanvasGroup, Graphic, Image, Text,
//   Selectable, Button, Toggle, Slider, ScrollRect, VirtualJoystick) and adds the EventSystem and the
//   TouchScreenKeyboard to the world, once; later calls do nothing.
// - Widgets need input and the screen, so it installs the input and render modules first (each once).
// - The EventSystem routes the frame's pointers in the Input phase, right after input is sampled.

namespace engine {

class World;

void InstallUi(World& world);

}  // namespace engine
