#pragma once
// What FrameSetup::Install put into a world: which engine module added which frame hook. Added to the world
// as a system by the first Install; read by FrameDifferenceFromProgram and by tests.

#include <map>
#include <string>
#include <vector>

#include "platform/core/System.h"
#include "platform/core/World.h"

namespace umbravox {

class InstalledFrame : public engine::System {
  public:
    // The module that added hook `id`.
    void Note(int id, std::string module) { owners_[id] = std::move(module); }
    // The owners of `phase`'s hooks in the order they run; "(outside the set-up)" for a hook none added.
    [[nodiscard]] std::vector<std::string> PhaseOwners(const engine::World& world, engine::Phase phase) const;
    [[nodiscard]] const std::vector<std::string>& Modules() const { return modules_; }
    void AddModule(std::string module) { modules_.push_back(std::move(module)); }

    static constexpr const char* kOutside = "(outside the set-up)";

  private:
    std::map<int, std::string> owners_;  // hook id -> module name
    std::vector<std::string> modules_;   // installed, in order
};

}  // namespace umbravox
