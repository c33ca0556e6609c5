#pragma once
// A group of world item markers that joins ManagerHud's watch list.
//
// - AddButton (a level event): "circuit" plays, the camera shakes briefly, 0.25 s later the group joins.
// - With `soyGestorPuzz` (the level's puzzle manager's group) the watch list is emptied at its first frame
//   and the group joins 0.5 s later; with `addIfVisible` it joins once, the first time its object is seen
//   by a camera (also ActivaHudMesh).
// - A group joins as often as it is asked: its markers are then watched once per joining.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}

namespace umbravox {

class itemHud;

class AddItemHud : public engine::Component {
  public:
    bool podemosHint = false;                 // = false // the level may offer its hint
    std::vector<engine::Ref<itemHud>> items;  // the group's markers
    bool soyGestorPuzz = false;               // = false // the puzzle manager's group
    bool addIfVisible = false;                // = false // join when first seen
    bool activado = false;                    // = false // it joined through visibility

    void AddButton();
    void Clean(engine::Object* item);  // the object carrying the marker leaves the watch list
    void ActivaHudMesh();
    void CargaDelay();  // join the watch list now

  protected:
    void OnStart() override;
    void OnBecameVisible() override;
};

}  // namespace umbravox
