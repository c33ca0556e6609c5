/*
 * Asks the coordinator for the entry's hint and marks it once earned. SetEstado derives tick and
 * button from gastado alone, so it must run after each change of that flag.
 */
#include "services/ItemPuzz.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "services/AdsGestion.h"

namespace umbravox {

void ItemPuzz::OnEnable() {
    SetEstado();
}

void ItemPuzz::DameItem() {
    AdsGestion* ads = AdsGestion::OfSession();
    if (ads == nullptr) {
        engine::Log::Warning("ItemPuzz::DameItem: no ad coordinator for hint " + std::to_string(numItem));
        return;
    }
    ads->DameItemQuest(numItem, this);
}

void ItemPuzz::Tachame() {
    // Set first and announced last, so listeners of onEarned find the entry already crossed out.
    gastado = true;
    SetEstado();
    onEarned.Invoke();
}

void ItemPuzz::SetEstado() {
    check->SetActive(gastado);
    if (auto* button = touch->GetComponent<engine::Button>()) button->SetInteractable(!gastado);
}

}  // namespace umbravox
