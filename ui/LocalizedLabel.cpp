/*
 * Keeps a label's text in step with the chosen language by comparing, on each update, the current
 * language with the one last used.
 */
#include "ui/LocalizedLabel.h"

#include "core/Widgets.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace umbravox {

namespace {
std::string CurrentLanguage(const engine::World& world) {
    const auto* table = world.GetSystem<engine::Localization>();
    return table != nullptr ? table->CurrentLanguage() : std::string();
}
}  // namespace

void LocalizedLabel::OnEnable() {
    Refresh();
}

void LocalizedLabel::OnUpdate() {
    if (CurrentLanguage(world()) != shownIn_) Refresh();
}

void LocalizedLabel::Refresh() {
    // Recorded before the label test, so an object without a text component logs once per refresh
    // instead of on every update.
    shownIn_ = CurrentLanguage(world());
    auto* text = GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::Log::Warning("LocalizedLabel '" + object().name() + "' has no label to fill");
        return;
    }
    text->SetText(widget::Localize(world(), key));
}

}  // namespace umbravox
