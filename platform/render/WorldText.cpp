/*
 * Declares the label's text, colour and character size as the fields that data can set.
 */
#include "platform/render/WorldText.h"

#include "platform/core/Reflect.h"

namespace engine {

void WorldText::DeclareType() {
    DeclareComponent<WorldText>("WorldText")
        .Field("text", &WorldText::text)
        .Field("color", &WorldText::color)
        .Field("characterSize", &WorldText::characterSize);
}

}  // namespace engine
