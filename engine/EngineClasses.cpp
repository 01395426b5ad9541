// The engine's component classes that content files may name.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ground.h"
#include "engine/ui/Image.h"
#include "engine/anim/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/physics/TriggerVolume.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& registry) {
  for (const ClassInfo* cls :
       {&Text::StaticClass(), &Image::StaticClass(), &Button::StaticClass(), &Toggle::StaticClass(),
        &Slider::StaticClass(), &TextInput::StaticClass(), &AudioSource::StaticClass(),
        &Animator::StaticClass(), &Renderer::StaticClass(), &Collider::StaticClass(),
        &TriggerVolume::StaticClass(), &Ground::StaticClass()}) {
    registry.Add(*cls);
  }
}

}  // namespace engine
