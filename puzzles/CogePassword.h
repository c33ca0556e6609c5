#pragma once
// The name terminal: the player types a prisoner's name. Every entry is acknowledged on the plate; a special
// word fetches its picture and shows it on the wall panels; one fixed word puts the player back at the
// level's start point; the expected name ends the puzzle, anything else asks for the name again.
//
// - A scene component on the terminal, reached by its activatable object (SacaTeclado).
// - Entries are lower-cased before they are judged, so any letter case works.
// - The picture comes through the platform's download (PictureOnRenderers): a download that fails or does
//   not decode leaves the panels as they are. A newer special word drops the answer of the one before.
// - A word that is both a special word and the expected name ends the puzzle twice, as each rule says.

#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Handle.h"
#include "platform/services/PictureOnRenderers.h"
#include "puzzles/KeyboardTerminal.h"

namespace engine {
class Renderer;
class Text;
}  // namespace engine

namespace umbravox {

class EasterURL;

class CogePassword : public KeyboardTerminal {
  public:
    static constexpr const char* kStartWord = "estacion1";  // back to the start point
    static constexpr float kReloadDelay = 1.f;              // s from the move to the second reload
    static constexpr int kStartPointMove = 7;               // MoveInit: reload where the start point is

    engine::Ref<engine::Text> placa;                       // scene // acknowledges each entry
    bool easterAbiero = false;                             // = false // a special word was entered
    std::vector<std::string> canal;                        // built before the first frame from `huevos`
    std::vector<engine::AssetRef<EasterURL>> huevos;       // scene // the special-word records
    std::vector<engine::Ref<engine::Renderer>> ZonaPared;  // scene // the wall panels

    void OnEnterChannelName(const std::string& cual) override;
    void CompletadoPassword();
    void WrongPass();
    void ReloadPlayer();  // the second reload and the black cover's fade-out

    // The sprite the last download put on the panels; "" before one.
    [[nodiscard]] const std::string& shownPicture() const { return picture_.shownSprite(); }

  protected:
    void OnStart() override;

  private:
    void ShowPicture(const EasterURL& record);

    engine::PictureOnRenderers picture_;
};

}  // namespace umbravox
