#pragma once
// Installs the platform services into a World.
//
// - InstallServices adds the Services system (once: a second call changes nothing and returns the first) and
// a
//   FrameStart hook that pumps it with the world's unscaled clock.
// - The advertising stand-in's behaviour comes from `options.ads`, replaced by the world's data file
//   services/ads.json when there is one. A broken file is an error naming the file and the key; the options'
//   behaviour is kept then.

#include "platform/services/Services.h"

namespace engine {

class World;

Services& InstallServices(World& world, ServicesOptions options = {});

}  // namespace engine
