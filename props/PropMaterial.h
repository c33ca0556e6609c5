#pragma once
// Props swap materials by name: a renderer's material is the name it carries in this property.

namespace umbravox {

inline constexpr const char* kPropMaterial = "_Material";

}  // namespace umbravox
