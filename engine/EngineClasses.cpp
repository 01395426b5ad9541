// The engine's component classes that content files may name.

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/ClassRegistry.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"
#include "engine/TriggerVolume.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& registry) {
  for (const ClassInfo* cls :
       {&Text::StaticClass(), &Image::StaticClass(), &Button::StaticClass(), &Toggle::StaticClass(),
        &Slider::StaticClass(), &TextInput::StaticClass(), &AudioSource::StaticClass(),
        &Animator::StaticClass(), &Renderer::StaticClass(), &Collider::StaticClass(),
        &TriggerVolume::StaticClass()}) {
    registry.Add(*cls);
  }
}

}  // namespace engine
