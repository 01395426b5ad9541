// The engine's component classes that content files may name.

#include "engine/anim/Animator.h"
#include "engine/physics/Ground.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectLayout.h"

namespace engine {

// Passes the listed component types to the registry as template arguments of one Add call, so no
// instance of a component is needed. A new class is registered here only once its header is
// included above and its type joins the list.
void RegisterEngineClasses(ClassRegistry& registry) {
  registry.Add<Text, Image, Button, Toggle, Slider, TextInput, AudioSource, Animator, Renderer, Collider,
               TriggerVolume, RectLayout, Ground, Camera, Light, Sky>();
}

}  // namespace engine
