#pragma once
// A projectile's impact, on the projectile template (the final fight's gun and the boss's shots): a muzzle
// flash when it starts, then one impact handled on its first collision, after which it is gone.
//
// - Whoever fires it gives its body the velocity; the template's body sweeps its fast steps (continuous
//   collision), so a shot stops at a thin wall.
// - The player ("Player") and other projectiles ("Bullet") are passed through: the shot goes on to its next
//   collision. Trigger volumes are ignored.
// - A bouncing projectile (`bounce`) turns into a plain falling body at its first contact, pushed off the
//   surface by `bounceForce`; this component then removes itself.
// - First impact: `hitSFX` at the projectile, trails left behind to fade, the splat `hitTomatoVesk` on an
//   enemy ("Ghoul") or `hitPrefab` elsewhere, facing out of the surface, and the projectile destroyed at the
//   end of the frame. Hurting the boss is the boss's own business (CustomLord).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/TemplateRef.h"

namespace umbravox {

class OrvProjectileMoveScript : public engine::Component {
  public:
    static constexpr float kBounceDrag = 0.5f;  // 1/s on a bouncing projectile after its first contact

    bool bounce = false;                              // scene // bounce off the first surface
    float bounceForce = 10.f;                         // = 10 // impulse of the bounce
    float speed = 0.f;                                // scene // m/s; 0 after the impact
    engine::TemplateRef muzzlePrefab;                 // scene // flash spawned at the start
    engine::TemplateRef hitPrefab;                    // scene // impact effect
    engine::TemplateRef hitTomatoVesk;                // scene // splat on an enemy ("Ghoul")
    std::string hitSFX;                               // scene // impact sound
    std::vector<engine::Ref<engine::Object>> trails;  // scene // trail effects carried along
    engine::Vec3 startPos{0.f};                       // at start // where the projectile started
    bool collided = false;                            // = false // the impact has been handled
    bool rotate = false;                              // settings kept for the designers; not read
    float rotateAmount = 45.f;
    float accuracy = 0.f;
    float fireRate = 0.f;
    std::string shotSFX;

    void OnStart() override;
    void OnCollisionEnter(const engine::CollisionContact& contact) override;

  private:
    void Bounce(const engine::CollisionContact& contact);
    void Impact(const engine::CollisionContact& contact);
    void LeaveTrails();
};

}  // namespace umbravox
