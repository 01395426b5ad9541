/*
 * Drains a radial image a little on each update and raises a shared event when nothing is left.
 * Enabling refills and restarts it; stopping blocks the drain until the next enable.
 */
#include "game/level/LeveFailWaitRadial.h"

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

WaitRadial LeveFailWaitRadial::Radial;

const engine::ClassInfo& LeveFailWaitRadial::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<LeveFailWaitRadial, engine::Component>("LeveFailWaitRadial")
          .Field("stop", &LeveFailWaitRadial::stop)
          .Field("radial", &LeveFailWaitRadial::radial)
          .Operation("Stop", &LeveFailWaitRadial::Stop);
  return info;
}

void LeveFailWaitRadial::OnEnable() {
  stop = false;
  if (radial == nullptr) return;
  radial->Object().SetActive(true);
  radial->SetFillAmount(1.0f);
}

void LeveFailWaitRadial::Stop() {
  stop = true;
  if (radial == nullptr) return;
  radial->Object().SetActive(false);
  radial->SetFillAmount(1.0f);
}

void LeveFailWaitRadial::OnUpdate() {
  if (stop || radial == nullptr || radial->FillAmount() <= 0.0f) return;
  // A fifth of the frame time goes each update: at 0.02 seconds a frame that is 0.004, so about
  // 250 frames.
  radial->SetFillAmount(radial->FillAmount() - GetEngine().GetTime().DeltaTime() / 5.0f);
  // The guard above rejects an empty radial, so each fill raises this once.
  if (radial->FillAmount() <= 0.0f) Radial.Raise();
}

}  // namespace game
