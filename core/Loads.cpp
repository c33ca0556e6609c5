/*
 * Wraps the world's scene loader, asset loader and timeline directors in free functions that keep
 * no state of their own. The loading calls look their system up in the world on every call and
 * take a fallback when it is not installed: LoadScene and Create log a warning and complete with
 * false or nullptr, and Release destroys the object directly. The handle from LoadScene is what
 * UnloadLoaded takes later, and an object from Create goes back through Release.
 */
#include "core/Loads.h"

#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/loading/AssetLoader.h"
#include "platform/loading/InstanceOperation.h"
#include "platform/loading/SceneLoader.h"
#include "platform/timeline/Director.h"

namespace umbravox::loads {

std::shared_ptr<engine::SceneOperation> LoadScene(engine::Component& requester, std::string_view scene,
                                                  Mode mode, std::function<void(bool)> done) {
    auto* loader = requester.world().GetSystem<engine::SceneLoader>();
    if (loader == nullptr) {
        engine::Log::Warning("No scene loader installed; '" + std::string(scene) + "' is not loaded");
        // This path runs `done` before LoadScene returns, so the caller must not count on holding
        // the handle by then. An empty `done` is accepted.
        if (done) done(false);
        return nullptr;
    }
    auto op = loader->LoadSceneAsync(
        scene, mode == Mode::Single ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive,
        &requester);
    // The callback holds its own copy of `done`, because this function returns before the load
    // completes.
    op->OnCompleted([done](engine::SceneOperation& finished) {
        if (!finished.succeeded()) engine::Log::Warning("Scene load failed: " + finished.error());
        if (done) done(finished.succeeded());
    });
    return op;
}

void UnloadLoaded(engine::World& world, const std::shared_ptr<engine::SceneOperation>& load) {
    if (load == nullptr || !load->succeeded() || load->scene() == nullptr) return;
    if (auto* loader = world.GetSystem<engine::SceneLoader>()) loader->UnloadSceneAsync(*load);
}

void UnloadScene(engine::World& world, std::string_view scene) {
    if (auto* loader = world.GetSystem<engine::SceneLoader>()) {
        // A scene name the world does not hold is skipped without a warning; only a missing loader
        // is logged.
        if (world.FindScene(scene) != nullptr) loader->UnloadSceneAsync(scene);
        return;
    }
    engine::Log::Warning("No scene loader installed; '" + std::string(scene) + "' stays loaded");
}

void Create(engine::Component& requester, std::string_view key, std::function<void(engine::Object*)> done) {
    auto* loader = requester.world().GetSystem<engine::AssetLoader>();
    if (loader == nullptr) {
        engine::Log::Warning("No asset loader installed; '" + std::string(key) + "' is not created");
        if (done) done(nullptr);
        return;
    }
    auto op = loader->InstantiateAsync(key, nullptr, &requester);
    op->OnCompleted([done](engine::InstanceOperation& finished) {
        if (!finished.succeeded()) engine::Log::Warning("Creation failed: " + finished.error());
        if (done) done(finished.result());
    });
}

void Release(engine::Object& instance) {
    if (auto* loader = instance.world().GetSystem<engine::AssetLoader>()) {
        loader->ReleaseInstance(&instance);
        return;
    }
    instance.world().Destroy(&instance);
}

namespace {
engine::Director* DirectorOf(engine::Object& cinematic) {
    auto* director = cinematic.GetComponentInChildren<engine::Director>(true);
    if (director == nullptr)
        engine::Log::Warning("Cinematic '" + cinematic.name() + "' has no timeline director");
    return director;
}
}  // namespace

void PlayTimeline(engine::Object& cinematic, std::string_view signalTrack, engine::Object& receiver) {
    auto* director = DirectorOf(cinematic);
    if (director == nullptr) return;
    // SetBinding runs only for a name the director lists, so a cinematic without that track still
    // plays, just unbound. Binding comes before Play so that the receiver is in place for the
    // earliest signals.
    for (const auto& track : director->TrackNames())
        if (track == signalTrack) director->SetBinding(signalTrack, &receiver);
    director->Play();
}

void StopTimeline(engine::Object& cinematic) {
    if (auto* director = DirectorOf(cinematic)) director->Stop();
}

}  // namespace umbravox::loads
