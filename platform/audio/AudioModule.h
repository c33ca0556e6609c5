#pragma once
// Installs the audio middleware stand-in into a World.
//
// - InstallAudio declares AudioSource to the registry, adds the AudioSystem (once: a second call returns the
//   first), loads the sound bank from the world's data folder (audio/bank.json) and adds the FrameStart hook
//   that ends finished voices. A missing or broken bank is an error naming the file; audio then plays
//   nothing.
// - Without a data store the bank stays empty until AudioSystem::LoadBank or SetBank.

namespace engine {

class AudioSystem;
class World;

AudioSystem& InstallAudio(World& world);

}  // namespace engine
