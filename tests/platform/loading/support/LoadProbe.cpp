/*
 * Notes the creation and destruction of probes in one static list and builds the world they are
 * loaded into, clearing that shared state before loading is installed.
 */
#include "tests/platform/loading/support/LoadProbe.h"

#include "platform/core/Reflect.h"
#include "platform/loading/LoadingModule.h"

namespace engine::test {

void LoadProbe::OnCreate() {
    // The first probe keeps the instance; a later one notes the clash and leaves it alone.
    if (LoadProbe* other = instance.TryGet()) {
        events.push_back(label + " created while " + other->label + " holds the instance");
    } else {
        instance = this;
        events.push_back(label + " created");
    }
}

void LoadProbe::OnDestroy() {
    // `instance` is not reset here, so a later probe can claim it only once the Ref itself reads
    // as empty.
    events.push_back(label + " destroyed");
}

void ResetLoadProbes() {
    UVX_ONCE({
        DeclareComponent<LoadProbe>("LoadProbe").Field("label", &LoadProbe::label);
        DeclareAsset<TestTimeline>("TestTimeline").Field("duration", &TestTimeline::duration);
    });
    LoadProbe::events.clear();
    LoadProbe::instance = nullptr;
}

LoadingWorld::LoadingWorld() : TestWorld(FixturesDir() / "loading") {
    ResetLoadProbes();
    InstallLoading(world());
}

}  // namespace engine::test
