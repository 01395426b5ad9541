/*
 * Builds the reflection table of Text on the first StaticClass call and reuses it afterwards, with
 * Component's table as its base.
 */
#include "engine/Text.h"

#include "engine/ClassBuilder.h"

namespace engine {

const ClassInfo& Text::StaticClass() {
  static const ClassInfo info = ClassBuilder<Text>("Text", &Component::StaticClass())
                                    .Field("text", &Text::text)
                                    .Field("fontSize", &Text::fontSize)
                                    .Field("font", &Text::font);
  return info;
}

}  // namespace engine
