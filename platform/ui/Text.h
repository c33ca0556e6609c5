#pragma once
// A label: text with rich-text markup (see RichText.h), a colour and a font size.
//
// - PlainText is what a reader sees: the markup stripped when richText is on, the text as is otherwise.
//   Transcripts and tests read it.

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;                              // = ""
    int fontSize = 14;                             // = 14 canvas units
    std::string font;                              // = "" (the default font)
    bool richText = true;                          // = true
    TextAnchor alignment = TextAnchor::UpperLeft;  // = UpperLeft

    [[nodiscard]] std::string PlainText() const;
    void SetText(std::string value) { text = std::move(value); }

    static void DeclareType();
};

}  // namespace engine
