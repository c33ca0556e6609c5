/*
 * Sends every scene load through one private method that admits a single load at a time, using a
 * flag raised on request and lowered in the completion callback. The public methods choose the
 * scene and mode, and the game and menu loads keep the returned operation so that destruction can
 * unload them.
 */
#include "core/LoadLevelScript.h"

#include "core/Loads.h"
#include "core/Widgets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace umbravox {

void LoadLevelScript::OnCreate() {
    if (Instance && Instance.TryGet() != this) {
        world().Destroy(&object());
        return;
    }
    Instance = this;
}

void LoadLevelScript::OnStart() {
    // Not at creation: making a root persistent while its scene is being woken would skip the next root.
    if (Instance.TryGet() == this) object().SetPersistent(true);
}

void LoadLevelScript::OnDestroy() {
    loads::UnloadLoaded(world(), HandleGame);
    loads::UnloadLoaded(world(), HandleMenu);
    ReleaseInstance(Instance, this);
}

void LoadLevelScript::LoadGamePlay() {
    // A refused request returns null, and the test then keeps the handle of the earlier load.
    if (auto op = Load(SceneGame, true)) HandleGame = op;
}

void LoadLevelScript::LoadMenuFromGame() {
    if (auto op = Load(SceneMenu, true)) HandleMenu = op;
}

void LoadLevelScript::CargaMenu() {
    // The menu is loaded additively, so it wouldn't replace this scene by itself.
    loads::UnloadScene(world(), kLoadingScene);
    LoadMainMenu();
}

void LoadLevelScript::LoadMainMenu() {
    // Checked here as well as in Load, so that a refused request doesn't destroy `putoMaster`.
    if (loading) return;
    if (putoMaster) world().Destroy(putoMaster.Get());
    if (auto op = Load(SceneMenu, false)) HandleMenu = op;
}

void LoadLevelScript::OpenMyUrl(const std::string& url) {
    widget::OpenUrl(world(), url);
}

void LoadLevelScript::Reload() {
    // The operation is discarded, so OnDestroy doesn't track this load.
    if (engine::Scene* active = world().ActiveScene()) (void)Load(active->name(), true);
}

std::shared_ptr<engine::SceneOperation> LoadLevelScript::Load(const std::string& scene, bool single) {
    if (loading) return nullptr;  // dropped silently
    widget::Show(loadCircle, true);
    loading = true;
    engine::Ref<LoadLevelScript> self = this;
    return loads::LoadScene(*this, scene, single ? loads::Mode::Single : loads::Mode::Additive, [self](bool) {
        // Whatever the outcome: a failed load must not refuse every later request.
        if (LoadLevelScript* loader = self.TryGet()) {
            loader->loading = false;
            if (loader->loadCircle) widget::Show(loader->loadCircle, false);
        }
    });
}

}  // namespace umbravox
