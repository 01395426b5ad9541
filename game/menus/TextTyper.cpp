/*
 * Types a string into a text widget letter by letter. StartTexting stores the target and clears
 * the widget, a delayed call to Method starts the TypeText routine, and OnUpdate compares widget
 * and target to decide when to disable the component. `myText` is shared by all of these steps, so
 * replacing it changes what counts as finished.
 */
#include "game/menus/TextTyper.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "game/menus/Letters.h"

namespace game {

const engine::ClassInfo& TextTyper::StaticClass() {
  // The cast picks the one-argument StartTexting, because the overloaded name alone would be
  // ambiguous.
  static const engine::ClassInfo info =
      engine::ClassBuilder<TextTyper, engine::Component>("TextTyper")
          .Field("textt", &TextTyper::textt)
          .Field("letterPause", &TextTyper::letterPause)
          .Field("audioSource", &TextTyper::audioSource)
          .Field("typingSound", &TextTyper::typingSound)
          .Field("myText", &TextTyper::myText)
          .Operation("StartTexting", static_cast<void (TextTyper::*)(std::string)>(&TextTyper::StartTexting))
          .Operation("Stop", &TextTyper::Stop)
          .Operation(Calls::Method, &TextTyper::Method)
          .Operation("TypeText", &TextTyper::TypeText)
          .Operation("disable", &TextTyper::disable);
  return info;
}

void TextTyper::StartTexting(std::string s) {
  myText = std::move(s);
  if (textt != nullptr) textt->text.clear();
  ScheduleCall(Calls::Method, 0.5f);
}

void TextTyper::StartTexting(std::string s, float startDelay) {
  // Without this, a routine still typing would append its remaining letters to the cleared widget.
  StopAllRoutines();
  if (textt != nullptr) textt->text.clear();
  myText = std::move(s);
  ScheduleCall(Calls::Method, startDelay);
}

void TextTyper::Stop() { StopAllRoutines(); }

void TextTyper::Method() { StartRoutine(TypeText()); }

engine::Routine TextTyper::TypeText() {
  // The letters are taken now: a new text given meanwhile starts its own routine.
  const std::vector<std::string> letters = SplitLetters(myText);
  for (const std::string& letter : letters) {
    if (textt != nullptr) textt->text += letter;
    if (audioSource != nullptr) audioSource->PlayOneShot(typingSound);
    // The first letter comes without a pause: at 0.2 seconds, five letters span 0.8 seconds, plus
    // a last wait.
    co_await engine::WaitSeconds{letterPause};
  }
}

engine::Routine TextTyper::disable() {
  co_await engine::WaitSeconds{1.0f};
  SetEnabled(false);
}

void TextTyper::OnUpdate() {
  if (textt != nullptr && textt->text == myText) StartRoutine(disable());
}

}  // namespace game
