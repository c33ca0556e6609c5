/*
 * Binds the UI component classes to registry names: a chain pairs a class with a string, then
 * pairs the listed data members and methods with strings of their own through member pointers.
 * RegisterUiTypes is the entry point; its first call runs the five helpers, and calls after that
 * add nothing. Where a class and its base are both declared here, the base comes first and the
 * derived chain lists only its additions. A new member has no entry until a line for it is added.
 */
#include "ui/UiTypes.h"

#include "core/ExecutionOrder.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/AddItemHud.h"
#include "ui/DefaultHUD.h"
#include "ui/InventoryActionsPanel.h"
#include "ui/InventoryItemInfoPanel.h"
#include "ui/InventoryItemSlot.h"
#include "ui/LocalizedLabel.h"
#include "ui/ManagerHud.h"
#include "ui/MenuTab.h"
#include "ui/MenuToggle.h"
#include "ui/MinimalHUD.h"
#include "ui/NewReveal.h"
#include "ui/OrvGameMenu.h"
#include "ui/OrvMainMenu.h"
#include "ui/OrvMenu.h"
#include "ui/OrvMenuButton.h"
#include "ui/OrvSimpleMenu.h"
#include "ui/OrvTextButton.h"
#include "ui/PanelMove.h"
#include "ui/UIEffects.h"
#include "ui/UIHint.h"
#include "ui/UISpinner.h"
#include "ui/itemHud.h"

namespace umbravox {

namespace {

using engine::DeclareComponent;

// The strings are plain literals that the compiler does not compare with the members beside them.
// Renaming a member breaks the build at its pointer, but a misspelled string still compiles, so
// check the two by eye when editing a line.
void DeclareHuds() {
    // Shared base of the two HUDs below. Its two fields and `initialize` are listed here and not
    // repeated in the derived chains.
    DeclareComponent<OrvHud>("OrvHud")
        .Order(order::kHud)
        .Field("initialized", &OrvHud::initialized)
        .Field("veoGanzua", &OrvHud::veoGanzua)
        .Op("initialize", &OrvHud::initialize);

    using D = DefaultHUD;
    // States its own order although the base chain gives the same `order::kHud`; a change of order
    // for the HUDs has to be made in all three chains.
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
    // `HUDEnabled` and the three reticle fields appear both here and under DefaultHUD, bound
    // through each class separately. They are not part of the OrvHud entry, so renaming one of
    // these strings for both HUDs takes two edits.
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

// These pointers are taken from free functions, so a listed member must be accessible from outside
// its class. Making one protected or private stops this file from compiling.
void DeclareWidgets() {
    // The two methods are bound by address alone; their parameters are not spelled out here.
    // Adding an overload of such a method can leave `&UIHint::setHint` ambiguous, and the pointer
    // would then need a cast to the wanted signature.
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
    // Declared ahead of the two menus that name it in `Base`. Only `menuActive` and the three
    // methods are common entries; the canvas is listed by each derived menu itself.
    DeclareComponent<OrvMenu>("OrvMenu")
        .Field("menuActive", &OrvMenu::menuActive)
        .Op("SacaNotasAntes", &OrvMenu::SacaNotasAntes)
        .Op("activateMenu", &OrvMenu::activateMenu)
        .Op("deactivateMenu", &OrvMenu::deactivateMenu);
    // Keep the unusual spellings as they are: the field is `Alphara` while the method is
    // `OnchangeAlphra`, so a text search for one does not find the other.
    DeclareComponent<OrvGameMenu>("OrvGameMenu")
        .Base<OrvMenu>()
        .Field("menuOpen", &OrvGameMenu::menuOpen)
        .Field("menuAudio", &OrvGameMenu::menuAudio)
        .Field("menuCanvas", &OrvGameMenu::menuCanvas)
        .Field("LookSensitivity", &OrvGameMenu::LookSensitivity)
        .Field("Volume", &OrvGameMenu::Volume)
        .Field("Musica", &OrvGameMenu::Musica)
        .Field("Alphara", &OrvGameMenu::Alphara)
        .Field("tgFog", &OrvGameMenu::tgFog)
        .Field("tgExq", &OrvGameMenu::tgExq)
        .Field("tgBlack", &OrvGameMenu::tgBlack)
        .Op("ToMenu", &OrvGameMenu::ToMenu)
        .Op("exitGameButtonPressed", &OrvGameMenu::exitGameButtonPressed)
        .Op("Openrul", &OrvGameMenu::Openrul)
        .Op("ToGLFog", &OrvGameMenu::ToGLFog)
        .Op("ToGLEX", &OrvGameMenu::ToGLEX)
        .Op("ToGLFixed", &OrvGameMenu::ToGLFixed)
        .Op("OnChangedLookSensitivity", &OrvGameMenu::OnChangedLookSensitivity)
        .Op("OnChangedVolume", &OrvGameMenu::OnChangedVolume)
        .Op("OnChangedMusica", &OrvGameMenu::OnChangedMusica)
        .Op("OnchangeAlphra", &OrvGameMenu::OnchangeAlphra)
        .Op("RaeUS", &OrvGameMenu::RaeUS)
        .Op("changeMouseSensitivity", &OrvGameMenu::changeMouseSensitivity)
        .Op("toggleLookSmoothing", &OrvGameMenu::toggleLookSmoothing)
        .Op("toggleUseGamepad", &OrvGameMenu::toggleUseGamepad);
    // `menuCanvas` and `exitGameButtonPressed` repeat names used for OrvGameMenu but point at this
    // class's own scope. Neither is listed for OrvMenu, so the pairs are edited separately.
    DeclareComponent<OrvSimpleMenu>("OrvSimpleMenu")
        .Base<OrvMenu>()
        .Field("menuCanvas", &OrvSimpleMenu::menuCanvas)
        .Op("exitGameButtonPressed", &OrvSimpleMenu::exitGameButtonPressed);
}

void DeclareMenuWidgets() {
    using B = OrvMenuButton;
    // `B` is the base for the text button and the toggle that follow, so its chain stands before
    // theirs. Selectable itself comes from the engine and is not declared in this file.
    DeclareComponent<B>("OrvMenuButton")
        .Base<engine::Selectable>()
        .Field("regularColor", &B::regularColor)
        .Field("highlightColor", &B::highlightColor)
        .Field("disabledColor", &B::disabledColor)
        .Field("playSounds", &B::playSounds)
        .Field("buttonSelect", &B::buttonSelect)
        .Field("buttonClick", &B::buttonClick)
        .Field("myAudio", &B::myAudio)
        .Field("myImage", &B::myImage)
        .Field("highlighted", &B::highlighted)
        .Field("OnClickEvent", &B::OnClickEvent)
        .Op("ForceHighlight", &B::ForceHighlight)
        .Op("ForceUnhighlight", &B::ForceUnhighlight)
        .Op("enableButton", &B::enableButton)
        .Op("disableButton", &B::disableButton)
        .Op("setButtonInteractionState", &B::setButtonInteractionState);
    // Adds just `myText` to what the `B` chain lists.
    DeclareComponent<OrvTextButton>("OrvTextButton").Base<B>().Field("myText", &OrvTextButton::myText);
    // Derives from `B`, so the colours, sounds and click event are not listed again; the chain
    // holds only the icon, the toggle state and the two toggle events with the method that goes
    // with them.
    DeclareComponent<MenuToggle>("MenuToggle")
        .Base<B>()
        .Field("toggleOnImage", &MenuToggle::toggleOnImage)
        .Field("toggleOffImage", &MenuToggle::toggleOffImage)
        .Field("myIcon", &MenuToggle::myIcon)
        .Field("ToggleOnEvent", &MenuToggle::ToggleOnEvent)
        .Field("ToggleOffEvent", &MenuToggle::ToggleOffEvent)
        .Field("toggledOn", &MenuToggle::toggledOn)
        .Op("ForceToggleState", &MenuToggle::ForceToggleState);
    // Sits directly on Selectable, not on `B`. The colours, `highlighted`, `OnClickEvent` and
    // `ForceUnhighlight` therefore have entries of their own here, and an edit to the same names
    // in the `B` chain does not carry over.
    DeclareComponent<MenuTab>("MenuTab")
        .Base<engine::Selectable>()
        .Field("regularColor", &MenuTab::regularColor)
        .Field("highlightColor", &MenuTab::highlightColor)
        .Field("myText", &MenuTab::myText)
        .Field("highlighted", &MenuTab::highlighted)
        .Field("OnClickEvent", &MenuTab::OnClickEvent)
        .Op("ForceSelectTab", &MenuTab::ForceSelectTab)
        .Op("ForceUnhighlight", &MenuTab::ForceUnhighlight);
    using MM = OrvMainMenu;
    // Has no `Base` call, unlike the game and simple menus, so the OrvMenu entries such as
    // `menuActive` and `activateMenu` are not tied to it by this chain.
    DeclareComponent<MM>("OrvMainMenu")
        .Field("menuCanvas", &MM::menuCanvas)
        .Field("newGameButton", &MM::newGameButton)
        .Field("continueGameButton", &MM::continueGameButton)
        .Field("quitGameButton", &MM::quitGameButton)
        .Field("newGameConfirmationPanel", &MM::newGameConfirmationPanel)
        .Field("errorText", &MM::errorText)
        .Op("showNewGameConfirmationDialog", &MM::showNewGameConfirmationDialog)
        .Op("hideNewGameConfirmationDialog", &MM::hideNewGameConfirmationDialog)
        .Op("exitGame", &MM::exitGame);
    DeclareComponent<PanelMove>("PanelMove")
        .Field("busy", &PanelMove::busy)
        .Field("mAnim", &PanelMove::mAnim)
        .Field("bajado", &PanelMove::bajado)
        .Op("Mueve", &PanelMove::Mueve);
    // Passes only the member pointer; the starting value of -150 stays in the class's own
    // initializer, so changing that default needs no edit here.
    DeclareComponent<UISpinner>("UISpinner").Field("_rotateSpeed", &UISpinner::_rotateSpeed);
    DeclareComponent<LocalizedLabel>("LocalizedLabel").Field("key", &LocalizedLabel::key);
}

// Widgets an inventory screen would be built from; no screen of this game uses them yet.
void DeclareInventoryWidgets() {
    using S = InventoryItemSlot;
    // Another direct child of Selectable: it repeats the three colour names, `highlighted` and
    // `ForceUnhighlight` from OrvMenuButton, but the entries are independent of that chain.
    DeclareComponent<S>("InventoryItemSlot")
        .Base<engine::Selectable>()
        .Field("regularColor", &S::regularColor)
        .Field("highlightColor", &S::highlightColor)
        .Field("disabledColor", &S::disabledColor)
        .Field("stackablePrefixString", &S::stackablePrefixString)
        .Field("highlighted", &S::highlighted)
        .Field("currentInventoryDataIndex", &S::currentInventoryDataIndex)
        .Op("clearItemData", &S::clearItemData)
        .Op("setStackableItemQuantity", &S::setStackableItemQuantity)
        .Op("enableSlot", &S::enableSlot)
        .Op("disableSlot", &S::disableSlot)
        .Op("ForceUnhighlight", &S::ForceUnhighlight);
    // Exposes one method and no fields.
    DeclareComponent<InventoryItemInfoPanel>("InventoryItemInfoPanel")
        .Op("clearItemDetails", &InventoryItemInfoPanel::clearItemDetails);
    using P = InventoryActionsPanel;
    // The reverse case: four button fields and no methods, so nothing on this panel can be called
    // through an `Op` entry.
    DeclareComponent<P>("InventoryActionsPanel")
        .Field("holdButton", &P::holdButton)
        .Field("dropButton", &P::dropButton)
        .Field("consumeButton", &P::consumeButton)
        .Field("cancelButton", &P::cancelButton);
}

void DeclareMarkers() {
    // Lists all four data members of the class. The initial false of `asignado` and `canDebug`
    // comes from the header, not from this chain.
    DeclareComponent<itemHud>("itemHud")
        .Field("Collider", &itemHud::Collider)
        .Field("icon", &itemHud::icon)
        .Field("asignado", &itemHud::asignado)
        .Field("canDebug", &itemHud::canDebug);
    using H = ManagerHud;
    DeclareComponent<H>("ManagerHud")
        .Field("hudIconos", &H::hudIconos)
        .Field("checkLayer", &H::checkLayer)
        .Field("canAddItem", &H::canAddItem)
        .Field("cleaned", &H::cleaned)
        .Field("canClean", &H::canClean)
        .Op("CleanAll", &H::CleanAll)
        .Op("NoMostrarHud", &H::NoMostrarHud)
        .Op("MostrarHud", &H::MostrarHud)
        .Op("CheckImages", &H::CheckImages)
        .Op("Removelobjch1", &H::Removelobjch1)
        .Op("Removecustom", &H::Removecustom);
    using A = AddItemHud;
    // State flags and the `items` field are bound next to the methods, but the chain sets up no
    // link between them; it only names them.
    DeclareComponent<A>("AddItemHud")
        .Field("podemosHint", &A::podemosHint)
        .Field("items", &A::items)
        .Field("soyGestorPuzz", &A::soyGestorPuzz)
        .Field("addIfVisible", &A::addIfVisible)
        .Field("activado", &A::activado)
        .Op("AddButton", &A::AddButton)
        .Op("Clean", &A::Clean)
        .Op("ActivaHudMesh", &A::ActivaHudMesh);
    DeclareComponent<NewReveal>("NewReveal")
        .Field("myItem", &NewReveal::myItem)
        .Field("enableSystem", &NewReveal::enableSystem);
}

}  // namespace

// Call this rather than a single helper: the helpers are local to this file and carry no guard
// against running twice.
void RegisterUiTypes() {
    // A function-local static is initialized once, and concurrent first callers wait until it
    // finishes. If a helper throws, the static stays uninitialized and the next call runs the
    // whole list again, including helpers that had already completed. A helper must not call
    // RegisterUiTypes, because re-entering the initialization is undefined behaviour.
    static const bool done = [] {
        // No chain names a base that a later helper declares, so base-before-derived order matters
        // inside a helper, not between these calls.
        DeclareHuds();
        DeclareWidgets();
        DeclareMenuWidgets();
        DeclareMarkers();
        DeclareInventoryWidgets();
        // The value carries no result; it only gives the static something to be initialized with.
        return true;
    }();
    (void)done;
}

}  // namespace umbravox
