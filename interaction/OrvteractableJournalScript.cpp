/*
 * Switches a journal between being read and being available by way of its collider, its read flag
 * and its label.
 */
#include "interaction/OrvteractableJournalScript.h"

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace umbravox {

void OrvteractableJournalScript::activateJournal() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void OrvteractableJournalScript::deactivateJournal() {
    // Closing is what marks the journal read, so the flag is still false during the first reading.
    hasBeenRead = true;
    if (!postReadInteractionString.empty()) interactionString = postReadInteractionString;
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

}  // namespace umbravox
