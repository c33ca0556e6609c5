#include "core/Loads.h"

#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace umbravox::loads {

void LoadScene(engine::Component& requester, std::string_view scene, Mode mode,
               std::function<void(bool)> done) {
    std::string name(scene);
    requester.InvokeCall("load " + name, 0.f, [&world = requester.world(), name, mode, done] {
        bool ok = false;
        try {
            auto loaded = world.data().ReadScene(name);
            if (mode == Mode::Single) {
                std::vector<engine::Scene*> others;
                for (const auto& s : world.Scenes())
                    if (s.get() != &world.PersistentScene()) others.push_back(s.get());
                for (engine::Scene* s : others)
                    world.UnloadScene(*s);
            }
            engine::Scene& added = *loaded;
            world.AddLoadedScene(std::move(loaded));
            if (mode == Mode::Single) world.SetActiveScene(added);
            ok = true;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Scene load failed: ") + e.what());
        }
        if (done) done(ok);
    });
}

void UnloadScene(engine::World& world, std::string_view scene) {
    if (engine::Scene* s = world.FindScene(scene)) world.UnloadScene(*s);
}

void Create(engine::Component& requester, std::string_view key, std::function<void(engine::Object*)> done) {
    std::string path(key);
    requester.InvokeCall("create " + path, 0.f, [&world = requester.world(), path, done] {
        engine::Object* made = nullptr;
        try {
            if (const engine::Object* prototype = world.data().LoadTemplate(path))
                made = &world.Instantiate(*prototype);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Creation failed: ") + e.what());
        }
        if (done) done(made);
    });
}

void Release(engine::Object& instance) {
    instance.world().Destroy(&instance);
}

void PlayTimeline(engine::Object& /*cinematic*/) {}

void StopTimeline(engine::Object& /*cinematic*/) {}

}  // namespace umbravox::loads
