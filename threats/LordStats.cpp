/*
 * Rejects boss tuning that holds a negative number once the asset has loaded.
 */
#include "threats/LordStats.h"

namespace umbravox {

void LordStats::OnLoaded() {
    // `lifes` is cast to float so that one loop covers it too. The first negative in this order
    // throws: a patrolSpeed of -1 is reported at "/patrolSpeed", while 0 passes.
    const struct {
        const char* name;
        float value;
    } values[] = {{"idleTime", idleTime},
                  {"attackTime", attackTime},
                  {"reloadTime", reloadTime},
                  {"damagedTime", damagedTime},
                  {"distaJump", distaJump},
                  {"patrolSpeed", patrolSpeed},
                  {"lifes", static_cast<float>(lifes)},
                  {"shootSpeed", shootSpeed}};
    for (const auto& v : values)
        if (v.value < 0.f)
            throw engine::AssetProblem(std::string("/") + v.name, std::string(v.name) + " is negative");
}

}  // namespace umbravox
