#include "interaction/Orvdoor.h"

#include "interaction/AbreDoor.h"
#include "interaction/InteractionHelpers.h"
#include "interaction/SoundOut.h"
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
            if (toggleOn) {
                SwitchOff();
                PlaySoundAt(world(), cierraSound, object());
            } else {
                SwitchOn();
                PlaySoundAt(world(), abreSound, object());
            }
            return;
        case Fire::EVERYTIME:
            engine::Log::Warning("alerta aviso");
            mDoor->OpenDoor(false);
            ActivationEvent.Raise();
            PlaySoundAt(world(), abreSound, object());
            return;
        case Fire::ONCE:
            engine::Log::Warning("Solo un aviso");
            mDoor->OpenDoor(false);
            if (eventHasFiredOnce) return;
            eventHasFiredOnce = true;
            ActivationEvent.Raise();
            PlaySoundAt(world(), abreSound, object());
            return;
    }
    engine::Log::Warning("alerta aviso '" + FireTypeName(myEventType) + "' not yet implementado!");
}

}  // namespace umbravox
