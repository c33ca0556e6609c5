/*
 * Keeps the chosen look, its picture and its stored value in step by sending both the delayed
 * start-up read and the arrow presses through SetSkin.
 */
#include "settings/ChooseSkin.h"

#include "platform/ui/Image.h"
#include "settings/AjustesMenu.h"
#include "settings/PrefKeys.h"

namespace umbravox {

void ChooseSkin::OnStart() {
    InvokeCall("ShowStoredSkin", 1.5f, [this] {
        skinChoosed = pref::Has(world(), pref::skinChoosed) ? pref::Get(world(), pref::skinChoosed) : 0;
        SetSkin(skinChoosed);
    });
}

void ChooseSkin::SkinChoose(bool sube) {
    // With top 1, both directions flip between 0 and 1.
    skinChoosed = AjustesMenu::Wrap(skinChoosed, sube, 1);
    SetSkin(skinChoosed);
}

void ChooseSkin::SetSkin(int mskin) {
    skinChoosed = mskin != 0 ? 1 : 0;
    imgSKin->SetSprite(skinChoosed == 1 ? imgSpecial : imgBoss);
    pref::Set(world(), pref::skinChoosed, skinChoosed);
}

}  // namespace umbravox
