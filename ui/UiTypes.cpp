#include "ui/UiTypes.h"

#include "core/ExecutionOrder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DefaultHUD.h"
#include "ui/MinimalHUD.h"
#include "ui/OrvGameMenu.h"
#include "ui/OrvMenu.h"
#include "ui/UIEffects.h"
#include "ui/UIHint.h"

namespace umbravox {

namespace {

using engine::DeclareComponent;

void DeclareHuds() {
    DeclareComponent<OrvHud>("OrvHud")
        .Order(order::kHud)
        .Field("initialized", &OrvHud::initialized)
        .Field("veoGanzua", &OrvHud::veoGanzua)
        .Op("initialize", &OrvHud::initialize);

    using D = DefaultHUD;
    DeclareComponent<D>("DefaultHUD")
        .Base<OrvHud>()
        .Order(order::kHud)
        .Field("HUDEnabled", &D::HUDEnabled)
        .Field("reticleEnabled", &D::reticleEnabled)
        .Field("interactionTextEnabled", &D::interactionTextEnabled)
        .Field("controlHintUIEnabled", &D::controlHintUIEnabled)
        .Field("notificationUIEnabled", &D::notificationUIEnabled)
        .Field("inactiveReticle", &D::inactiveReticle)
        .Field("activeReticle", &D::activeReticle)
        .Field("unavailableReticle", &D::unavailableReticle)
        .Field("interactionLabelScaleChangeFactor", &D::interactionLabelScaleChangeFactor)
        .Field("interactHintPc", &D::interactHintPc)
        .Field("interactHintMv", &D::interactHintMv)
        .Field("dropitemHintPc", &D::dropitemHintPc)
        .Field("dropitemHintMv", &D::dropitemHintMv)
        .Field("unDockHintPc", &D::unDockHintPc)
        .Field("unDockHintMv", &D::unDockHintMv)
        .Field("interaccionNumero", &D::interaccionNumero)
        .Field("manuallyHidingInterface", &D::manuallyHidingInterface)
        .Op("hideAllUI", &D::hideAllUI);

    using M = MinimalHUD;
    DeclareComponent<M>("MinimalHUD")
        .Base<OrvHud>()
        .Order(order::kHud)
        .Field("HUDEnabled", &M::HUDEnabled)
        .Field("inactiveReticle", &M::inactiveReticle)
        .Field("activeReticle", &M::activeReticle)
        .Field("unavailableReticle", &M::unavailableReticle)
        .Field("interactionIconActivate", &M::interactionIconActivate)
        .Field("interactionIconActivateTwoHands", &M::interactionIconActivateTwoHands)
        .Field("interactionIconPickup", &M::interactionIconPickup)
        .Field("interactionIconHandsFull", &M::interactionIconHandsFull)
        .Field("interactionIconJournal", &M::interactionIconJournal)
        .Field("interactionIconJournalTwoHands", &M::interactionIconJournalTwoHands)
        .Field("interactionIconPutBack", &M::interactionIconPutBack)
        .Field("interactionIconInventory", &M::interactionIconInventory)
        .Field("interactionIconStatic", &M::interactionIconStatic)
        .Field("interactionIconDock", &M::interactionIconDock)
        .Field("unDockbtn", &M::unDockbtn)
        .Op("Desconder", &M::Desconder);
}

void DeclareWidgets() {
    DeclareComponent<UIHint>("UIHint")
        .Field("hintText", &UIHint::hintText)
        .Field("myIcons", &UIHint::myIcons)
        .Field("hidingHint", &UIHint::hidingHint)
        .Op("setHint", &UIHint::setHint)
        .Op("setHintVisibility", &UIHint::setHintVisibility);
    DeclareComponent<UIEffects>("UIEffects")
        .Field("desactiva", &UIEffects::desactiva)
        .Op("DoFadeIn", &UIEffects::DoFadeIn)
        .Op("DoFadeOut", &UIEffects::DoFadeOut)
        .Op("CreaFadeMan", &UIEffects::CreaFadeMan)
        .Op("TotalBlack", &UIEffects::TotalBlack);
    DeclareComponent<OrvMenu>("OrvMenu")
        .Field("menuActive", &OrvMenu::menuActive)
        .Op("SacaNotasAntes", &OrvMenu::SacaNotasAntes)
        .Op("activateMenu", &OrvMenu::activateMenu)
        .Op("deactivateMenu", &OrvMenu::deactivateMenu);
    DeclareComponent<OrvGameMenu>("OrvGameMenu")
        .Base<OrvMenu>()
        .Field("menuOpen", &OrvGameMenu::menuOpen)
        .Field("menuAudio", &OrvGameMenu::menuAudio)
        .Field("menuCanvas", &OrvGameMenu::menuCanvas)
        .Op("ToMenu", &OrvGameMenu::ToMenu)
        .Op("exitGameButtonPressed", &OrvGameMenu::exitGameButtonPressed);
}

}  // namespace

void RegisterUiTypes() {
    static const bool done = [] {
        DeclareHuds();
        DeclareWidgets();
        return true;
    }();
    (void)done;
}

}  // namespace umbravox
