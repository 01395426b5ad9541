#pragma once
// Typewriter text: a string typed into a text widget letter by letter, with a sound per letter.

#include <string>
#include <string_view>

#include "engine/reflect/OperationName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

/// Types `myText` into `textt`, one letter every `letterPause` scaled seconds. Once the widget shows
/// the whole text, the typer disables itself a second later; typing still works afterwards, only the
/// per-frame check stops.
class TextTyper : public engine::Component {
  ENGINE_CLASS(TextTyper)

  engine::Text* textt = nullptr;              // the widget typed into
  float letterPause = 0.2f;                   // seconds between letters
  engine::AudioSource* audioSource = nullptr;  // plays the typing sound
  std::string typingSound;                    // clip played once per letter
  std::string myText;                         // the target text of the current typing

  /// The operations this class runs as delayed calls, under their names in its reflection table.
  struct Calls {
    static constexpr engine::OperationName Method{"Method"};
  };

  /// Clears the widget and types `s` half a second from now; a typing under way goes on.
  void StartTexting(std::string s);
  /// Stops this typer's routines, clears the widget and types `s` after `startDelay` seconds.
  void StartTexting(std::string s, float startDelay);
  /// Stops this typer's routines; a start still pending from StartTexting is not cancelled.
  void Stop();
  /// Starts the typing routine.
  void Method();
  /// Appends the letters of `myText` (as it is when the routine starts) one by one.
  engine::Routine TypeText();
  /// Disables this typer one second from now.
  engine::Routine disable();

 protected:
  void OnUpdate() override;
};

}  // namespace game
