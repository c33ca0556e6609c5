/*
 * Handles the stick, the code and the radio mini-game of one wagon. FabricaPalo and CogeCode both
 * end in PutInHand, which gives an object to the interaction manager. RadioCompleted opens the
 * overlay and wires its two buttons to CloseRadio, which removes it and, on a win only, schedules
 * UsandoRadio. The handle cvRadioScene links the two and marks an overlay as open.
 */
#include "puzzles/PuzzVagon6.h"

#include "core/GameGestor.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

namespace {
void PutInHand(engine::Object* object) {
    InteractionManagerScript* im = InteractionManagerScript::Instance.TryGet();
    if (im == nullptr || object == nullptr) return;
    im->holdObjectFromGameLoad(object);
    im->GetInfoFromHand(object);
}
}  // namespace

void PuzzVagon6::FabricaPalo() {
    ++partePalo;
    // Calls one and two only count; the third activates the stick before handing it over.
    if (partePalo < kStickParts) return;
    if (engine::Object* stick = paloFinal.TryGet()) {
        stick->SetActive(true);
        PutInHand(stick);
    }
}

void PuzzVagon6::CogeCode() {
    PutInHand(codeMagento.TryGet());
}

void PuzzVagon6::RadioCompleted() {
    if (cvRadioScene) return;  // one overlay at a time
    if (!cvRadio) {
        engine::Log::Warning("PuzzVagon6: no radio overlay template (cvRadio)");
        return;
    }
    engine::Object* overlay = world().Instantiate(cvRadio);
    if (overlay == nullptr) return;
    overlay->SetActive(true);
    cvRadioScene = overlay;
    for (const auto& [name, won] : {std::pair{kWinButton, true}, std::pair{kExitButton, false}}) {
        // The init-capture copies the flag, because the listener outlives this loop and its
        // bindings.
        if (engine::Object* button = overlay->FindChild(name))
            widget::AddClickListener(button, [this, win = won] { CloseRadio(win); });
        else
            engine::Log::Warning(std::string("PuzzVagon6: the radio overlay has no ") + name);
    }
}

void PuzzVagon6::CloseRadio(bool won) {
    if (engine::Object* overlay = cvRadioScene.TryGet()) {
        overlay->SetActive(false);
        world().Destroy(overlay);
    }
    // Cleared on a win and on a loss alike, as RadioCompleted refuses to open while it is set.
    cvRadioScene = nullptr;
    if (!won) return;
    if (GameGestor* gg = GameGestor::Instance.TryGet()) gg->SacaTexto("m6step5");
    Invoke("UsandoRadio", kRadioDelay);
}

void PuzzVagon6::UsandoRadio() {
    if (engine::NavMeshAgent* vice = ViceCapi.TryGet())
        if (engine::Object* to = goal.TryGet()) vice->SetDestination(to->Position());
    // The door opens even when the agent or its goal is missing.
    if (engine::Animator* door = DoorVice.TryGet()) door->SetTrigger("Open");
}

}  // namespace umbravox
