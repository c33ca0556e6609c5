#pragma once
// A readable journal. It stays STATIC; scene events open and close it.
//
// - activateJournal() disables the object's collider while it is read; deactivateJournal() marks it read,
//   swaps in the post-read label (when set) and enables the collider again.
// - It never allows interaction while the player holds something.

#include <string>
#include <vector>

#include "interaction/BaseInteraccion.h"

namespace umbravox {

class OrvteractableJournalScript : public BaseInteraccion {
  public:
    std::string postReadInteractionString;  // = "": label after reading, kept when empty
    std::vector<std::string> journalPages;  // sprite names of the pages (scene data)
    bool hasBeenRead = false;

    [[nodiscard]] bool interactionsAllowedWhenHoldingObject() override { return false; }
    void activateJournal();
    void deactivateJournal();
};

}  // namespace umbravox
