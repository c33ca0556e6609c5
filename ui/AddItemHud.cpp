/*
 * Feeds a group's markers into the list shared through ManagerHud, at once or by a delayed call,
 * and takes single markers out again. Joining runs through CargaDelay, which appends without
 * looking for duplicates; `activado` guards only the visibility route.
 */
#include "ui/AddItemHud.h"

#include <algorithm>

#include "audio/AudioCalls.h"
#include "platform/core/Object.h"
#include "player/CamController.h"
#include "ui/ManagerHud.h"
#include "ui/itemHud.h"

namespace umbravox {

void AddItemHud::OnStart() {
    if (!soyGestorPuzz) return;
    if (ManagerHud* manager = ManagerHud::Instance.TryGet()) manager->CleanAll();
    InvokeCall("CargaDelay", 0.5f, [this] { CargaDelay(); });
}

void AddItemHud::CargaDelay() {
    ManagerHud& manager = *ManagerHud::Instance;
    for (const engine::Ref<itemHud>& item : items)
        manager.hudIconos.push_back(item);
}

void AddItemHud::AddButton() {
    audio::PlayFlat(world(), "circuit", 1.f, 1.f);
    if (CamController* rig = CamController::instance.TryGet()) rig->TiemBla();
    InvokeCall("CargaDelay", 0.25f, [this] { CargaDelay(); });
}

void AddItemHud::Clean(engine::Object* item) {
    itemHud* marker = item != nullptr ? item->GetComponent<itemHud>() : nullptr;
    if (marker == nullptr) return;
    auto& list = ManagerHud::Instance->hudIconos;
    // Matching is by the marker's address, so a marker that joined twice loses both entries in one
    // call. remove_if packs the kept entries forward and erase cuts off the tail.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const engine::Ref<itemHud>& r) { return r.TryGet() == marker; }),
               list.end());
}

void AddItemHud::ActivaHudMesh() {
    if (activado) return;
    activado = true;
    CargaDelay();
}

void AddItemHud::OnBecameVisible() {
    if (addIfVisible) ActivaHudMesh();
}

}  // namespace umbravox
