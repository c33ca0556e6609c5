/*
 * Swings a door by turning a pivot that becomes its parent. The public requests choose an angle
 * offset and end in Open or Close, which run the Opening and Closing sequences under one shared
 * name. Both sequences move `counter` between 0 and `duration`, and SetPivotAngles turns it into
 * an angle. isActive blocks a new opening until Closing has finished, while swinging_ blocks a
 * close only during a swing. OnStart must have made the pivot first, as Open does nothing without
 * it.
 */
#include "interaction/Puerta.h"

#include <glm/geometric.hpp>

#include "ai/GestorIA.h"
#include "interaction/InteractionHelpers.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"

namespace umbravox {

namespace {
constexpr const char* kSwing = "Swing";
const engine::Vec3 kAwaySwing{0.f, -90.f, 0.f};
const engine::Vec3 kTowardSwing{0.f, 90.f, 0.f};
const engine::Vec3 kCinemaSwing{0.f, -60.f, 0.f};
}  // namespace

void Puerta::OnCreate() {
    obs = GetComponent<engine::NavMeshObstacle>();
    msgDoor = GetComponent<OrvInteraccionActivar>();
    MiBox = GetComponent<engine::BoxCollider>();
}

void Puerta::OnStart() {
    engine::Object& pivot =
        world().CreateObject(object().name() + " pivot", object().parent(), object().scene());
    // The pivot sits at the door's own origin, so that origin is the hinge line.
    pivot.SetPosition(object().Position());
    pivot.SetRotation(object().Rotation());
    object().SetParent(&pivot);
    doorPivot = &pivot;
    pivotPosition = pivot.Position();
    defaultAngles = pivot.EulerAngles();
}

// With the door at the origin facing (0, 0, 1), a subject at (0, 0, -2) gives -2 and is behind;
// exactly 0 counts as in front.
bool Puerta::Behind(const engine::Object& subject) const {
    return glm::dot(object().Forward(), subject.Position() - object().Position()) < 0.f;
}

void Puerta::Interact(engine::Object* subject) {
    if (subject == nullptr) subject = playerTransform.TryGet();
    // Without a subject or a player the side is false, which gives the +90 swing unless
    // forceRotada is set.
    DoorRotation(forceRotada || (subject != nullptr && Behind(*subject)));
}

void Puerta::Interact() {
    // isClosed changes only at the end of a swing. A call during the opening therefore lands in
    // Open, which isActive stops, and one during the closing lands in Close, which swinging_
    // stops.
    if (isClosed) {
        Interact(nullptr);
    } else {
        Close();
    }
}

void Puerta::DoorPlayer() {
    if (isClosed) {
        DoorRotation(true);
    } else {
        Close();
    }
}

// Passes false for thenClose, so closeAgain has no effect here, and neither do the side flags.
void Puerta::InteractCine() {
    Open(kCinemaSwing, false);
}

void Puerta::AbreSiCerrada() {
    if (isClosed) Interact(nullptr);
}

void Puerta::CierraSiAbierta() {
    if (!isClosed) Close();
}

void Puerta::DoorRotation(bool side) {
    Open(doorReverted ? kTowardSwing : (side ? kAwaySwing : kTowardSwing), closeAgain);
}

void Puerta::Open(engine::Vec3 offset, bool thenClose) {
    if (isActive || !doorPivot) return;
    isActive = true;
    counter = 0.f;
    // Read again at each opening, so the door closes to the angles it had just before this swing.
    defaultAngles = doorPivot->EulerAngles();
    targetRotation = offset;
    openRotation = defaultAngles + offset;
    StartSequence(Opening(thenClose), kSwing);
}

void Puerta::Close() {
    if (swinging_ || isClosed) return;
    // Cancels an Opening that is still waiting to close by itself, so the door is not closed a
    // second time.
    StopSequence(kSwing);
    StartSequence(Closing(), kSwing);
}

engine::Sequence Puerta::Opening(bool thenClose) {
    swinging_ = true;
    while (counter < duration) {
        // The counter may overshoot: with a duration of 1 and steps of 0.3 it ends near 1.2. The
        // clamp in SetPivotAngles holds the angle at fully open, and Closing counts down from that
        // value.
        counter += world().time().deltaTime;
        SetPivotAngles(counter);
        SetCollider(false);
        co_await engine::NextFrame();
    }
    // Carving starts only when the door has reached its open position, not while it moves.
    SetObstacle(true);
    isClosed = false;
    isOpen = true;
    SetLabel("Close");
    SetCollider(true);
    swinging_ = false;
    if (!thenClose) co_return;
    co_await engine::Wait(waitInterval);
    StartSequence(Closing(), kSwing);
}

engine::Sequence Puerta::Closing() {
    swinging_ = true;
    while (counter > 0.f) {
        SetCollider(false);
        counter -= world().time().deltaTime;
        SetPivotAngles(counter);
        co_await engine::NextFrame();
    }
    SetLabel("Open");
    SetObstacle(false);
    isClosed = true;
    isOpen = false;
    // Open accepts requests again from here on; until then even a fully open door ignores them.
    isActive = false;
    SetCollider(true);
    swinging_ = false;
}

void Puerta::SetPivotAngles(float t) {
    // With a duration of 2 and t at 0.5, k is 0.25, so a -90 swing stands at -22.5 degrees. A
    // duration of zero counts as fully open instead of dividing by zero.
    const float k = engine::math::Clamp01(duration > 0.f ? t / duration : 1.f);
    doorPivot->SetEulerAngles(defaultAngles + (openRotation - defaultAngles) * k);
}

void Puerta::SetLabel(const char* key) {
    if (OrvInteraccionActivar* label = msgDoor.TryGet()) label->interactionString = Localize(world(), key);
}

void Puerta::SetCollider(bool on) {
    if (engine::BoxCollider* box = MiBox.TryGet()) box->SetEnabled(on);
}

void Puerta::SetObstacle(bool on) {
    if (engine::NavMeshObstacle* obstacle = obs.TryGet()) {
        obstacle->carving = on;
        obstacle->SetEnabled(on);
    }
}

void Puerta::HazSonido() {
    // isClosed turns false only after the opening swing, so a noise during it sends nobody, while
    // one during the closing swing still does.
    if (!puntoVisita || isClosed) return;
    if (GestorIA* director = GestorIA::Instance.TryGet()) director->Investigando(puntoVisita->Position());
}

// Measures between the two given points; lordTransform only decides whether there is a result, so
// 0 can also mean that it is not set.
float Puerta::GetDistanceLord(engine::Vec3 a, engine::Vec3 b) const {
    return lordTransform ? engine::math::HorizontalDistance(a, b) : 0.f;
}

float Puerta::GetDistancePlayer(engine::Vec3 a, engine::Vec3 b) const {
    return playerTransform ? engine::math::HorizontalDistance(a, b) : 0.f;
}

}  // namespace umbravox
