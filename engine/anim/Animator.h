#pragma once
// An animation controller driven by named triggers and states.

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// Takes named triggers and state changes. There are no real clips: every trigger or Play starts a
/// clip of `clipLength` seconds, and onAnimationEnd is raised when it has run its course in scaled
/// game time at `speed`. Starting another clip replaces the pending one; losing activity cancels it.
/// A `playOnEnable` state plays each time the animator becomes active (a cut scene that runs as
/// soon as its level is shown).
class Animator : public Component {
  ENGINE_CLASS(Animator)

  float speed = 1.0f;         // playback rate; 0 holds the clip
  float clipLength = 1.0f;    // seconds of every clip at speed 1
  std::string playOnEnable;   // a state played on every enable; empty for none
  BoundEvent onAnimationEnd;  // raised without payload

  /// Sets trigger `name`: records it, holds it until reset or the end of the clip it starts, and
  /// starts that clip when active.
  void SetTrigger(std::string name);
  /// Clears trigger `name` if it is held; the record of triggers keeps it.
  void ResetTrigger(std::string name);
  /// Switches to state `state` and starts its clip when active.
  void Play(std::string state);

  /// Every trigger set, oldest first.
  const std::vector<std::string>& TriggersSet() const { return triggersSet_; }
  /// True when trigger `name` was ever set.
  bool WasTriggered(std::string_view name) const;
  /// True while trigger `name` is held.
  bool IsTriggerHeld(std::string_view name) const;
  /// The state last given to Play; empty before.
  const std::string& State() const { return state_; }
  /// True while a clip runs towards onAnimationEnd.
  bool IsPlaying() const { return playing_; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void StartClip(std::string trigger);

  std::vector<std::string> triggersSet_;
  std::vector<std::string> held_;
  std::string state_;
  std::string clipTrigger_;  // the trigger that started the running clip; empty for Play
  bool playing_ = false;
  double progress_ = 0.0;  // clip seconds played
  double lastTime_ = 0.0;  // game clock when progress_ was last brought up to date
};

}  // namespace engine
