/*
 * Runs the room on state kept in the level flow, so a reloaded room can pick up where it was. A
 * typed entry arrives in OnEnterChannelName, which tests it against the words SetUp collected, the
 * start word, the wall number and the pass phrase, and may open the door console. Console requests
 * and the restore in SetUp both go through SoloAbre, which records the set and then drives the
 * panels through SetAllOf and SwitchPanel. SetUp must run before an entry can match a special
 * word, because it fills `canal`. The trap is separate: KillPlayer takes control away and leaves
 * the timed part to Capture.
 */
#include "props/MeshBlinkManager.h"

#include <algorithm>
#include <array>

#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/OrvCore.h"
#include "core/PlayerStart.h"
#include "interaction/CheckDoor.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/PlayerLinks.h"
#include "props/AsciiLower.h"
#include "puzzles/CogePassword.h"
#include "puzzles/EasterURL.h"
#include "threats/CameraPull.h"
#include "threats/Disparando.h"

namespace umbravox {

namespace {
// Shared by the start and the IsRunning test in KillPlayer; if the two names differed, a second
// capture could start.
constexpr const char* kCapture = "Capture";
}  // namespace

// No panel belongs to two sets, and `kKeyPanel` is in none of them, so a door change never selects
// the key's panel. Door 3, for example, gives panels 8 and 10.
std::vector<int> MeshBlinkManager::DoorSet(int door) {
    switch (door) {
        case 0:
            return {0, 6, 4, 12};
        case 1:
            return {1, 3, 11, 13};
        case 2:
            return {7, 5, 9};
        case 3:
            return {8, 10};
        default:
            return {};
    }
}

// Logs on every failed lookup, so callers only have to handle the null.
GestorVagon* MeshBlinkManager::Flow() const {
    GestorVagon* flow = GestorVagon::instance.TryGet();
    if (flow == nullptr)
        engine::Log::Warning("MeshBlinkManager: '" + object().name() +
                             "' has no level flow to keep the room in");
    return flow;
}

// Only warns: both sides of a comparison are lowered anyway, so a record holding "Luna" still
// matches a typed "luna".
void MeshBlinkManager::WarnCapitals(const std::string& what, const std::string& text) const {
    if (AsciiLower(text) != text)
        engine::Log::Warning("MeshBlinkManager: '" + object().name() + "' " + what + " '" + text +
                             "' has capitals; entries are compared in lower case");
}

// [SECTION] Start

void MeshBlinkManager::OnStart() {
    InvokeCall("SetUp", kStartDelay, [this] { SetUp(); });
}

void MeshBlinkManager::SetUp() {
    SetScreen(Localized("Hint/usbSecutiqm7"));
    canal.clear();
    for (const auto& record : huevos) {
        const std::string name = record ? record->canal : std::string();
        WarnCapitals("special word", name);
        // A missing record still adds an empty word, which keeps `canal` and `huevos` on the same
        // indices for ShowPicture.
        canal.push_back(AsciiLower(name));
    }
    WarnCapitals("pass phrase", fraseBuena);
    GestorVagon* flow = Flow();
    if (flow == nullptr) return;
    // The number is the game's, not the attempt's: drawn the first time the room is set up, whether that
    // happens before or after the flow marks the game started.
    if (flow->ranCifra == 0) {
        // The upper bound of Range is exclusive, hence the + 1 that lets 9999 be drawn. The
        // minimum of 1000 also means a drawn number can't be mistaken for the 0 that stands for
        // "not drawn yet".
        flow->ranCifra = world().random().Range(kNumberMin, kNumberMax + 1);
        SetAllOf();
    } else {
        SoloAbre(flow->doorSystem);
    }
    numberPAred->SetText(std::to_string(flow->ranCifra));
    if (!flow->easterAbiero) return;
    const auto used = std::find(canal.begin(), canal.end(), AsciiLower(flow->eggUsed));
    // The position in `canal` is also the index of the record in `huevos`.
    if (used != canal.end()) ShowPicture(static_cast<std::size_t>(used - canal.begin()));
}

// [SECTION] Terminal

void MeshBlinkManager::ActivaOrdenador() {
    GestorVagon* flow = Flow();
    if (flow != nullptr && flow->haveCard) {
        SacaTeclado();
        return;
    }
    PlaySound("error");
    ShowHint("Hint/usbSecutiqm7");
}

// Does not look at the card itself; ActivaOrdenador does that before calling it.
void MeshBlinkManager::SacaTeclado() {
    ShowHint("Hint/vk9comm");
    StartKeyboardRoutine();
}

// The tests are not exclusive. With the wall number 4821, typing "4821" matches no word, is
// refused by WrongPass, and then opens the console.
void MeshBlinkManager::OnEnterChannelName(const std::string& typed) {
    const std::string cual = AsciiLower(typed);
    FreezeInteraction(false);
    GestorVagon* flow = Flow();
    // The empty check matters because records that are missing or blank put "" in `canal`, and an
    // empty entry would otherwise match one of them.
    if (auto found = std::find(canal.begin(), canal.end(), cual); !cual.empty() && found != canal.end()) {
        if (flow != nullptr) {
            flow->eggUsed = cual;
            flow->easterAbiero = true;
        }
        ShowPicture(static_cast<std::size_t>(found - canal.begin()));
        CompletadoPassword();
    }
    // Stays on the screen only when the pass phrase matches; otherwise WrongPass replaces it
    // further down.
    SetScreen(Localized("Cutscene/eggOk") + "\n" + cual);
    if (cual == kStartWord) {
        PlaySound("PuzzleOK");
        if (OrvCore* core = OrvCore::instance.TryGet(); core != nullptr && core->puntoIni)
            core->puntoIni->MoveInit(CogePassword::kStartPointMove);
        else
            engine::Log::Warning("MeshBlinkManager: no start point to reload the player at");
    }
    // Compared as text, so the digits must be typed exactly: "04821" does not match 4821.
    const bool wallNumber = flow != nullptr && cual == std::to_string(flow->ranCifra);
    if (!cual.empty() && cual == AsciiLower(fraseBuena))
        CompletadoPassword();
    else
        WrongPass();
    // After the verdict, which frees the interaction: the console keeps the player's controls while open.
    if (wallNumber) EnableCamLock();
}

// `egg` must be a valid index into `huevos`; callers take it from a match in `canal`, which has
// the same length.
void MeshBlinkManager::ShowPicture(std::size_t egg) {
    const EasterURL* record = huevos[egg].TryGet();
    if (record == nullptr) {
        engine::Log::Warning("MeshBlinkManager: special word " + std::to_string(egg) + " has no record");
        return;
    }
    // A copy, because the list is moved into Show and `ZonaPared` is needed again for a later
    // picture.
    std::vector<engine::Ref<engine::Renderer>> frames(ZonaPared.begin(), ZonaPared.end());
    picture_.Show(world(), record->urlYoutube, std::move(frames));
}

void MeshBlinkManager::CompletadoPassword() {
    PlaySound("PuzzleOK");
    FreezeInteraction(false);
}

// Also reached by special words, the start word and the wall number when they are not the pass
// phrase, after their own effects have been applied.
void MeshBlinkManager::WrongPass() {
    PlaySound("error");
    SetScreen(Localized("Hint/nowaitqm7code"));
    usandoTeclado = false;
    FreezeInteraction(false);
}

// [SECTION] Door console

void MeshBlinkManager::ChangeDoors(int AskBtn) {
    GestorVagon* flow = Flow();
    if (flow == nullptr) return;
    // `levelDoor` is the highest set allowed: at 1, buttons 0 and 1 work and button 2 is refused.
    // A refusal leaves the recorded set and the panels as they were.
    if (flow->levelDoor < AskBtn) {
        PlaySound("dumb1");
        gt->SetText(Localized("Hint/nowaitqm7code"));
        errorMsg->SetActive(true);
        InvokeCall("HideError", kErrorNoticeTime, [this] { errorMsg->SetActive(false); });
        return;
    }
    PlaySound("hackOk");
    ShowHint("Hint/m1endf2");
    SoloAbre(AskBtn);
}

// Does not check `levelDoor`, so SetUp can restore a recorded set directly; ChangeDoors makes that
// check for the buttons.
void MeshBlinkManager::SoloAbre(int door) {
    GestorVagon* flow = Flow();
    if (flow == nullptr) return;
    flow->doorSystem = door;
    const std::vector<int> panels = DoorSet(door);
    // A number without a set leaves the panels untouched, although it has already been recorded in
    // `doorSystem`.
    if (panels.empty()) return;
    // Everything goes off first so the old set does not stay on: going from door 0 to door 3 turns
    // off 0, 6, 4 and 12, then turns on 8 and 10.
    SetAllOf();
    for (int index : panels)
        SwitchPanel(index, true);
}

void MeshBlinkManager::SetAllOf() {
    for (int i = 0; i < static_cast<int>(meshBlinkObjects.size()); ++i)
        SwitchPanel(i, false);
    // A found key keeps its door open through every change; the reward itself is not given again.
    if (GestorVagon* flow = Flow(); flow != nullptr && flow->door15UnLock) SwitchPanel(kKeyPanel, true);
}

// The range is checked before the cast, since a negative index would turn into a huge unsigned
// one.
void MeshBlinkManager::SwitchPanel(int index, bool open) {
    CheckDoor* panel = index >= 0 && index < static_cast<int>(meshBlinkObjects.size())
                           ? meshBlinkObjects[static_cast<std::size_t>(index)].TryGet()
                           : nullptr;
    if (panel == nullptr) {
        engine::Log::Warning("MeshBlinkManager: '" + object().name() + "' has no door panel " +
                             std::to_string(index) + "; skipped");
        return;
    }
    panel->DoorOnOff(open);
}

// SalirGestionDoor is the counterpart: a change to the controls, player, cutscene or console
// objects here needs its reverse there.
void MeshBlinkManager::EnableCamLock() {
    PlayerLinks& links = Links(world());
    links.CVControlMenu(false);
    links.HidePlayer(true);
    links.BeginCutscene(true);
    CamDoors->SetActive(true);
    cvDoor->SetActive(true);
}

void MeshBlinkManager::SalirGestionDoor() {
    PlayerLinks& links = Links(world());
    PlaySound("dumb1");
    links.HidePlayer(false);
    links.EndCutscene(true);
    CamDoors->SetActive(false);
    cvDoor->SetActive(false);
    links.CVControlMenu(true);
}

// [SECTION] Room state

void MeshBlinkManager::DameNumberPared() {
    GestorVagon* flow = Flow();
    if (flow == nullptr) return;
    GameGestor::Instance->SacaTextoLimpio(Localized("Hint/vk9secret") + ": " +
                                          std::to_string(flow->ranCifra));
}

void MeshBlinkManager::USbFOund() {
    if (GestorVagon* flow = Flow()) flow->haveCard = true;
}

// Setting `door15UnLock` is what makes SetAllOf keep the panel on after later door changes. Each
// call raises `levelDoor` by one, so going from 1 to 2 admits button 2 in ChangeDoors.
void MeshBlinkManager::LlaveEncontrada() {
    GestorVagon* flow = Flow();
    if (flow == nullptr) return;
    SwitchPanel(kKeyPanel, true);
    flow->door15UnLock = true;
    ShowHint("Hint/msgnewqm7");
    ++flow->levelDoor;
}

void MeshBlinkManager::LlavesDentro() {
    GestorVagon* flow = Flow();
    if (flow == nullptr) return;
    ++flow->llaveUsed;
    // Tests for equality, so the ending is started when the count reaches two and not again if it
    // goes higher.
    if (flow->llaveUsed == kKeysForEnding) flow->GoodEnding();
}

// [SECTION] Messages, trap, refill

void MeshBlinkManager::SacaTexto(const std::string& cual) {
    ShowHint(cual);
}

void MeshBlinkManager::SacaTextosPalo() {
    ShowHint("Hint/m6step4");
    InvokeCall("SecondStickHint", kSecondStickHint, [this] { ShowHint("Hint/paloRequ4x"); });
}

void MeshBlinkManager::KillPlayer() {
    // Comes before any side effect, so a repeated trigger neither takes control away again nor
    // shakes the camera twice.
    if (IsRunning(kCapture)) return;
    CamController& rig = *CamController::instance;
    PlayerLinks& links = Links(world());
    links.MuertoQuitaControl();
    rig.PrePreJump();
    if (auto* shake = rig.GetComponent<CameraShake>())
        shake->ShakeJump();
    else
        engine::Log::Warning("MeshBlinkManager: the camera rig '" + rig.object().name() +
                             "' has no CameraShake");
    rig.PrevJump();
    StartSequence(Capture(), kCapture);
}

// The fade starts at 1.1 s, Muerto is called at 3.1 s (1.1 + 1 + 0.8 + 0.2), and the camera is
// given back at 4.1 s.
engine::Sequence MeshBlinkManager::Capture() {
    co_await engine::Wait(1.1f);
    Links(world()).FadeBlackIn();
    co_await engine::Wait(1.f);
    co_await engine::Wait(0.8f);
    co_await engine::Wait(0.2f);
    Links(world()).Muerto();
    co_await engine::Wait(1.f);
    GiveCameraBack();
}

void MeshBlinkManager::Reload() {
    if (!Disparando::RewardOn(Links(world()).PlayerObject()))
        engine::Log::Warning("MeshBlinkManager: the player has no gun to refill");
}

}  // namespace umbravox
