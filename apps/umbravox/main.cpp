#include "apps/umbravox/App.h"

int main(int argc, char** argv) {
    return umbravox::app::Main(argc, argv);
}
