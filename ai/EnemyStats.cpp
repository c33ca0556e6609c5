/*
 * Validates the tuning as the asset loads and throws on the first bad field, so later code can use
 * these ranges and speeds without checking their sign.
 */
#include "ai/EnemyStats.h"

namespace umbravox {

void EnemyStats::OnLoaded() {
    auto refuseNegative = [](float value, const char* field) {
        if (value < 0.f) throw engine::AssetProblem(std::string("/") + field, "must not be negative");
    };
    refuseNegative(attackRange, "attackRange");
    refuseNegative(static_cast<float>(lookRange), "lookRange");
    refuseNegative(static_cast<float>(timeRevive), "timeRevive");
    refuseNegative(walkSpeed, "walkSpeed");
    refuseNegative(runSpeed, "runSpeed");
    // As a half-angle, 180 already covers the full circle.
    if (fieldOfViewRange < 0.f || fieldOfViewRange > 180.f)
        throw engine::AssetProblem("/fieldOfViewRange", "must be between 0 and 180 degrees");
}

}  // namespace umbravox
