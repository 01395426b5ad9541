/*
 * Flickers a widget by sampling a sine wave of rising frequency. Enabling draws a random delay and
 * length, finds the widget and starts a routine, which waits, plays the optional sound and then
 * asks BlinkShows once a frame until the phase runs out. The routine reads the interval and the
 * widget from the fields, so they are set before it starts.
 */
#include "game/menus/Blink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The visibility switch of an image or a text; null for any other component.
bool* VisibilityOf(engine::Component* widget) {
  // A null widget fails both casts and ends at the null below.
  if (auto* image = dynamic_cast<engine::Image*>(widget)) return &image->visible;
  if (auto* text = dynamic_cast<engine::Text*>(widget)) return &text->visible;
  return nullptr;
}

}  // namespace

const engine::ClassInfo& Blink::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<Blink, engine::Component>("Blink")
                                            .Field("imageToToggle", &Blink::imageToToggle)
                                            .Field("interval", &Blink::interval)
                                            .Field("defaultState", &Blink::defaultState)
                                            .Field("BeforeStart", &Blink::BeforeStart)
                                            .Field("clip", &Blink::clip)
                                            .Operation("Flicker", &Blink::Flicker);
  return info;
}

bool BlinkShows(float t, double gameClock) {
  // Eases in: at t = 0.5 the cosine is about 0.71, so x is about 0.29 and the frequency about
  // 20.9. Beyond t = 1 the cosine turns negative and the clamp holds x at 1, which matters because
  // the interval can reach 1.2.
  const double x = std::clamp(1.0 - std::cos(t * std::numbers::pi / 2.0), 0.0, 1.0);
  const double frequency = 15.0 + 20.0 * x;
  return std::sin(frequency * gameClock) > 0.0;
}

void Blink::OnEnable() {
  engine::Random& random = GetEngine().GetRandom();
  BeforeStart = random.Range(0.0f, 0.5f);
  interval = random.Range(0.5f, 1.2f);
  imageToToggle = Object().GetComponent<engine::Image>();
  // The text is looked up only when there is no image, so an image wins on an object with both.
  if (imageToToggle == nullptr) imageToToggle = Object().GetComponent<engine::Text>();
  if (bool* visible = VisibilityOf(imageToToggle)) *visible = defaultState;
  StartRoutine(Flicker(BeforeStart));
}

engine::Routine Blink::Flicker(float startDelay) {
  co_await engine::WaitSeconds{startDelay};
  engine::Engine& engine = GetEngine();
  if (!clip.empty()) engine.GetAudio().PlayAt(clip, engine::Vector3{});
  bool* visible = VisibilityOf(imageToToggle);
  if (visible == nullptr) co_return;
  *visible = !*visible;
  const engine::Time& time = engine.GetTime();
  // The widget is on this object, so it lives as long as the routine.
  for (float t = 0.0f; t < interval; t += time.DeltaTime() * 0.5f) {
    *visible = BlinkShows(t, time.GameTime());
    // One pass a frame, with t gaining half of each delta: an interval of 0.8 lasts about 1.6
    // seconds.
    co_await engine::NextFrame{};
  }
  *visible = true;
}

}  // namespace game
