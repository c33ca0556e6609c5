#pragma once
// Recording stand-ins for the collaborators the session core calls but later work builds: the AI director,
// the patrol schedule, the ad service and coordinator, the boss and the flashlight. Every call is written to
// one journal, in order, as "<who> <what>[ <argument>]".

#include <string>
#include <vector>

#include "ai/GestorIA.h"
#include "ai/GestorPatrulla.h"
#include "platform/core/Component.h"
#include "player/FlashLight.h"
#include "services/AdsGestion.h"
#include "services/InstanceADS.h"

namespace umbravox::testing {

std::vector<std::string>& Journal();
// Journal entries that start with `prefix`.
[[nodiscard]] std::vector<std::string> JournalOf(const std::string& prefix);
[[nodiscard]] int JournalCount(const std::string& entry);

// Writes its label to the journal when it is created ("created <label>").
class CreationProbe : public engine::Component {
  public:
    std::string label;

  protected:
    void OnCreate() override;
};

class RecordingDirector : public GestorIA {
  public:
    void StartParty() override;
    void HideBoss(bool estado) override;
    void ChangeChase(bool escondido) override;
    void CyborgCiego(bool ciego) override;
    void EnCinematico(bool detenido) override;
    void Alive() override;
};

class RecordingPatrol : public GestorPatrulla {
  public:
    void MyStart() override;
};

class RecordingAdsGestion : public AdsGestion {
  public:
    void ShowPorDead() override;
    void QuitoControl() override;
    void UpdateItems() override;
};

// Records the requests and never asks the age, so the platform's ad service stays untouched.
class RecordingAds : public InstanceADS {
  public:
    void PideVideoInter(int mode) override;
    void PideVideoRew(int modoReward) override;
    void PreguntaEdad() override {}
};

class FakeFlashLight : public FlashLight {
  public:
    void ApagaFlash() override;
};

// Declares the stand-ins (once per process) under their own names ("RecordingFlashLight" for the flashlight).
void DeclareDoubles();

}  // namespace umbravox::testing
