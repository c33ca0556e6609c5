#include "core/CineHari.h"

#include "core/Loads.h"
#include "core/Widgets.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

namespace umbravox {

namespace {

constexpr const char* kSequence = "ClosingDialogue";

// One step of the dialogue: which speaker's label gets which key, which label is cleared, then the wait.
struct Line {
    bool first;       // the key goes to `frase` (else `fraseHari`); the other label is cleared
    const char* key;  // localization key
    float wait;       // s before the next line
};

// The lines after the second speaker's entrance.
constexpr Line kLines[] = {
    {false, "Cutscene/vagon7Prev3", 12.f}, {true, "Cutscene/vagon7Prev4", 8.f},
    {false, "Cutscene/vagon7Prev5", 12.f}, {true, "Cutscene/vagon7Prev7", 8.f},
    {false, "Cutscene/vagon7Prev8", 12.f},
};

}  // namespace

void CineHari::Say(const engine::Ref<engine::Object>& label, const char* key) {
    widget::SetText(label, widget::Localize(world(), key));
}

void CineHari::SacaFrases() {
    Say(frase, "Cutscene/vagon6st10");
}

void CineHari::AnimaCambiaSprite() {
    widget::SetText(frase, "");
    widget::SetText(fraseHari, "");
    StopSequence(kSequence);
    StartSequence(ClosingDialogue(), kSequence);
}

engine::Sequence CineHari::ClosingDialogue() {
    aSource->PlayOneShot(danel);
    co_await engine::Wait(5.f);
    Say(frase, "Cutscene/vagon7cut1");
    widget::Show(parteDanee, true);
    co_await engine::Wait(5.f);
    Say(frase, "Cutscene/vagon7Prev2");
    co_await engine::Wait(5.f);
    widget::Show(parteHari, true);
    widget::SetText(fraseHari, "");
    animHari->SetTrigger(kActivar);
    co_await engine::Wait(3.f);
    for (const Line& line : kLines) {
        Say(line.first ? frase : fraseHari, line.key);
        widget::SetText(line.first ? fraseHari : frase, "");
        co_await engine::Wait(line.wait);
    }
    widget::Show(parteDanee, false);
    widget::Show(parteHari, false);
    widget::Show(textFin, true);
}

void CineHari::ToMenu() {
    loads::LoadScene(*this, "MainMenu", loads::Mode::Single, [](bool) {});
}

}  // namespace umbravox
