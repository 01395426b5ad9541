#include "engine/ui/Text.h"

#include "engine/reflect/ClassBuilder.h"

namespace engine {

const ClassInfo& Text::StaticClass() {
  static const ClassInfo info = ClassBuilder<Text, Component>("Text")
                                    .Field("text", &Text::text)
                                    .Field("fontSize", &Text::fontSize)
                                    .Field("font", &Text::font)
                                    .Field("visible", &Text::visible);
  return info;
}

}  // namespace engine
