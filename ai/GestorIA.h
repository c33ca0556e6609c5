#pragma once
// The AI director: the one entry point other subsystems use to start, freeze, release, re-target or remove
// the level's enemies, and the flags the enemies share.
//
// - One per level scene, registered at creation in `Instance`.
// - Only the flags and the entries other subsystems call are here; their bodies do nothing yet and come with
//   the enemy AI. They are virtual so tests can stand in for the director.

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace umbravox {

class GestorIA : public engine::Component {
  public:
    static inline engine::Ref<GestorIA> Instance = InstanceSlot<GestorIA>("GestorIA::Instance");

    bool mePuedoEsconde = true;  // = true // no enemy has the player in sight
    bool playerCaught = false;   // = false // a capture runs; refuses any other
    bool finalFight = false;     // = false // the boss fight has begun; never cleared
    bool BossVivo = false;       // = false // set when the laboratory escape cinematic ends

    virtual void StartParty() {}                             // start of an attempt
    virtual void HideBoss(bool /*estado*/) {}                // boss meshes off (true) or on
    virtual void Investigando(engine::Vec3 /*quienPos*/) {}  // a noise at a point
    virtual void ChangeChase(bool /*escondido*/) {}          // aim at the decoy (true) or the player
    virtual void CheckPlayerDock() {}
    virtual void CheckPlayerDockRavaza() {}
    virtual void DockFactory() {}
    virtual void CyborgCiego(bool /*ciego*/) {}      // the robot stops (true) or resumes looking
    virtual void EnCinematico(bool /*detenido*/) {}  // the boss pauses around cinematics
    virtual void Alive() {}                          // the boss resumes after the escape cinematic
    virtual void PierdePlayer() {}
    virtual void ReanudaPlayer() {}

  protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace umbravox
