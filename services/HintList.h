#pragma once
// The hint list with its distance readout: one data asset per hint (itemPuzzle), one line per hint on screen
// (itemMenu) and the list that unlocks them (GestorItem).
//
// - A hint's state lives in its asset, so it is shared by every line that shows it and lasts the run.
// - A line draws itself when enabled (MuestraCosas): not available shows "hintDistaNo" and the hint text;
//   unlocked shows the hint text, "hintDistancia" and the icon in full colour; locked shows "???????????",
//   "hintDistaNo" and the icon at half brightness. Texts are localization keys.
// - GestorItem's operations take line numbers; one outside the list logs a warning and changes nothing.
// - GestorItem locks every hint of its list when it starts and redraws the lines shown: the assets outlive
//   the game scene, and a new game must not show the hints of the last one.

#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class itemPuzzle : public engine::Asset {
  public:
    bool unlocked = false;    // = false // the hint text is unlocked
    bool unlocRadar = false;  // = false // the distance readout is unlocked
    bool itemNoDisp = false;  // = false // the hint is not available
    int qPista = 0;           // = 0
    std::string txtPista;     // localization key of the hint text
    std::string miIcon;       // sprite name
};

class itemMenu : public engine::Component {
  public:
    static constexpr const char* kLockedText = "???????????";
    static constexpr const char* kDistance = "hintDistancia";
    static constexpr const char* kNoDistance = "hintDistaNo";

    engine::AssetRef<itemPuzzle> item;
    engine::Ref<engine::Object> descRadar;  // label: the distance readout
    engine::Ref<engine::Object> desciTem;   // label: the hint text
    engine::Ref<engine::Object> miIcon;     // image: the hint's icon

    void MuestraCosas();

  protected:
    void OnEnable() override;
};

class GestorItem : public engine::Component {
  public:
    std::vector<engine::Ref<itemMenu>> listado;  // the lines
    int tratoQuest = 0;                          // = 0 // the line asked about last

    void Limpiando();                  // every hint locked and available again
    void Desbloquea(int cual);         // hint text and readout unlocked
    void DevuelveTexto(int itemList);  // hint text unlocked, line redrawn
    void SetNoDisponible(int itemNo);  // not available
    void PonPista(int cual);           // remembered when available
    void PonRadar(int cual);           // development log only
    void QuitaMenu();                  // development log only

  protected:
    void OnStart() override;

  private:
    [[nodiscard]] itemMenu* Line(int index) const;
};

}  // namespace umbravox
