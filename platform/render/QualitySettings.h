#pragma once
// The graphics quality level of one World: an index into a list of named levels.
//
// - Who calls it: the game's quality pickers (levels 0..3) and tests.
// - Levels default to "Low", "Medium", "High", "Ultra" at level 0. An index out of range logs a warning,
//   changes nothing and answers false. Replacing the names keeps the level when it still exists, else the
//   level becomes the highest one.

#include <string>
#include <vector>

#include "platform/core/System.h"

namespace engine {

class QualitySettings : public System {
  public:
    [[nodiscard]] int level() const { return level_; }
    bool SetQualityLevel(int level);
    [[nodiscard]] const std::vector<std::string>& names() const { return names_; }
    [[nodiscard]] const std::string& levelName() const { return names_[static_cast<std::size_t>(level_)]; }
    bool SetNames(std::vector<std::string> names);  // at least one; else warning and false

  private:
    std::vector<std::string> names_{"Low", "Medium", "High", "Ultra"};
    int level_ = 0;  // = 0
};

}  // namespace engine
