/*
 * Looks up the owner of each hook in the world's own order, so a module with several hooks appears
 * several times.
 */
#include "apps/setup/InstalledFrame.h"

namespace umbravox {

std::vector<std::string> InstalledFrame::PhaseOwners(const engine::World& world, engine::Phase phase) const {
    std::vector<std::string> out;
    for (int id : world.HookIds(phase)) {
        auto it = owners_.find(id);
        out.push_back(it != owners_.end() ? it->second : kOutside);
    }
    return out;
}

}  // namespace umbravox
