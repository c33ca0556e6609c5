#pragma once
// A scene-configurable list of calls raised by interactables, triggers and puzzles.
//
// - It is an engine::EventList (targets, operations and arguments are checked when the scene loads) with the
//   fire and repeat modes its raisers interpret; the list itself has no memory of having fired.
// - Raise() runs every call in order; each call is its own dispatch boundary.
// - Scene data writes it like any event list, and a field of this type loads as one.

#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/EventList.h"

namespace umbravox {

class GenericEvent : public engine::EventList {
  public:
    // How an activatable fires its lists.
    enum class eEventFireType { ONCE = 0, EVERYTIME = 1, TOGGLE = 2 };
    // Whether a pickup's event is raised again after the first time.
    enum class eRepeatMode { ONETIME = 0, REPEAT = 1 };

    void Raise() const { Invoke(); }
};

// The dock's lists are plain generic events.
using DockEvent = GenericEvent;

// The value's name as logs print it ("TOGGLE"); the number for a value out of range.
[[nodiscard]] std::string FireTypeName(GenericEvent::eEventFireType type);

}  // namespace umbravox

// The names data, scripts and logs use for the members, in member order.
template <>
struct engine::EnumNames<umbravox::GenericEvent::eEventFireType> {
    static constexpr const char* names[] = {"ONCE", "EVERYTIME", "TOGGLE"};
};
template <>
struct engine::EnumNames<umbravox::GenericEvent::eRepeatMode> {
    static constexpr const char* names[] = {"ONETIME", "REPEAT"};
};
