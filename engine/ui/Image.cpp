/*
 * Binds the image's settings to reflection, keeps the fill within 0 to 1 and turns the fill word
 * into the painter's terms.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/WidgetStyle.h"

namespace engine {

const ClassInfo& Image::StaticClass() {
  // fillAmount goes through its getter and setter rather than the raw member, so a value written
  // by reflection is clamped too.
  static const ClassInfo info = ClassBuilder<Image, Component>("Image")
                                    .SpriteField("sprite", &Image::sprite)
                                    .Field("visible", &Image::visible)
                                    .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
                                    .Field("color", &Image::color)
                                    .Field("fillMethod", &Image::fillMethod);
  return info;
}

void Image::SetFillAmount(float amount) {
  // NaN is caught first because std::clamp would hand it back unchanged.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

SpriteFill Image::Fill() const {
  // An unknown word falls back to None, which shows the whole sprite whatever the amount.
  return {WidgetStyle::ParseFillMethod(fillMethod).value_or(SpriteFill::Method::None), fillAmount_};
}

void Image::CheckContent(std::vector<std::string>& problems) const {
  WidgetStyle::CheckColour(problems, "color", color);
  WidgetStyle::CheckWord(problems, "fillMethod", fillMethod, WidgetStyle::ParseFillMethod,
                         "none, horizontal or radial");
}

}  // namespace engine
