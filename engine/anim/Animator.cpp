/*
 * Plays clips as pure timing: SetTrigger and Play both go through StartClip, and OnUpdate adds
 * elapsed game time until the clip length is reached, then releases the trigger and raises the end
 * event. A single set of progress fields serves whichever clip is current, so clips never overlap.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"

namespace engine {

const ClassInfo& Animator::StaticClass() {
  static const ClassInfo info = ClassBuilder<Animator, Component>("Animator")
                                    .Field("speed", &Animator::speed)
                                    .Field("clipLength", &Animator::clipLength)
                                    .Field("playOnEnable", &Animator::playOnEnable)
                                    .Event("onAnimationEnd", &Animator::onAnimationEnd)
                                    .Operation("SetTrigger", &Animator::SetTrigger)
                                    .Operation("ResetTrigger", &Animator::ResetTrigger)
                                    .Operation("Play", &Animator::Play);
  return info;
}

void Animator::SetTrigger(std::string name) {
  triggersSet_.push_back(name);
  // The history above takes repeats, while held_ keeps a name once.
  if (!IsTriggerHeld(name)) held_.push_back(name);
  StartClip(std::move(name));
}

void Animator::ResetTrigger(std::string name) { std::erase(held_, name); }

void Animator::Play(std::string state) {
  state_ = std::move(state);
  StartClip({});
}

bool Animator::WasTriggered(std::string_view name) const {
  return std::find(triggersSet_.begin(), triggersSet_.end(), name) != triggersSet_.end();
}

bool Animator::IsTriggerHeld(std::string_view name) const {
  return std::find(held_.begin(), held_.end(), name) != held_.end();
}

void Animator::StartClip(std::string trigger) {
  // An inactive animator still keeps the new state or held trigger, but no clip runs that would
  // release the trigger.
  if (!IsActiveAndEnabled()) return;
  playing_ = true;
  // This overwrites the trigger of a clip being replaced, so that earlier trigger stays held until
  // it is reset or a later clip of its own ends.
  clipTrigger_ = std::move(trigger);
  progress_ = 0.0;
  // Counting from the game clock at the call, not from the next update, makes the end independent
  // of whether this component's update already ran in this frame.
  lastTime_ = GetEngine().GetTime().GameTime();
}

void Animator::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void Animator::OnUpdate() {
  if (!playing_) return;
  const double now = GetEngine().GetTime().GameTime();
  // At speed 2, a frame of 0.25 s adds 0.5 clip seconds; a negative speed counts as 0, so progress
  // never runs backwards.
  progress_ += (now - lastTime_) * static_cast<double>(std::max(speed, 0.0f));
  lastTime_ = now;
  if (!(progress_ >= static_cast<double>(clipLength))) return;  // a NaN length never ends
  // Cleared before the event is raised, so a listener that starts another clip does not have it
  // cancelled on return.
  playing_ = false;
  if (!clipTrigger_.empty()) std::erase(held_, std::exchange(clipTrigger_, {}));
  onAnimationEnd.Raise();
}

void Animator::OnDisable() {
  playing_ = false;
  clipTrigger_.clear();
}

}  // namespace engine
