/*
 * Schedules the click hookup by name, then plays the clip on each click.
 */
#include "audio/ButtonSound.h"

#include "audio/AudioCalls.h"
#include "core/Widgets.h"
#include "platform/core/Object.h"

namespace umbravox {

void ButtonSound::OnStart() {
    Invoke("LateRef", kLateRefDelay);
}

void ButtonSound::LateRef() {
    // The listener rechecks this reference on each click, since the button may outlive the
    // component.
    engine::Ref<ButtonSound> self = this;
    widget::AddClickListener(engine::Ref<engine::Object>(&object()), [self] {
        if (ButtonSound* sound = self.TryGet()) sound->SoundSonido();
    });
}

void ButtonSound::SoundSonido() {
    audio::PlayFlat(world(), esteClip, 1.f, 1.f);
}

}  // namespace umbravox
