/*
 * Simulates an on-screen keyboard as a small state machine. Open starts a session, Type and
 * Backspace edit its text, and Done, Cancel, LoseFocus or a line break end it through Close. Text
 * and status outlast the close, until the next Open replaces them. Each change ends in one Notify.
 */
#include "platform/ui/TouchScreenKeyboard.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace engine {

namespace {
// Cuts at a character boundary: never in the middle of a UTF-8 sequence.
void CutTo(std::string& text, int limit) {
    if (limit <= 0) return;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) do not count as characters. With limit 2, "héllo" is cut
        // at byte 3, where the third character starts, leaving "hé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) continue;
        if (count == static_cast<std::size_t>(limit)) {
            text.resize(i);
            return;
        }
        ++count;
    }
}
}  // namespace

const char* KeyboardStatusName(KeyboardStatus status) {
    switch (status) {
        case KeyboardStatus::None:
            return "None";
        case KeyboardStatus::Visible:
            return "Visible";
        case KeyboardStatus::Done:
            return "Done";
        case KeyboardStatus::Canceled:
            return "Canceled";
        case KeyboardStatus::LostFocus:
            return "LostFocus";
    }
    // Reached only by a value outside the named ones.
    return "?";
}

void TouchScreenKeyboard::Open(std::string text, KeyboardOptions options) {
    options_ = std::move(options);
    text_ = std::move(text);
    CutTo(text_, options_.characterLimit);
    status_ = KeyboardStatus::Visible;
    ++openCount_;
    Notify();
}

bool TouchScreenKeyboard::RequireOpen(const char* action) const {
    if (visible()) return true;
    Log::Warning(std::string("TouchScreenKeyboard: ") + action + " while the keyboard is not open; ignored");
    return false;
}

void TouchScreenKeyboard::Type(std::string_view characters) {
    if (!RequireOpen("Type")) return;
    if (!options_.multiline) {
        const std::size_t newline = characters.find('\n');
        if (newline != std::string_view::npos) {
            // Whatever follows the break is dropped: "ab\ncd" adds "ab". Listeners get the single
            // Done call, with no Visible one before it.
            text_ += characters.substr(0, newline);
            CutTo(text_, options_.characterLimit);
            Close(KeyboardStatus::Done);
            return;
        }
    }
    text_ += characters;
    CutTo(text_, options_.characterLimit);
    Notify();
}

void TouchScreenKeyboard::Backspace() {
    if (!RequireOpen("Backspace") || text_.empty()) return;
    std::size_t i = text_.size() - 1;
    // Steps back over continuation bytes to the character's first byte, so a two-byte "é" goes
    // whole.
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0u) == 0x80u)
        --i;
    text_.resize(i);
    Notify();
}

void TouchScreenKeyboard::Done() {
    if (RequireOpen("Done")) Close(KeyboardStatus::Done);
}

void TouchScreenKeyboard::Cancel() {
    if (RequireOpen("Cancel")) Close(KeyboardStatus::Canceled);
}

void TouchScreenKeyboard::LoseFocus() {
    if (RequireOpen("LoseFocus")) Close(KeyboardStatus::LostFocus);
}

void TouchScreenKeyboard::Close(KeyboardStatus status) {
    status_ = status;
    Notify();
}

int TouchScreenKeyboard::AddListener(Listener listener) {
    // Ids start at 1 and are not handed out again after a removal, so an old id cannot remove a
    // newer listener.
    listeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void TouchScreenKeyboard::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void TouchScreenKeyboard::Notify() const {
    // Iterates over a copy because a listener may add or remove listeners, which would invalidate
    // iterators into listeners_. One removed during the round is still called in it.
    const auto snapshot = listeners_;
    for (const auto& [id, fn] : snapshot) {
        try {
            fn(status_, text_);
        } catch (const std::exception& e) {
            // A listener's missing reference must not stop the others or the keyboard.
            Log::Error(std::string("TouchScreenKeyboard: a listener failed: ") + e.what());
        }
    }
}

}  // namespace engine
