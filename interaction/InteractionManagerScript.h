#pragma once
// The one scene-wide authority over what the player looks at and what he does with objects.
//
// - One live instance (`Instance`), on the same object as the inventory. A second one logs a warning and
//   destroys its own object. Set-up (`initialize`) runs once: before the first frame, or earlier when the
//   core bootstrap calls it.
// - Each frame while FREE: the focus ray picks the focused interactable (or, with a full hand, a matching
//   put-back place), then the interact, drop, store, close and menu buttons act, the held object follows its
//   hand anchor and docking transitions are watched. In every state the HUD record is rebuilt last.
// - An object is in exactly one of hand (`currentHeldObject`, under a hand anchor, kinematic, trigger
//   colliders, layer "ExamineObjects"), inventory (inactive under the inventory anchor) and world
//   (unparented, layer "PickupObjects", or kinematic at a put-back place). Every transfer changes parent,
//   physics and the hand together. The focus and the put-back target are dropped as soon as their object is
//   stored, deactivated or destroyed.
// - States: FREE, IN_MENU (only the menu button is watched), SUSPENDED (cutscenes; nothing is watched). Every
//   state change tells the HUD.

#include <array>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "interaction/BaseInteraccion.h"
#include "interaction/OrvHUDData.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Ray.h"
#include "player/ControlPlayer.h"

namespace engine {
class Object;
}

namespace umbravox {

class InteractableDockScript;
class InteractableInventoryItemScript;
class InteractablePickupScript;
class InventoryManagerScript;
class OrvHud;
class OrvInteraccionActivar;

class InteractionManagerScript : public engine::Component {
  public:
    enum class eInteractionState { FREE = 0, IN_MENU = 1, SUSPENDED = 2 };
    using eInteractionType = BaseInteraccion::eInteractionType;

    static inline engine::Ref<InteractionManagerScript> Instance =
        InstanceSlot<InteractionManagerScript>("InteractionManagerScript::Instance");  // set at creation

    // --- Configuration and state, in the order the scene lists them ---
    int putbackLayerMask = 0;                                      // layers of the put-back ray (bits)
    int interactionLayerMask = 0;                                  // layers of the focus ray (bits)
    float interactionRange = engine::math::kInfinity;              // m, length of both rays
    engine::Ref<engine::Object> currentInteractableObject;         // the focused interactable
    engine::Ref<engine::Object> currentHeldObject;                 // the object in the hand
    engine::Ref<engine::Object> currentPutbackObject;              // the targeted put-back place
    engine::Ref<engine::Object> interactionObjectPickupLocation;   // camera rig child 0
    engine::Ref<engine::Object> interactionObjectPickupWeapon;     // child 4
    engine::Ref<engine::Object> interactionObjectExamineLocation;  // child 2; only checked
    engine::Ref<engine::Object> interactionObjectTossLocation;     // child 1
    engine::Ref<engine::Object> interactionInventoryLocation;      // child 3
    bool examiningObject = false;                                  // never set in this game
    bool busyDocking = false;     // a scripted docking runs: the close button does not undock
    bool cameraZoomedIn = false;  // never set in this game
    bool slowMouseOnInteractableObjectHighlight = true;    // slow the look while something is focused
    float highlightedMouseSensitivityMultiplier = 0.05f;   // = 0.05 of the starting sensitivity
    engine::Vec2 highlightedMouseSensitivity{0.4f, 0.4f};  // recomputed at set-up
    engine::Vec2 startingMouseSensitivity{0.f};            // from "looksensitivity" at set-up
    engine::Vec2 targetMouseSensitivity{0.f};
    bool smoothMouseChange = false;     // a smooth change toward the target runs
    float smoothMouseChangeRate = 2.f;  // sensitivity units per second
    engine::Ref<engine::Object> thePlayer;
    engine::Ref<ControlPlayer> mCtrlPlayer;
    engine::Quat lastObjectHeldRotation{1.f, 0.f, 0.f, 0.f};  // base rotation of the held object
    float tossImpulseFactor = 2.5f;                           // = 2.5: multiplies every throw impulse
    engine::Ref<engine::Object> currentDock;                  // the dock the player is in or entering
    bool dockingInProgress = false;
    ControlPlayer::ePlayerDockingState currentDockActionType = ControlPlayer::ePlayerDockingState::IDLE;
    engine::Ref<InventoryManagerScript> inventoryManager;
    engine::Ref<OrvHud> myHUD;
    OrvHUDData myHUDData;
    eInteractionState currentInteractionState = eInteractionState::FREE;
    bool initialized = false;
    int LayerTirar = 0;                            // layers that block a throw (bits)
    float distToss = 0.65f;                        // m, length of the throw-blocking check
    static constexpr float kTossClearance = 0.2f;  // m a throw starts short of a surface before the view

    // --- Lifecycle ---
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // --- Operations others call ---
    void initialize();
    void BeginCutscene(bool showCursor);  // `showCursor` is ignored
    void EndCutscene(bool hideCursor);    // `hideCursor` is ignored
    void suspendPlayerAndInteraction();
    void resumePlayerAndInteraction(bool resetLook);  // `resetLook` is ignored
    void openMenu();                                  // a second open (the touch menu button again) closes it
    void closeMenu();
    void SalidaMenu();
    void GetHeldObject();   // the interact action without the interact button's guards
    void Depositar();       // put back or throw, with the wall check
    void DropHeldObject();  // throw, without the wall check
    void DropToMaquinas();  // let go in place
    void DropToDestroy();
    void RemoveLate();
    void holdObjectFromGameLoad(InteractablePickupScript* pickup);
    void holdObjectFromGameLoad(engine::Object* object);  // stores or lets go what the hand held first
    void GetInfoFromHand(engine::Object* object);
    void putObjectIntoInventory(InteractableInventoryItemScript* item, bool playSound = true);
    void dropObjectFromInventory(InteractableInventoryItemScript* item);
    void holdObjectFromInventory(InteractableInventoryItemScript* item);
    void consumeObjectFromInventory(InteractableInventoryItemScript* item);
    [[nodiscard]] eInteractionType getHeldObjectType() const;
    [[nodiscard]] engine::Object* getHeldObject() const { return currentHeldObject.TryGet(); }
    [[nodiscard]] const OrvHUDData& GetHUDData() const { return myHUDData; }
    void unhideAllUI();
    void DockForced(InteractableDockScript* dock);
    void Levantate();
    // A new attempt: out of any dock at once, no glide back, the dock free and its release lists raised.
    void LeaveDockAtOnce();
    [[nodiscard]] engine::Object* getCurrentDockForSaveGame() const { return currentDock.TryGet(); }
    void restoreCurrentDockFromSavedGame(engine::Object* dock);
    void RestrictPlayerLookFromCurrentView(engine::Vec2 /*angles*/) {}
    void FreePlayerLookFromCurrentViewRestrictions() {}
    void changeMouseSensitivityFromMenu(float sensitivity);
    void refreshAlternateMouseSensitivities();
    void resetPlayerOnReturnToMainMenu();
    // Focused object name, its type name, put-back object name, "PUT_BACK", held object name, held type.
    [[nodiscard]] std::array<std::string, 6> FetchCurrentInteractionDebugData() const;

    // The frame's last step, public so tests and scene events can force it.
    void refreshHUDData();
    void updateObjectHighlights();

  private:
    // --- Frame steps ---
    void UpdateFocus();
    void UpdateHeldObjectPosition();
    void PutInInventoryPressed();
    void WatchDocking();
    void SmoothSensitivity();
    // Drops the focus and the put-back target when their objects left the world.
    void ForgetVanishedTargets();

    // --- Actions ---
    void DoInteractAction();
    void attemptActivation(engine::Object* object);
    void moveObjectToPlayersHand(engine::Object* object);
    void TakeIntoHand(engine::Object* object);
    void tossObject(InteractablePickupScript* pickup);
    void tossNoToss(InteractablePickupScript* pickup);
    [[nodiscard]] bool SePuedeTirar();
    void DockPlayer(InteractableDockScript* dock);
    void DockFromFocus(InteractableDockScript* dock);  // leaves the current dock first
    void UnDockPlayer();
    void ChangeState(eInteractionState state);
    void EmptyHand();
    // Stores (inventory items) or lets go in place whatever the hand holds other than `next`.
    void FreeHandFor(engine::Object* next);

    // --- Focus and look sensitivity ---
    void DropFocus();
    void FocusOn(engine::Object* object);
    void ApplyFocusedSensitivity();
    void RestoreSensitivity();
    void StartSmoothReturn();
    void SetLookSensitivity(engine::Vec2 value);

    // --- Lookups ---
    [[nodiscard]] BaseInteraccion* FocusedInteractable() const;
    [[nodiscard]] BaseInteraccion* HeldInteractable() const;
    [[nodiscard]] InteractablePickupScript* HeldPickup() const;
    [[nodiscard]] InteractableInventoryItemScript* HeldItem() const;
    [[nodiscard]] InteractableDockScript* Dock() const;
    // The ray through the centre of the main camera's view; nullopt without a main camera.
    [[nodiscard]] std::optional<engine::Ray> ViewRay() const;
    [[nodiscard]] engine::Object* HandAnchorFor(engine::Object* object) const;
    [[nodiscard]] std::string Localize(const std::string& key) const;
};

}  // namespace umbravox

// The names data, scripts and logs use for the members, in member order.
template <>
struct engine::EnumNames<umbravox::InteractionManagerScript::eInteractionState> {
    static constexpr const char* names[] = {"FREE", "IN_MENU", "SUSPENDED"};
};
