/*
 * Passes the command line to the application's entry point, adding the window front end when
 * `UVX_WITH_WINDOW` is defined.
 */
#include "apps/umbravox/App.h"

#ifdef UVX_WITH_WINDOW
#include "apps/play/Play.h"
#endif

int main(int argc, char** argv) {
#ifdef UVX_WITH_WINDOW
    return umbravox::app::Main(argc, argv, &umbravox::play::MakeWindowFrontEnd);
#else
    return umbravox::app::Main(argc, argv);
#endif
}
