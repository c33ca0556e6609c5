/*
 * Plays a projectile's muzzle flash, then turns its first accepted collision into either a bounce
 * or an impact. OnStart records the starting point, which Bounce later needs to work out the
 * direction of travel. OnCollisionEnter filters the contacts and picks the branch: a bounce
 * removes only this component and leaves the object falling, while an impact destroys the whole
 * object after releasing its trails.
 */
#include "threats/OrvProjectileMoveScript.h"

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace umbravox {

namespace {

constexpr float kShortestTravel = 0.00001f;  // m: a shorter travel has no direction to reflect

// The effect's particle system: on the effect itself, else on its first child.
engine::ParticleSystem* EffectSystem(engine::Object& effect) {
    if (auto* own = effect.GetComponent<engine::ParticleSystem>()) return own;
    engine::Object* child = effect.ChildCount() > 0 ? effect.Child(0) : nullptr;
    return child != nullptr ? child->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void OrvProjectileMoveScript::OnStart() {
    startPos = object().Position();
    if (!muzzlePrefab) return;
    engine::Object* flash =
        world().Instantiate(muzzlePrefab, startPos, engine::math::LookRotation(object().Forward()));
    if (flash == nullptr) return;
    // The flash lives for one duration of its particle system; with no system to time it, it is
    // removed at once.
    if (engine::ParticleSystem* system = EffectSystem(*flash))
        world().Destroy(flash, system->duration);
    else
        world().Destroy(flash);
}

void OrvProjectileMoveScript::OnCollisionEnter(const engine::CollisionContact& contact) {
    if (contact.other == nullptr || contact.other->CompareTag("Player")) return;
    // Comes before the "Bullet" test, so a bouncing projectile also bounces off other projectiles.
    // `collided` matters only to the impact branch, where it stops a second contact from being
    // handled before the object is gone.
    if (bounce) {
        Bounce(contact);
        return;
    }
    if (contact.other->CompareTag("Bullet") || collided) return;
    Impact(contact);
}

void OrvProjectileMoveScript::Bounce(const engine::CollisionContact& contact) {
    auto* rigidbody = object().GetComponent<engine::Rigidbody>();
    if (rigidbody == nullptr) {
        engine::Log::Warning("OrvProjectileMoveScript: '" + object().name() +
                             "' bounces without a rigid body");
        return;
    }
    engine::Rigidbody& body = *rigidbody;
    body.useGravity = true;
    body.drag = kBounceDrag;
    if (!contact.contacts.empty()) {
        const engine::ContactPoint& first = contact.contacts.front();
        // The direction is the straight line from the start to the contact, not the body's
        // velocity. A travel of (3, -4, 0) gives (0.6, -0.8, 0); off a floor with normal (0, 1, 0)
        // it reflects to (0.6, 0.8, 0), and a force of 10 makes the impulse (6, 8, 0).
        const engine::Vec3 travel = first.point - startPos;
        // Normalizing a zero vector would give NaN; a zero direction reflects to zero and adds no
        // push.
        const engine::Vec3 direction =
            glm::length(travel) < kShortestTravel ? engine::Vec3(0.f) : glm::normalize(travel);
        body.AddForce(glm::reflect(direction, first.normal) * bounceForce, engine::ForceMode::Impulse);
    }
    world().Destroy(this);
}

void OrvProjectileMoveScript::LeaveTrails() {
    for (engine::Ref<engine::Object>& ref : trails) {
        engine::Object* trail = ref.TryGet();
        if (trail == nullptr) continue;
        // Detached first, because a trail still parented to the projectile would be destroyed with
        // it.
        trail->SetParent(nullptr);
        if (auto* system = trail->GetComponent<engine::ParticleSystem>()) {
            system->Stop();
            // A particle emitted at the very end still needs its lifetime to fade: duration 1 s
            // and lifetime 0.5 s keep the trail for 1.5 s.
            world().Destroy(trail, system->duration + system->startLifetime);
        } else {
            world().Destroy(trail);
        }
    }
}

void OrvProjectileMoveScript::Impact(const engine::CollisionContact& contact) {
    collided = true;
    SoundManager::Instance->SoundSonido3DRepeat(hitSFX, &object());
    LeaveTrails();
    speed = 0.f;
    if (auto* body = object().GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    if (!contact.contacts.empty()) {
        const engine::ContactPoint& first = contact.contacts.front();
        // Rotates the effect's up axis onto the surface normal.
        const engine::Quat facing(engine::math::Up(), glm::normalize(first.normal));
        // An enemy hit without a `hitTomatoVesk` template falls back to `hitPrefab`.
        const bool onEnemy = contact.other->CompareTag("Ghoul") && hitTomatoVesk;
        const engine::TemplateRef& effect = onEnemy ? hitTomatoVesk : hitPrefab;
        if (effect) (void)world().Instantiate(effect, first.point, facing);
    }
    world().Destroy(&object());
}

}  // namespace umbravox
