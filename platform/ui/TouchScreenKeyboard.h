#pragma once
// The platform's on-screen text keyboard, as a service of one World. Headless, the user is a test or a
// script: it types, confirms, cancels or takes the focus away.
//
// - Who calls it: game code opens it and polls visible() and status() each frame, then reads text();
//   tests and scripts drive it with Type, Backspace, Done, Cancel and LoseFocus.
// - Open shows it with a starting text and options (reopening while visible starts over). It then stays
//   visible with status Visible until Done, Cancel or LoseFocus closes it; the text typed so far is kept
//   in every case (a cancelled keyboard still reports what was typed).
// - Driving a closed keyboard logs a warning and does nothing. characterLimit (> 0) cuts typed text.
//   A line break typed into a single-line keyboard closes it as Done.
// - Listeners hear every change: opened, typed (status Visible) and closed, with the status and the text.
//   One that throws is logged as an error and the others still hear it.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/System.h"

namespace engine {

enum class KeyboardType { Default, Ascii, NumberPad, Url, Email, Phone };
enum class KeyboardStatus { None, Visible, Done, Canceled, LostFocus };

struct KeyboardOptions {
    KeyboardType type = KeyboardType::Default;  // = Default
    bool autocorrection = true;                 // = true
    bool multiline = false;                     // = false
    bool secure = false;                        // = false: the text is masked on screen
    bool alert = false;                         // = false
    std::string placeholder;                    // = ""
    int characterLimit = 0;                     // = 0, no limit
};

class TouchScreenKeyboard : public System {
  public:
    using Listener = std::function<void(KeyboardStatus, const std::string&)>;

    void Open(std::string text, KeyboardOptions options = {});
    [[nodiscard]] bool visible() const { return status_ == KeyboardStatus::Visible; }
    [[nodiscard]] KeyboardStatus status() const { return status_; }
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const KeyboardOptions& options() const { return options_; }
    [[nodiscard]] int openCount() const { return openCount_; }

    // The user, headless.
    void Type(std::string_view characters);
    void Backspace();
    void Done();
    void Cancel();
    void LoseFocus();

    int AddListener(Listener listener);
    void RemoveListener(int id);

  private:
    bool RequireOpen(const char* action) const;
    void Close(KeyboardStatus status);
    void Notify() const;

    KeyboardStatus status_ = KeyboardStatus::None;
    std::string text_;
    KeyboardOptions options_;
    int openCount_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;
    int lastListenerId_ = 0;
};

[[nodiscard]] const char* KeyboardStatusName(KeyboardStatus status);

}  // namespace engine
