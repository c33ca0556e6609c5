#pragma once
// The JSON library behind scene data. Only loaders and registration code include this; game headers don't.

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::json;

namespace internal {
class JsonView {
  public:
    explicit JsonView(const Json& json) : json_(json) {}
    [[nodiscard]] const Json& get() const { return json_; }

  private:
    const Json& json_;
};
}  // namespace internal
}  // namespace engine
