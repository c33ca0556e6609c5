#pragma once
// Turns what the engine and the game do into transcript lines: the log, preferences, the time scale,
// scenes, enemy state changes, and (where the modules are installed) sounds, music, advertising, label texts
// and windows shown or hidden.
//
// - Subscribes in the constructor, unsubscribes in the destructor.
// - Label texts and visibility are compared once per frame, at the end of the frame, so a label that
//   changes twice in a frame reports its last text.

#include <map>
#include <string>

namespace engine {
class World;
}

namespace umbravox::app {

class Transcript;

class SessionWatchers {
  public:
    SessionWatchers(engine::World& world, Transcript& transcript);
    ~SessionWatchers();
    SessionWatchers(const SessionWatchers&) = delete;
    SessionWatchers& operator=(const SessionWatchers&) = delete;

  private:
    void EndOfFrame();

    engine::World& world_;
    Transcript& transcript_;
    int hookId_ = 0;
    int sceneAdded_ = 0;
    int sceneRemoving_ = 0;
    int timeScale_ = 0;
    int audioListener_ = 0;
    int serviceListener_ = 0;
    int stateListener_ = 0;
    int keyboardListener_ = 0;
    int keyboardOpens_ = 0;             // the keyboard's open count last reported
    std::map<int, std::string> texts_;  // instance id of a label -> last text seen
    std::map<int, bool> shown_;         // instance id of a window -> visible last frame
};

}  // namespace umbravox::app
