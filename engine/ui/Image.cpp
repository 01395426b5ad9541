#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ClassBuilder.h"

namespace engine {

const ClassInfo& Image::StaticClass() {
  static const ClassInfo info = ClassBuilder<Image, Component>("Image")
                                    .Field("sprite", &Image::sprite)
                                    .Field("visible", &Image::visible)
                                    .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  return info;
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
