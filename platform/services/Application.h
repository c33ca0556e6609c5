#pragma once
// The quit request: game code asks to leave, the program's main loop reads the flag and ends the run.
//
// - Who calls it: menu buttons (RequestQuit) and the frame loop (QuitRequested, once per frame).
// - The request is never withdrawn; the frame in which it is made completes.
// - Every request is reported to the observer as {what "request", format "application", detail "quit"}.

#include "platform/services/ServiceRecord.h"

namespace engine {

class Application {
  public:
    void RequestQuit();
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

    void SetObserver(ServiceObserver observer) { observer_ = std::move(observer); }

  private:
    ServiceObserver observer_;
    bool quitRequested_ = false;  // = false
};

}  // namespace engine
