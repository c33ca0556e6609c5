#include "tests/player/PlayerTestWorld.h"

#include "platform/input/InputModule.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "player/PlayerTypes.h"

namespace umbravox::testing {

void RecordingLinks::Note(std::string what) {
    calls.push_back({std::move(what), world_.time().time});
}

int RecordingLinks::Count(std::string_view what) const {
    int n = 0;
    for (const LinkCall& c : calls)
        n += c.what == what ? 1 : 0;
    return n;
}

double RecordingLinks::FirstTime(std::string_view what) const {
    for (const LinkCall& c : calls)
        if (c.what == what) return c.time;
    return -1.0;
}

std::vector<std::string> RecordingLinks::Names() const {
    std::vector<std::string> out;
    for (const LinkCall& c : calls)
        out.push_back(c.what);
    return out;
}

PlayerTestWorld::PlayerTestWorld() {
    engine::World& w = world();
    engine::InstallInput(w);
    engine::InstallPhysics(w);
    engine::InstallRender(w);
    RegisterPlayerTypes();
    prefs_ = &w.AddSystem<engine::Preferences>();
    links_ = &static_cast<RecordingLinks&>(InstallPlayerLinks(w, std::make_unique<RecordingLinks>(w)));
}

void PlayerTestWorld::SetButton(std::string_view name, bool down) {
    world().GetSystem<engine::InputSystem>()->SetButton(name, down);
}

void PlayerTestWorld::SetAxis(std::string_view name, float value) {
    world().GetSystem<engine::InputSystem>()->SetAxis(name, value);
}

void PlayerTestWorld::RunFor(double seconds) {
    const double until = world().time().time + seconds - 1e-6;
    while (world().time().time < until)
        Step();
}

}  // namespace umbravox::testing
