#pragma once
// A cabinet with two handles: opens and closes through its animation and relabels the handles.
//
// - Finds at creation the handles "LeftDoor/manivelaIzda" and "RightDoor/manivelaDcha" and its animator.
// - The animation reports the reached state with setCabinetOpen()/setCabinetClosed().

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace umbravox {

class MuebleActivar : public engine::Component {
  public:
    bool cabinetOpen = false;
    engine::Ref<engine::Object> puertaIzquirda;  // left handle
    engine::Ref<engine::Object> puertaDerecha;   // right handle
    engine::Ref<engine::Animator> miAnim;        // the cabinet's animator
    std::string cerrar = "close";                // label keys
    std::string abrir = "open";

    void OnCreate() override;
    void openCabinet();
    void closeCabinet();
    void setCabinetOpen() { cabinetOpen = true; }
    void setCabinetClosed() { cabinetOpen = false; }
    [[nodiscard]] bool isCabinetOpen() const { return cabinetOpen; }

  private:
    void SetHandleLabels(const std::string& key);
};

}  // namespace umbravox
