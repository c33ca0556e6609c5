/*
 * Raises the quit flag before the observer hears of the request.
 */
#include "platform/services/Application.h"

namespace engine {

void Application::RequestQuit() {
    quitRequested_ = true;
    if (observer_) observer_(ServiceRecord{"request", "application", "", "quit"});
}

}  // namespace engine
