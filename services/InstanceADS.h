#pragma once
// The one advertising service of the whole run: interstitial and rewarded advertisements and the rewards
// they hand out by kind.
//
// - Registered at creation in `Instance`; survives scene loads.
// - Only the requests the session core makes are here; the service itself (age question, consent flags,
//   loading and showing through the platform's ad stand-in) comes with the advertising work. The requests are
//   virtual so tests can stand in for the service.

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class InstanceADS : public engine::Component {
  public:
    static inline engine::Ref<InstanceADS> Instance = InstanceSlot<InstanceADS>("InstanceADS::Instance");

    int tipoVideo = 0;  // reward kind (or interstitial mode) of the last request

    virtual void PideVideoInter(int mode) { tipoVideo = mode; }            // interstitial
    virtual void PideVideoRew(int modoReward) { tipoVideo = modoReward; }  // rewarded, by reward kind

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace umbravox
