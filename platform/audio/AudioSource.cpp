/*
 * Connects a component on an object to the world's AudioSystem. The source holds only settings;
 * its voices live in the system, which finds them by the source's address. Enabling may start the
 * clip, and disabling stops everything the source started.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

AudioSystem* AudioSource::Audio() const {
    AudioSystem* audio = world().GetSystem<AudioSystem>();
    if (audio == nullptr && !warnedNoSystem_) {
        // The flag is mutable so that this const lookup can limit the warning to one per source.
        warnedNoSystem_ = true;
        Log::Warning("AudioSource on '" + object().name() +
                     "': no audio system is installed; it stays silent");
    }
    return audio;
}

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on '" + object().name() +
                 "' cannot play: it is disabled or its object is inactive");
    return false;
}

void AudioSource::Play() {
    // The empty test comes first, so a blank source that is disabled does not warn either.
    if (clip.empty() || !CanPlay()) return;
    if (AudioSystem* audio = Audio()) audio->PlaySource(*this, clip, volume, loop, /*oneShot=*/false);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float oneShotVolume) {
    if (oneShotClip.empty() || !CanPlay()) return;
    if (AudioSystem* audio = Audio())
        audio->PlaySource(*this, oneShotClip, oneShotVolume, false, /*oneShot=*/true);
}

void AudioSource::Stop() {
    // Looks the system up directly instead of through Audio(), so stopping never warns about a
    // missing system.
    if (AudioSystem* audio = world().GetSystem<AudioSystem>()) audio->StopSource(*this);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = world().GetSystem<AudioSystem>();
    return audio != nullptr && audio->SourcePlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
