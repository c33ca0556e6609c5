/*
 * Records what the player asks of the game and sets up the world in which that happens. The
 * constructor installs the modules and a RecordingLinks, whose overrides pass through Note, so
 * calls holds them in order with their scaled times. Tests feed input through SetButton and
 * SetAxis, then step frames to let it take effect. LoadGreyBox must come before PlacePlayer, which
 * works on the GreyBox it returns.
 */
#include "tests/player/PlayerTestWorld.h"

#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterController.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/InputManager.h"
#include "player/Salud.h"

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

// Returns -1 for "never", because 0 is a valid time for a call made before the clock has advanced.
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

FrameSetup PlayerTestWorld::Frame() {
    return FrameSetup()
        .With({EngineModule::Input, EngineModule::Render, EngineModule::Ui, EngineModule::Physics,
               EngineModule::Animation, EngineModule::Timeline, EngineModule::Tween, EngineModule::Audio})
        .With(GameTypes::Player);
}

PlayerTestWorld::PlayerTestWorld() : TestWorld(FixturesDir() / "player") {
    engine::World& w = world();
    prefs_ = &w.AddSystem<engine::Preferences>();
    Frame().Install(w);
    links_ = &static_cast<RecordingLinks&>(InstallPlayerLinks(w, std::make_unique<RecordingLinks>(w)));
}

void PlayerTestWorld::SetButton(std::string_view name, bool down) {
    world().GetSystem<engine::InputSystem>()->SetButton(name, down);
}

void PlayerTestWorld::SetAxis(std::string_view name, float value) {
    world().GetSystem<engine::InputSystem>()->SetAxis(name, value);
}

void PlayerTestWorld::RunFor(double seconds) {
    // The small slack absorbs rounding in the summed frame times: a clock reading 0.2999999 after
    // 0.3 s would otherwise cost one extra frame.
    const double until = world().time().time + seconds - 1e-6;
    while (world().time().time < until)
        Step();
}

}  // namespace umbravox::testing

namespace umbravox::testing {

GreyBox PlayerTestWorld::LoadGreyBox() {
    data().LoadScene("GreyBox");
    GreyBox room;
    room.player = world().Find("Player");
    room.controller = room.player->GetComponent<ControlPlayer>();
    room.salud = room.player->GetComponent<Salud>();
    room.capsule = room.player->GetComponent<engine::CharacterController>();
    room.rig = world().Find("Rig")->GetComponent<CamController>();
    room.input = world().Find("Input")->GetComponent<InputManager>();
    // Set before the first step, since PlayerObject() and PlayerEyes() dereference these handles.
    links().player = room.player;
    links().eyes = world().Find("Player/Eyes");
    StepSeconds(0.3f);
    // Looking and moving are released only after the rig is initialised; the five frames that
    // follow let the controller run in its playable state.
    room.rig->Inicializa();
    room.rig->canLook = true;
    room.controller->playerFrozen = false;
    Step(5);
    return room;
}

void PlayerTestWorld::PlacePlayer(const GreyBox& room, const engine::Vec3& position, float yawDegrees) {
    room.player->SetPosition(position);
    room.rig->desiredX = yawDegrees;
    room.rig->desiredY = 0.f;
    // The rig's rotation is set along with the desired yaw, so it already faces the right way in
    // the first frame instead of having to turn there.
    room.rig->object().SetEulerAngles({0.f, yawDegrees, 0.f});
    Step(10);
}

}  // namespace umbravox::testing
