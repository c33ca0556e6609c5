#pragma once
// The developer overlay of the window (off until its key toggles it): frame time and rate, the object tree
// with an inspector of the selected object's components, the enemies' states, the navigation mesh and the
// agents' paths drawn in the world, and a command line that runs any script command in the live session.
//
// - Who calls it: WindowFrontEnd, once per drawn frame, inside the Dear ImGui frame.
// - Enemies are the objects carrying a "StateController"; the overlay reads their fields by name through
//   the type registry, so it needs no game header.
// - A command's outcome shows under the command line; a bad line never ends the session.

#include <string>
#include <vector>

#include "platform/window/SceneRenderer.h"

namespace engine {
class World;
class Object;
}  // namespace engine

namespace umbravox::app {
class Session;
}

namespace umbravox::play {

class DevOverlay {
  public:
    bool visible = false;  // = false

    struct FrameStats {
        float frameSeconds = 0.f;  // real time of the last frame, s
        float fps = 0.f;           // frames per real second, smoothed
        int triangles = 0;         // drawn in the last frame
        std::string renderer;      // the OpenGL renderer's name
    };

    void Draw(app::Session& session, const FrameStats& stats);
    // World-space lines the overlay asks for (navigation mesh, agents' paths); empty while hidden.
    [[nodiscard]] std::vector<engine::DebugLine> DebugLines(const engine::World& world) const;

    // Runs the line entered in this frame's Draw, if any. Called after the frame is presented: a command
    // may step frames or take a screenshot, which draw frames of their own.
    void RunPending(app::Session& session);

    // Runs one script line against the session; answers what it printed or what went wrong.
    static std::string RunCommand(app::Session& session, const std::string& line);

  private:
    void DrawTree(const engine::Object& object);
    void DrawInspector(const engine::World& world);
    static void DrawEnemies(const engine::World& world);

    int selected_ = 0;  // instance id of the inspected object; 0 none
    bool showNavMesh_ = false;
    bool showPaths_ = true;
    char command_[256] = {};
    std::string pending_;              // entered, not yet run
    std::vector<std::string> output_;  // last answers of the command line, newest last
};

}  // namespace umbravox::play
