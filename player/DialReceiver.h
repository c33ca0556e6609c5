#pragma once
// What receives a rotary dial's final angle when the finger lifts (the radio mini-game). A component that
// implements it, on the object a DragRotate names in `mPuzzVg6`, is told the dial's z angle and the dial.

namespace engine {
class Object;
}

namespace umbravox {

class DialReceiver {
  public:
    virtual ~DialReceiver() = default;
    // `grados` in [0, 360): the dial's z angle as it rests.
    virtual void RadioGrado(float grados, engine::Object& dial) = 0;
};

}  // namespace umbravox
