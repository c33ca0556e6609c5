/*
 * Colours a tab's label and turns presses into click events. All highlight changes go through
 * Highlight, which keeps the `highlighted` flag and the colour together; OnPointerDown relies on
 * that flag. Start collects the tabs of the row for ForceSelectTab.
 */
#include "ui/MenuTab.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace umbravox {

void MenuTab::OnCreate() {
    myText = object().GetComponentInChildren<engine::Text>(true);
    if (!myText)
        engine::Log::Error(
            ":: Missing Image component, or Image or Text child component(s). Did you remove one or both of "
            "these from a menu tab?");
}

void MenuTab::OnStart() {
    allTabs.clear();
    if (engine::Object* parent = object().parent())
        for (const auto& child : parent->children())
            if (auto* tab = child->GetComponent<MenuTab>()) allTabs.emplace_back(tab);
}

void MenuTab::Highlight(bool on) {
    // The flag is set even without a label, so such a tab still answers presses.
    highlighted = on;
    if (engine::Text* text = myText.TryGet()) text->color = on ? highlightColor : regularColor;
}

void MenuTab::ForceSelectTab() {
    // The row includes this tab, so its own highlight has to follow the loop.
    for (const engine::Ref<MenuTab>& tab : allTabs)
        if (MenuTab* other = tab.TryGet()) other->Highlight(false);
    Highlight(true);
}

void MenuTab::ForceUnhighlight() {
    Highlight(false);
}

void MenuTab::OnPointerEnter(const engine::PointerEventData& event) {
    Selectable::OnPointerEnter(event);
    // Hovering changes this tab alone; only ForceSelectTab, which OnSelect also uses, clears the
    // rest of the row.
    Highlight(true);
}

void MenuTab::OnPointerExit(const engine::PointerEventData& event) {
    Selectable::OnPointerExit(event);
    Highlight(false);
}

void MenuTab::OnPointerDown(const engine::PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (highlighted) OnClickEvent.Invoke();
}

void MenuTab::OnSelect(const engine::BaseEventData& event) {
    Selectable::OnSelect(event);
    ForceSelectTab();
}

void MenuTab::OnDeselect(const engine::BaseEventData& event) {
    Selectable::OnDeselect(event);
    Highlight(false);
}

}  // namespace umbravox
