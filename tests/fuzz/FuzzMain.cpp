// One libFuzzer program per target: the fuzz preset builds this file once for each, naming the target in
// UVX_FUZZ_TARGET.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const umbravox::fuzz::Target* target = umbravox::fuzz::FindTarget(UVX_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target '%s'\n", UVX_FUZZ_TARGET);
        std::abort();
    }
    try {
        target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& e) {
        // Only the documented errors may leave a loader; anything else is a finding.
        std::fprintf(stderr, "%s: escaped: %s\n", UVX_FUZZ_TARGET, e.what());
        std::abort();
    }
    return 0;
}
