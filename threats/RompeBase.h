#pragma once
// A base that bursts into pieces: its loose pieces become physical and fly apart from its centre, its
// resting effects stop, and the pieces vanish 15 s later.
//
// - A scene component; scene events call Rompiendo. The pieces are `m_Rigidbody`, kinematic until then.
// - A burst is final: a second Rompiendo pushes the pieces again but shows nothing back.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace umbravox {

class RompeBase : public engine::Component {
  public:
    static constexpr float kRadius = 3.f;        // m of the blast
    static constexpr float kUpwards = 3.f;       // m the blast's centre is lowered for the direction
    static constexpr float kVanishDelay = 15.f;  // s from the burst to the pieces' vanishing

    std::vector<engine::Ref<engine::Rigidbody>> m_Rigidbody;     // scene // the pieces
    float power = 50.f;                                          // = 50 // the blast's force
    std::vector<engine::Ref<engine::ParticleSystem>> partisOff;  // scene // effects stopped and cleared
    std::vector<engine::Ref<engine::Object>> piezasOff;          // scene // objects hidden
    bool Have3dSound = false;                                    // scene // it has an ambient sound
    engine::Ref<engine::Object> ambientSound;                    // scene // switched off

    void Rompiendo();   // the burst
    void HidePieces();  // timed: the pieces vanish
};

}  // namespace umbravox
