#pragma once
// The marker over the object a guide line leads to: it goes as soon as anything walks into it.
//
// - On the marker template named by `CollectableSpawner::Destino`; its trigger collider is on the template.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class CollectableSpawner;

class Collectable : public engine::Component {
  public:
    engine::Ref<CollectableSpawner> Spawner;  // set by the spawner that made it

    void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace umbravox
