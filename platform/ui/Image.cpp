/*
 * Keeps an image's fill amount within [0, 1], both when set from code and when loaded from data.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

namespace engine {

namespace {
constexpr const char* kImageTypeNames[] = {"Simple", "Sliced", "Tiled", "Filled"};
}  // namespace

template <>
struct FieldTraits<ImageType> : EnumFieldTraits<ImageType, kImageTypeNames> {};

void Image::SetFillAmount(float amount) {
    // NaN has to be caught first: it fails both of std::clamp's comparisons and would pass
    // through.
    if (std::isnan(amount)) {
        Log::Warning("Image on '" + object().name() + "': fill amount is not a number; unchanged");
        return;
    }
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::OnCreate() {
    // There is no earlier good value to keep here, so NaN becomes 1, while 1.7 becomes 1 and -0.2
    // becomes 0.
    fillAmount_ = std::isnan(fillAmount_) ? 1.f : std::clamp(fillAmount_, 0.f, 1.f);
}

void Image::DeclareType() {
    DeclareComponent<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillAmount", &Image::fillAmount_)
        .Op("SetFillAmount", &Image::SetFillAmount)
        .Op("SetSprite", &Image::SetSprite);
}

}  // namespace engine
