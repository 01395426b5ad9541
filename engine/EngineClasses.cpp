// The engine's component classes that content files may name.

#include "engine/Button.h"
#include "engine/ClassRegistry.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& registry) {
  for (const ClassInfo* cls : {&Text::StaticClass(), &Image::StaticClass(), &Button::StaticClass(),
                               &Toggle::StaticClass(), &Slider::StaticClass(), &TextInput::StaticClass()}) {
    registry.Add(*cls);
  }
}

}  // namespace engine
