#pragma once
// A component for the loading tests: it notes its creation and destruction in one shared list, and like a
// scene manager it claims a class-wide instance at creation, noting when another probe still holds it.

#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

class LoadProbe : public Component {
  public:
    static inline Ref<LoadProbe> instance;
    static inline std::vector<std::string> events;  // "<label> created", "<label> destroyed", ...

    std::string label;

    void OnCreate() override;
    void OnDestroy() override;
};

// A data asset that stands for a timeline loaded by key.
class TestTimeline : public Asset {
  public:
    float duration = 0.f;
};

// Declares the types once; clears the shared list and the instance.
void ResetLoadProbes();

// A world over tests/fixtures/loading with scene and asset loading installed.
class LoadingWorld : public testing::TestWorld {
  public:
    LoadingWorld();
};

}  // namespace engine::test
