#pragma once
// A picture widget: a sprite by name, tinted by its colour, optionally filled part way (cool-down rings,
// progress bars).
//
// - fillAmount is kept in [0, 1]; values from data are clamped when the image is created.
// - Headless the sprite is only a name.

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
  public:
    std::string sprite;                  // = "" (none)
    ImageType type = ImageType::Simple;  // = Simple
    bool preserveAspect = false;         // = false

    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]; not a number: warning, unchanged
    void SetSprite(std::string name) { sprite = std::move(name); }

    void OnCreate() override;

    static void DeclareType();

  private:
    float fillAmount_ = 1.f;  // = 1, [0, 1]
};

}  // namespace engine
