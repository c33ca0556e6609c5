#pragma once
// A plain audio source: one clip of the sound bank played on its object, with a volume and a loop flag.
//
// - Play starts (or restarts) the clip; PlayOneShot plays another clip beside it; Stop silences both.
// - playOnAwake plays the clip each time the source becomes enabled and active.
// - It stops when it is disabled, when its object is deactivated, and when either is destroyed.
// - An empty clip plays nothing and says nothing (scene data leaves many sounds blank); a clip the bank does
//   not hold plays nothing and warns once per name (AudioSystem).
// - Playing a disabled or inactive source is a warning and does nothing.
// - Needs InstallAudio; without the audio system a source warns once and stays silent.

#include <string>

#include "platform/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  public:
    std::string clip;         // name of a clip in the sound bank; "" plays nothing
    float volume = 1.f;       // = 1 // fraction [0, 1]
    bool loop = false;        // = false
    bool playOnAwake = true;  // = true // play `clip` whenever the source becomes enabled and active

    void Play();
    void Stop();
    void PlayOneShot(const std::string& oneShotClip, float oneShotVolume = 1.f);
    [[nodiscard]] bool isPlaying() const;  // its clip or a one-shot is sounding

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    [[nodiscard]] AudioSystem* Audio() const;
    bool CanPlay() const;

    mutable bool warnedNoSystem_ = false;
};

}  // namespace engine
