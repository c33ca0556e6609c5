#include <cstdio>

#include "apps/umbravox/Version.h"

int main() {
    std::printf("umbravox %s\n", umbravox::Version());
    return 0;
}
