/*
 * Switches on the icon objects of markers that pass a screen test and a line-of-sight test. Start
 * schedules FindViewers, which collects the camera, its controller and the canvas and then opens
 * the `canClean` gate; from there OnLateUpdate runs Sees on the markers in `hudIconos`. The
 * remaining methods are entry points that open or close the gate, empty the list, or pass
 * inventory requests to InteractionManagerScript.
 */
#include "ui/ManagerHud.h"

#include <algorithm>

#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "settings/MenuHUD.h"
#include "ui/AddItemHud.h"
#include "ui/itemHud.h"

namespace umbravox {

void ManagerHud::OnCreate() {
    // A later instance leaves before it can overwrite `Instance`, so the first one stays
    // registered.
    if (Instance && Instance.TryGet() != this) {
        world().Destroy(&object());
        return;
    }
    Instance = this;
}

void ManagerHud::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void ManagerHud::OnStart() {
    canClean = false;
    cleaned = false;
    InvokeCall("FindViewers", kStartDelay, [this] { FindViewers(); });
}

void ManagerHud::FindViewers() {
    ourCamera = engine::Camera::Main(world());
    CamControl = CamController::instance.TryGet();
    if (MenuHUD* windows = MenuHUD::Instance.TryGet()) mcanvas = windows->GetComponent<engine::Canvas>();
    canClean = true;
}

// Uses the camera and canvas without testing them, so call it only once both are known, as
// OnLateUpdate does.
bool ManagerHud::Sees(const itemHud& marker) {
    const engine::Camera& camera = *ourCamera;
    const engine::Vec3 at = marker.object().Position();
    const engine::Vec3 viewport = camera.WorldToViewportPoint(at);
    const float low = kScreenMargin, high = 1.f - kScreenMargin;
    // The bounds are exclusive: x = 0.5 passes, x = 0.05 does not. The z test is needed because a
    // point behind the camera can still project to x and y inside the range.
    if (!(viewport.x > low && viewport.x < high && viewport.y > low && viewport.y < high &&
          viewport.z >= 0.f))
        return false;
    const engine::Vec3 screen = camera.WorldToScreenPoint(at);
    if (!mcanvas->ScreenRect().Contains(engine::Vec2(screen.x, screen.y))) return false;
    const engine::Vec3 eye = camera.object().Position();
    auto hit = engine::Physics::Linecast(world(), eye, at, static_cast<engine::LayerMask>(checkLayer),
                                         engine::QueryTriggers::Ignore);
    // A line that hits nothing counts as unseen: the marker's own collider must be the first thing
    // struck, at less than 10 m. A wall in between gives a different collider and fails.
    return hit && hit->distance < kSightDistance && hit->collider == marker.Collider.TryGet();
}

void ManagerHud::OnLateUpdate() {
    if (!canClean || !mcanvas || !ourCamera) return;
    if (!CamControl || !CamControl->canLook) return;
    for (const engine::Ref<itemHud>& ref : hudIconos) {
        itemHud* marker = ref.TryGet();
        if (marker == nullptr) continue;
        engine::Image* icon = marker->icon.TryGet();
        // The cheap tests come before Sees, which casts a line. An icon whose component is off is
        // passed over, whatever the view.
        if (icon == nullptr || !icon->enabled() || !Sees(*marker)) continue;
        if (!icon->object().activeSelf()) icon->object().SetActive(true);
    }
}

void ManagerHud::CleanAll() {
    hudIconos.clear();
}

void ManagerHud::NoMostrarHud() {
    canClean = false;
    if (AddItemHud* group = canAddItem.TryGet()) group->podemosHint = false;
}

// The sight test resumes at once, but hints return only after kStartDelay, 2 s later.
void ManagerHud::MostrarHud() {
    canClean = true;
    InvokeCall("HintAgain", kStartDelay, [this] {
        if (AddItemHud* group = canAddItem.TryGet()) group->podemosHint = true;
    });
}

void ManagerHud::CheckImages() {
    cleaned = true;
}

void ManagerHud::Removelobjch1() {
    InteractionManagerScript::Instance->DropToDestroy();
}

// A null object and one without the inventory component take the same path: a warning, and nothing
// is stored.
void ManagerHud::Removecustom(engine::Object* item) {
    auto* inventoryItem = item != nullptr ? item->GetComponent<InteractableInventoryItemScript>() : nullptr;
    if (inventoryItem == nullptr) {
        engine::Log::Warning("ManagerHud:: Removecustom needs an object with an inventory item");
        return;
    }
    InteractionManagerScript::Instance->putObjectIntoInventory(inventoryItem, true);
}

}  // namespace umbravox
