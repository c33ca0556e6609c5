/*
 * Guards the level index so that it stays inside a list that is never empty, which levelName
 * relies on because it indexes unchecked.
 */
#include "platform/render/QualitySettings.h"

#include "platform/core/Log.h"

namespace engine {

bool QualitySettings::SetQualityLevel(int level) {
    if (level < 0 || level >= static_cast<int>(names_.size())) {
        Log::Warning("QualitySettings: no quality level " + std::to_string(level) + " (0.." +
                     std::to_string(names_.size() - 1) + "); kept " + std::to_string(level_));
        return false;
    }
    level_ = level;
    return true;
}

bool QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) {
        Log::Warning("QualitySettings: a list of quality levels needs at least one name; unchanged");
        return false;
    }
    names_ = std::move(names);
    // With level 3 and two new names, the index drops to 1.
    if (level_ >= static_cast<int>(names_.size())) level_ = static_cast<int>(names_.size()) - 1;
    return true;
}

}  // namespace engine
