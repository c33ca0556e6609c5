#pragma once
// Loads whole scenes (main menu, game) and survives scene changes.
//
// - Registers at creation in `Instance` (its object persists from its first frame on); a later one destroys
//   its object.
// - Every request is ignored while `loading` is set. A load sets it, shows `loadCircle`, and on completion
//   clears it and hides the spinner whatever the outcome, so a failed load never blocks later loads.
// - On destruction it unloads the game and menu scenes its loads brought in, if they are still loaded.

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class SceneOperation;
}

namespace umbravox {

class LoadLevelScript : public engine::Component {
  public:
    static inline engine::Ref<LoadLevelScript> Instance =
        InstanceSlot<LoadLevelScript>("LoadLevelScript::Instance");

    static constexpr const char* kLoadingScene = "Loading";  // unloaded at the first entry into the menu
    static constexpr int kLoadPriority = 100;

    std::string SceneMenu;                               // main menu scene
    std::string SceneGame;                               // game scene
    std::shared_ptr<engine::SceneOperation> HandleMenu;  // the last menu load
    std::shared_ptr<engine::SceneOperation> HandleGame;  // the last game load
    bool loading = false;                    // = false // a load is in progress; requests are ignored
    engine::Ref<engine::Object> putoMaster;  // start-up object destroyed at the first menu load
    engine::Ref<engine::Object> loadCircle;  // spinner shown while loading

    void LoadGamePlay();      // `SceneGame`, replacing all scenes
    void LoadMenuFromGame();  // `SceneMenu`, replacing all scenes
    void CargaMenu();         // first entry into the menu: unload "Loading", then LoadMainMenu
    void LoadMainMenu();      // destroys `putoMaster`, loads the menu additively
    void OpenMyUrl(const std::string& url);
    void Reload();  // the active scene again, by name

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::SceneOperation> Load(const std::string& scene, bool single);
};

}  // namespace umbravox
