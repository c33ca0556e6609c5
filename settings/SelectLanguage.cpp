/*
 * Switches the active language and stores it only once the localization table has accepted it, so
 * a refused choice leaves the saved one untouched.
 */
#include "settings/SelectLanguage.h"

#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "settings/PrefKeys.h"

namespace umbravox {

void selectLanguage::CambiaLng(const std::string& Cual) {
    auto* table = world().GetSystem<engine::Localization>();
    if (table == nullptr) {
        engine::Log::Warning("selectLanguage:: no localization table; '" + Cual + "' not chosen");
        return;
    }
    if (!table->SetLanguage(Cual)) return;  // the table warns about an unknown language
    // Stores the table's own code, because Cual may be a name.
    pref::Set(world(), pref::language, table->CurrentCode());
    pref::Save(world());
}

}  // namespace umbravox
