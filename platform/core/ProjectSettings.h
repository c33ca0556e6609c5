#pragma once
// Project-wide data (data/project.json): layer names, the layer collision matrix, the first scene, and the
// navigation agent types.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NavAgentType {
    std::string name = "Humanoid";
    float radius = 0.5f;      // m
    float height = 2.f;       // m
    float stepHeight = 0.4f;  // m
    float maxSlope = 45.f;    // degrees
};

struct ProjectSettings {
    std::array<std::string, 32> layers{};      // "" where unnamed
    std::array<unsigned, 32> collisionMask{};  // bit j of [i]: layers i and j collide
    std::string firstScene;                    // what `umbravox run` starts without --scene
    std::vector<std::string> buildScenes;      // the scenes of the build, in build order (index = position)
    std::vector<NavAgentType> agentTypes{NavAgentType{}};
    std::vector<std::string> tags;
    std::string defaultLanguage = "English";

    ProjectSettings();
    // -1 when no layer has that name.
    [[nodiscard]] int LayerIndex(std::string_view name) const;
    // The scene's position in buildScenes, -1 when it is not listed.
    [[nodiscard]] int BuildIndex(std::string_view sceneName) const;
    [[nodiscard]] bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // Bit mask of the named layers; unknown names are skipped with a warning.
    [[nodiscard]] unsigned Mask(const std::vector<std::string>& names) const;

    // Reads the file; throws DataError naming it and the place on a bad entry. A missing file is an error.
    static ProjectSettings Load(const std::string& path);
};

}  // namespace engine
