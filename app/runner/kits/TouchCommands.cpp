/*
 * Adds the script commands that tap, hold and release the virtual touch buttons. Each Prepare
 * function checks the argument count and resolves the button while parsing, and the action it
 * returns looks up the engine's TouchControls when it runs. Press and Hold answer with a bool, and
 * false becomes a script error through Refused.
 */
#include "app/runner/kits/TouchCommands.h"

#include <string>

#include "app/runner/CommandTable.h"
#include "app/runner/ScriptArgs.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/ScriptText.h"
#include "kit/touch/TouchControls.h"

namespace app {

namespace {

using Action = ScriptCommand::Action;

// The button is argument 0 in all three commands. A quoted name is refused even if it is spelled
// right, and the message lists the valid names.
kit::TouchButton Button(const ScriptArgs& args) {
  const std::optional<kit::TouchButton> button = kit::TouchButtonFromName(args.Text(0));
  if (!button || args[0].quoted) {
    args.Fail("unknown button " + ScriptText::Word(args.Text(0)) + "; the buttons are " +
              kit::TouchButtonNames());
  }
  return *button;
}

// A button every view of which is hidden is out of the player's reach, and so out of the script's.
[[noreturn]] void Refused(kit::TouchButton button) {
  throw ScriptError(ScriptError::Kind::Failed, "expected the " + std::string(kit::TouchButtonName(button)) +
                                                   " button shown, got hidden");
}

Action PreparePress(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  const kit::TouchButton button = Button(args);
  return [&runner, button] {
    if (!kit::TouchControls::Of(runner.GetEngine()).Press(button)) Refused(button);
  };
}

Action PrepareHold(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(2, 2);
  const kit::TouchButton button = Button(args);
  const float seconds = args.Float(1);
  // Checked while parsing, so a bad time fails before any button goes down. Zero is accepted.
  if (seconds < 0.0f) args.Fail("the time cannot be negative");
  return [&runner, button, seconds] {
    if (!kit::TouchControls::Of(runner.GetEngine()).Hold(button, seconds)) Refused(button);
  };
}

Action PrepareRelease(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  const kit::TouchButton button = Button(args);
  // Unlike press and hold, this has no path to Refused, so a hidden button raises no error here.
  return [&runner, button] { kit::TouchControls::Of(runner.GetEngine()).Release(button); };
}

}  // namespace

void AddTouchCommands(CommandTable& table) {
  // The help takes the names from the kit, so it follows when buttons are added or renamed there.
  const std::string names(kit::TouchButtonNames());
  table.Add("press",
            {"press BUTTON (a tap, down for one frame; BUTTON is " + names + ")", false, PreparePress});
  table.Add("hold", {"hold BUTTON SECONDS (down from the next frame; frames run on)", false, PrepareHold});
  table.Add("release", {"release BUTTON", false, PrepareRelease});
}

}  // namespace app
