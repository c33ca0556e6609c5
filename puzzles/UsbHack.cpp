#include "puzzles/UsbHack.h"

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void UsbHack::UpdateHackLv(int /*level*/) {
    if (GameGestor* manager = GameGestor::Instance.TryGet()) manager->SacaTexto("Hint/hackLearn");
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido("hackOk");
    if (efectoAprende) world().Instantiate(efectoAprende, &object());
    Invoke("GuardaStick", kStoreDelay);
}

void UsbHack::GuardaStick() {
    auto* stick = GetComponent<InteractableInventoryItemScript>();
    if (stick == nullptr) {
        engine::Log::Warning("UsbHack: '" + object().name() + "' is no inventory item; it stays where it is");
        return;
    }
    InteractionManagerScript& manager = *InteractionManagerScript::Instance;
    // The player may have stored it himself within that second: a second entry would be a phantom stick.
    if (InventoryManagerScript* inventory = InventoryManagerScript::Instance.TryGet();
        inventory != nullptr && inventory->Contains(stick))
        return;
    manager.putObjectIntoInventory(stick, true);
    // RemoveLate destroys what is in the hand: only ever the stick, never something picked up since.
    if (manager.currentHeldObject == &object()) manager.RemoveLate();
}

}  // namespace umbravox
