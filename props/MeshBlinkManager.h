#pragma once
// The security room: a terminal that takes typed entries once the USB card is found, the four-digit number
// painted on the wall, the door console that switches sets of door panels, the two key slots of the good
// ending, the picture wall of the special words, the room's death trap and an ammunition refill.
//
// - A scene component on the room's terminal; the terminal's activatable calls ActivaOrdenador, the console
//   buttons ChangeDoors(n) and SalirGestionDoor, the card's pickup USbFOund, the key slots LlavesDentro, the
//   trap's volume KillPlayer, the cabins puzzle LlaveEncontrada, the rewarded hint DameNumberPared.
// - What must outlive a death (number, door set, card, keys, highest set allowed, special word) is the level
//   flow's (GestorVagon); without a level flow the room does nothing and says so.
// - 0.2 s after the first frame: the number is drawn once per game (while the flow's `ranCifra` is still 0),
//   whenever the room loads relative to the game's start; on that first set-up every panel goes off,
//   afterwards the recorded door set is restored. A special word already used shows its picture again.
// - Entries, special words and the pass phrase are compared ASCII lower-cased; data with capitals is warned
//   about at start. An entry acts by every rule it meets in turn (special word, start word, wall number,
//   pass phrase): anything but the pass phrase ends refused, even when it did something. The wall number
//   opens the console after that refusal, so the console holds the interaction while it is open.
// - Panel indices are checked: a door set naming a panel the room lacks logs and skips that panel.
// - A found key (panel 14) stays on through every door change; only LlaveEncontrada raises `levelDoor`.
// - The trap captures once per attempt: a second KillPlayer while its capture runs is ignored.

#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"
#include "platform/services/PictureOnRenderers.h"
#include "puzzles/KeyboardTerminal.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace umbravox {

class CheckDoor;
class EasterURL;
class GestorVagon;

class MeshBlinkManager : public KeyboardTerminal {
  public:
    static constexpr float kStartDelay = 0.2f;      // s after the first frame
    static constexpr float kErrorNoticeTime = 4.f;  // s the console's refusal stays up
    static constexpr float kSecondStickHint = 5.f;  // s between the two crowbar hints
    static constexpr int kKeyPanel = 14;            // the panel a found key switches on
    static constexpr int kKeysForEnding = 2;        // keys placed for the good ending
    static constexpr int kNumberMin = 1000;         // wall number range, inclusive
    static constexpr int kNumberMax = 9999;
    static constexpr const char* kStartWord = "rovkubex7";  // reload at the current start point

    std::vector<engine::Ref<CheckDoor>> meshBlinkObjects;  // scene // the door panels, by index 0-14
    engine::Ref<engine::Object> CamDoors;                  // scene // the console's camera
    engine::Ref<engine::Text> gt;                          // scene // the console's notice label
    std::vector<std::string> canal;                        // built at start from `huevos`, lower case
    std::vector<engine::AssetRef<EasterURL>> huevos;       // scene // the special-word records
    engine::Ref<engine::Text> numberPAred;                 // scene // the number on the wall
    std::vector<engine::Ref<engine::Renderer>> ZonaPared;  // scene // the picture frames
    engine::Ref<engine::Object> errorMsg;                  // scene // the console's refusal notice
    engine::Ref<engine::Object> cvDoor;                    // scene // the console's buttons

    // [SECTION] Terminal
    void ActivaOrdenador();  // keyboard with the card; refusal without
    void SacaTeclado() override;
    void OnEnterChannelName(const std::string& cual) override;
    void CompletadoPassword();
    void WrongPass();

    // [SECTION] Door console
    void ChangeDoors(int AskBtn);
    void SoloAbre(int door);
    void EnableCamLock();
    void SalirGestionDoor();

    // [SECTION] Room state
    void DameNumberPared();
    void USbFOund();
    void LlaveEncontrada();
    void LlavesDentro();

    // [SECTION] Messages, trap, refill
    void SacaTexto(const std::string& cual);
    void SacaTextosPalo();
    void KillPlayer();
    void Reload();

    // The sprite the last download put on the frames; "" before one.
    [[nodiscard]] const std::string& shownPicture() const { return picture_.shownSprite(); }
    // The panels of door set `door` (empty for a number with no set).
    [[nodiscard]] static std::vector<int> DoorSet(int door);

  protected:
    void OnStart() override;

  private:
    void SetUp();
    void SetAllOf();
    void SwitchPanel(int index, bool open);
    void ShowPicture(std::size_t egg);
    void WarnCapitals(const std::string& what, const std::string& text) const;
    [[nodiscard]] GestorVagon* Flow() const;
    engine::Sequence Capture();

    engine::PictureOnRenderers picture_;
};

}  // namespace umbravox
