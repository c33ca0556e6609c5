/*
 * Turns a use of the door into a swing of the AbreDoor on the same object and, by myEventType,
 * into the inherited event lists and sounds; the swinging branches need that component to be
 * present.
 */
#include "interaction/Orvdoor.h"

#include "interaction/AbreDoor.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

void Orvdoor::OnCreate() {
    interactionType = eInteractionType::ACTIVATE;
    mDoor = GetComponent<AbreDoor>();
}

void Orvdoor::activate() {
    using Fire = GenericEvent::eEventFireType;
    switch (myEventType) {
        case Fire::TOGGLE:
            Toggle();  // the door itself stays where it is
            return;
        case Fire::EVERYTIME:
            engine::Log::Warning("alerta aviso");
            mDoor->OpenDoor(false);
            RaiseActivation();
            return;
        case Fire::ONCE:
            engine::Log::Warning("Solo un aviso");
            mDoor->OpenDoor(false);
            // The swing has already been requested, so later uses skip only the list and its
            // sound.
            if (eventHasFiredOnce) return;
            eventHasFiredOnce = true;
            RaiseActivation();
            return;
    }
    engine::Log::Warning("alerta aviso '" + FireTypeName(myEventType) + "' not yet implementado!");
}

}  // namespace umbravox
