/*
 * Derives a label's readable text and registers the label's fields for scene data. PlainText works
 * from the current text and richText on each call and leaves the stored markup untouched.
 */
#include "platform/ui/Text.h"

#include "platform/core/Reflect.h"
#include "platform/ui/RichText.h"

namespace engine {

namespace {
// Same order as TextAnchor: a name is tied to its value by position alone.
constexpr const char* kTextAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};
}  // namespace

template <>
struct FieldTraits<TextAnchor> : EnumFieldTraits<TextAnchor, kTextAnchorNames> {};

std::string Text::PlainText() const {
    return richText ? StripRichText(text) : text;
}

void Text::DeclareType() {
    DeclareComponent<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("font", &Text::font)
        .Field("richText", &Text::richText)
        .Field("alignment", &Text::alignment)
        .Op("SetText", &Text::SetText);
}

}  // namespace engine
