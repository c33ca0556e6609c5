/*
 * Holds the program's version string in one place.
 */
#include "apps/umbravox/Version.h"

namespace umbravox {
const char* Version() {
    return "0.1.0";
}
}  // namespace umbravox
