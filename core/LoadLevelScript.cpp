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
    object().SetPersistent(true);
}

void LoadLevelScript::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void LoadLevelScript::LoadGamePlay() {
    Load(SceneGame, true);
}

void LoadLevelScript::LoadMenuFromGame() {
    Load(SceneMenu, true);
}

void LoadLevelScript::CargaMenu() {
    loads::UnloadScene(world(), kLoadingScene);
    LoadMainMenu();
}

void LoadLevelScript::LoadMainMenu() {
    if (loading) return;
    if (putoMaster) world().Destroy(putoMaster.Get());
    Load(SceneMenu, false);
}

void LoadLevelScript::OpenMyUrl(const std::string& url) {
    widget::OpenUrl(world(), url);
}

void LoadLevelScript::Reload() {
    if (engine::Scene* active = world().ActiveScene()) Load(active->name(), true);
}

void LoadLevelScript::Load(const std::string& scene, bool single) {
    if (loading) return;  // dropped silently
    loading = true;
    widget::Show(loadCircle, true);
    engine::Ref<LoadLevelScript> self = this;
    loads::LoadScene(*this, scene, single ? loads::Mode::Single : loads::Mode::Additive, [self](bool) {
        // Whatever the outcome: a failed load must not refuse every later request.
        if (LoadLevelScript* loader = self.TryGet()) {
            loader->loading = false;
            if (loader->loadCircle) widget::Show(loader->loadCircle, false);
        }
    });
}

}  // namespace umbravox
