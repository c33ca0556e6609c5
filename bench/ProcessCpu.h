#pragma once
// The process's CPU time, for benchmarks that play long stretches of the game on a shared machine: unlike
// wall time, it does not count the time other programs held the cores.

#include <ctime>

namespace umbravox::bench {

// CPU time of the whole process (every thread) so far, in seconds.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace umbravox::bench
