#pragma once
// Small scene helpers shared by the interaction and HUD components.
//
// - Localize: the current language's text of a key, the key itself when no table is installed or has it.
// - LocalizeIfKey: the text of a key the table holds; any other string is itself, without a warning.
// - LayerNamed: the index of a named layer from the project data, -1 (and one warning per name) when the
//   project does not name it; SetLayerRecursively ignores -1.

#include <string>
#include <string_view>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox {

[[nodiscard]] std::string Localize(const engine::World& world, std::string_view key);
[[nodiscard]] std::string LocalizeIfKey(const engine::World& world, std::string_view text);
[[nodiscard]] int LayerNamed(const engine::World& world, std::string_view name);
void SetLayerRecursively(engine::Object& object, int layer);

}  // namespace umbravox
