/*
 * Defines the standard script commands as pairs of steps. A Prepare function checks the words of
 * its line and returns an action; whatever can be judged without the running game, such as
 * numbers, names of keys and classes, or templates, fails there. The action holds the parsed
 * values and looks up objects and components when it runs, because earlier lines may have created
 * or removed them. Actions that need time go through the runner's Frame and RunUntil, and failures
 * leave as ScriptError.
 */
#include "app/runner/StandardCommands.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "app/runner/kits/KitCommands.h"
#include "app/runner/CommandTable.h"
#include "app/runner/ScriptArgs.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/ScriptTarget.h"
#include "app/runner/ScriptText.h"
#include "app/runner/ValueText.h"
#include "app/runner/WidgetState.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/device/InputAxes.h"
#include "app/start/ProfileListing.h"
#include "engine/content/TemplateObject.h"
#include "engine/device/Key.h"
#include "engine/device/LocalTime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WidgetKind.h"

namespace app {

namespace {

using Action = ScriptCommand::Action;
using Kind = ScriptError::Kind;

// `until` and `load` give up after this many unscaled seconds unless told otherwise.
constexpr double kDefaultLimitSeconds = 60.0;

// A value for a field or an operation argument of `kind`, read from a script word before the run.
engine::Value ParseScalar(const ScriptArgs& args, std::size_t i, engine::ValueKind kind) {
  // The kind of the field or argument decides how the word is read, so the same word 5 becomes an
  // int for one field and a float or a text for another.
  switch (kind) {
    case engine::ValueKind::Bool:
      return args.Choice(i, {"true", "false"}) == "true";
    case engine::ValueKind::Int:
      return args.Int(i);
    case engine::ValueKind::Float:
      return args.Float(i);
    case engine::ValueKind::String:
      return args.Text(i);
    default:
      break;
  }
  // Kinds without a written form, such as an object, end here. Nothing is returned after this
  // call, so the function relies on Fail not returning.
  args.Fail("a " + std::string(engine::KindName(kind)) + " cannot be written in a script");
}

// Reads CONDITION from the first argument on; `rest` receives the index of the first word after it.
Condition ParseConditionArgs(ScriptRunner& runner, const ScriptArgs& args, std::size_t& rest) {
  // The parser moves `rest` past the words it used; callers compare it with args.Count() to find
  // words left over.
  const std::vector<ScriptLine::Word> words = args.Words();
  rest = 0;
  return runner.ParseCondition(words, rest);
}

// --- Frames

// A line that runs frames must be able to end within this much game time.
constexpr double kLongestWaitSeconds = 24.0 * 60.0 * 60.0;

// Fails when `seconds` of frames could not end within a day of game time.
void RequireWithinADay(const ScriptArgs& args, double seconds, const std::string& what) {
  // Exactly 86400 s still passes. At 60 frames a second, 6000000 frames would be 100000 s and are
  // refused.
  if (seconds > kLongestWaitSeconds) {
    args.Fail(what + " would take " + ScriptText::FormatFloat(static_cast<float>(seconds)) +
              " s of game time; a line waits at most a day (" +
              std::to_string(static_cast<int>(kLongestWaitSeconds)) + " s)");
  }
}

Action PrepareFrames(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  const std::int32_t count = args.Int(0);
  if (count < 0) args.Fail("the number of frames cannot be negative");
  // The product is computed in double, so a large count cannot overflow an int before it is
  // checked.
  RequireWithinADay(args, count * runner.FrameSeconds(), std::to_string(count) + " frames");
  return [&runner, count] {
    // Frame returns false once the game has asked to quit; the loop then ends early and the line
    // still succeeds. `frames 0` runs no frame, yet it launches the game like any line marked as
    // running frames.
    for (std::int32_t i = 0; i < count && runner.Frame(); ++i) {
    }
  };
}

Action PrepareWait(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  const float seconds = args.Float(0);
  if (seconds < 0.0f) args.Fail("the time cannot be negative");
  RequireWithinADay(args, seconds, "the wait");
  // The condition never holds, so the time limit or a quit ends the wait. The result is ignored,
  // so a quit during a wait is not a failure.
  return [&runner, seconds] { runner.RunUntil([] { return false; }, seconds); };
}

// Waits for a condition with a time limit. The condition is parsed first because its length is not
// known beforehand; what follows it may be one number, the limit.
Action PrepareUntil(ScriptRunner& runner, const ScriptArgs& args) {
  std::size_t rest = 0;
  Condition condition = ParseConditionArgs(runner, args, rest);
  double seconds = kDefaultLimitSeconds;
  // Exactly one word left over is the limit; with two or more the first of them is named as
  // unexpected.
  if (rest + 1 == args.Count()) {
    seconds = args.Float(rest);
    if (seconds <= 0.0) args.Fail("the time limit must be positive");
    RequireWithinADay(args, seconds, "the time limit");
  } else if (rest < args.Count()) {
    args.Fail("unexpected " + ScriptText::Mention(args.Text(rest)));
  }
  // The condition is moved into the action, which must own it because it is checked long after
  // this function has returned.
  return [&runner, condition = std::move(condition), seconds] {
    Condition::Result last;
    std::optional<ScriptError> missing;
    const bool held = runner.RunUntil(
        [&] {
          // What is missing now may appear in a later frame (a scene still loading).
          try {
            last = condition.check();
            // Cleared after each check that gets through, so the final message describes the last
            // check and not an object that was missing earlier.
            missing.reset();
          } catch (const ScriptError& e) {
            // Any other kind of error will not go away by waiting, so it ends the run at once.
            if (e.GetKind() != Kind::Missing) throw;
            missing = e;
            last = {};
          }
          return last.holds;
        },
        seconds);
    if (held) return;
    // After the game quits no frame runs, so a wait can only fail; say why.
    const std::string quit = runner.GetEngine().QuitRequested() ? " (the game has quit)" : "";
    // Always thrown as Failed, even when the last check ended in Missing; that error's text then
    // becomes the "got" part, as in "within 60 s, got no object at Door".
    throw ScriptError(Kind::Failed, "expected " + condition.text + " within " +
                                        ScriptText::FormatFloat(static_cast<float>(seconds)) + " s, got " +
                                        (missing ? missing->what() : last.got) + quit);
  };
}

// Asks for a scene and runs frames until it is the active one. An unknown name is refused while
// preparing, before any line has acted.
Action PrepareLoad(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  const std::string name = args.Text(0);
  if (runner.GetEngine().Scenes().IndexOf(name) < 0)
    throw ScriptError(Kind::Malformed, "unknown scene " + ScriptText::Mention(name));
  return [&runner, name] {
    engine::Engine& engine = runner.GetEngine();
    engine::SceneManager& scenes = engine.Scenes();
    // Both counts are taken before Load, so a failure counted during that very call is noticed as
    // well.
    const std::uint64_t failuresBefore = scenes.FailureCount();
    const std::uint64_t askedAt = engine.GetTime().FrameCount();
    scenes.Load(name);
    const bool loaded = runner.RunUntil(
        [&] {
          // A scene that fails to build never arrives.
          if (scenes.FailureCount() != failuresBefore) throw ScriptError(Kind::Content, scenes.LastFailure());
          // The switch happens at the end of a frame, so at least one must run, even for a reload.
          return engine.GetTime().FrameCount() > askedAt && scenes.Active().Name() == name;
        },
        kDefaultLimitSeconds);
    // Reached when the limit runs out or the game quits before the scene is there.
    if (!loaded) {
      const std::string active = scenes.Active().Name();
      throw ScriptError(Kind::Failed,
                        "expected scene " + name + " to load, got " + (active.empty() ? "no scene" : active));
    }
  };
}

// --- Input

// The widget at `path` that takes `gesture`, as the player can reach it: a hidden, disabled or locked
// widget cannot be used by the player, so a scenario must not use it either.
engine::Component& RequireReachable(ScriptRunner& runner, const std::string& path, engine::Gesture gesture,
                                    const char* verb) {
  // RequireObject throws when nothing is at the path, so a null here means that the object exists
  // but has no widget for this gesture.
  engine::Component* widget =
      engine::WidgetKind::Taking(ScriptTarget::RequireObject(runner.GetEngine(), path), gesture);
  if (widget == nullptr) {
    throw ScriptError(Kind::Missing, path + " has no " + engine::WidgetKind::NamesTaking(gesture) + " component");
  }
  // Builds the error without throwing it; the cases below throw. A disabled widget gives "expected
  // Menu enabled to tap it, got disabled".
  const auto expected = [&](const char* want, const char* got) {
    return ScriptError(Kind::Failed, "expected " + path + " " + want + " to " + verb + " it, got " + got);
  };
  switch (engine::WidgetKind::Of(*widget)->ReachOf(*widget)) {
    case engine::Reach::Reachable:
      return *widget;
    case engine::Reach::Inactive:
      throw expected("active", "inactive");
    case engine::Reach::Disabled:
      throw expected("enabled", "disabled");
    case engine::Reach::Hidden:
      throw expected("visible", "hidden");
    case engine::Reach::Locked:
      // Leaves the switch for the throw at the end, so each way through the function either
      // returns a widget or throws.
      break;
  }
  throw expected("interactable", "locked");
}

// Keeps the path alone: the widget may not exist while the script is prepared, and it has to be
// reachable at the moment of the tap. The other gestures below work the same way.
Action PrepareTap(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  return [&runner, path = args.Text(0)] {
    engine::Component& widget = RequireReachable(runner, path, engine::Gesture::Tap, "tap");
    // Calls the widget's handler directly and runs no frame; changes that need one show after a
    // later line that runs frames.
    engine::WidgetKind::Of(widget)->tap(widget);
  };
}

Action PrepareToggle(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(2, 2);
  // The line names the state wanted, not a flip, so the script does not depend on the state the
  // widget had before.
  const bool on = args.Choice(1, {"on", "off"}) == "on";
  return [&runner, path = args.Text(0), on] {
    engine::Component& widget = RequireReachable(runner, path, engine::Gesture::Toggle, "toggle");
    engine::WidgetKind::Of(widget)->toggle(widget, on);
  };
}

Action PrepareSlide(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(2, 2);
  // Read while preparing, so a bad number stops the script early. The slider's own range is not
  // checked here.
  const float value = args.Float(1);
  return [&runner, path = args.Text(0), value] {
    engine::Component& widget = RequireReachable(runner, path, engine::Gesture::Slide, "slide");
    engine::WidgetKind::Of(widget)->slide(widget, value);
  };
}

Action PrepareType(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(2, 2);
  return [&runner, path = args.Text(0), text = args.Text(1)] {
    engine::Component& widget = RequireReachable(runner, path, engine::Gesture::Type, "type into");
    engine::WidgetKind::Of(widget)->type(widget, text);
  };
}

Action PrepareKey(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  const std::optional<engine::Key> key = engine::KeyFromName(args.Text(0));
  // An unknown key stops the script before it runs, so the action can hold the key itself and
  // needs no check.
  if (!key) args.Fail("unknown key " + ScriptText::Mention(args.Text(0)));
  return [&runner, key = *key] { runner.GetEngine().GetDevice().PressKey(key); };
}

Action PrepareAxis(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(2, 2);
  const float value = args.Float(1);
  // Both ends are allowed: -1 and 1 pass, 1.5 does not.
  if (value < -1.0f || value > 1.0f) args.Fail("axes run from -1 to 1");
  const auto& names = engine::InputAxes::kNames;
  // Axis names are a fixed list, so a misspelt one is found now and answered with the names that
  // exist.
  if (std::find(names.begin(), names.end(), args.Text(0)) == names.end()) {
    std::string known;
    for (const std::string_view name : names) known += (known.empty() ? "" : ", ") + ScriptText::Word(name);
    args.Fail("unknown axis " + ScriptText::Mention(args.Text(0)) + "; axes are " + known);
  }
  return [&runner, name = args.Text(0), value] { runner.GetEngine().Axes().Set(name, value); };
}

// --- Chance and time, as a recorded run had them

Action PrepareSeed(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  // A seed may use all 64 bits, more than the 32-bit reader for other whole numbers can hold.
  const std::optional<std::uint64_t> seed = ScriptText::ParseUnsigned(args.Text(0));
  if (!seed) args.Fail("a seed is a whole number from 0 to 18446744073709551615");
  return [&runner, seed = *seed] { runner.GetEngine().GetRandom().Seed(seed); };
}

Action PrepareClock(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  const std::optional<std::uint64_t> ticks = ScriptText::ParseUnsigned(args.Text(0));
  // Compared as unsigned numbers before the cast to a signed count, so a huge value cannot turn
  // negative and slip through.
  if (!ticks || *ticks > static_cast<std::uint64_t>(engine::kMaxTicks))
    args.Fail("the clock is a count of ticks from 0 to " + std::to_string(engine::kMaxTicks));
  // Starting the clock runs no frame. Placed before the first line that does, it already holds
  // while the start-up scene opens.
  return [&runner, ticks = static_cast<std::int64_t>(*ticks)] { runner.StartClock(ticks); };
}

// --- Fields and operations

Action PrepareCall(ScriptRunner& runner, const ScriptArgs& args) {
  // One or two words are allowed at first; once the operation is known, its argument kind settles
  // which of the two is right.
  args.RequireCount(1, 2);
  const ScriptTarget target = ScriptTarget::Parse(args.Text(0), runner.Classes());
  const engine::OperationInfo& op = target.Operation();
  if (op.argument == engine::ValueKind::None) {
    args.RequireCount(1, 1);
  } else if (args.Count() < 2) {
    // Picks the article by the first letter of the kind's name: a vowel gives "takes an", anything
    // else "takes a".
    const std::string kind(engine::KindName(op.argument));
    args.Fail(op.name + (kind.find_first_of("aeiou") == 0 ? " takes an " : " takes a ") + kind);
  }
  // An object argument is a path, looked up when the line runs; other arguments are checked now.
  const bool objectArgument = op.argument == engine::ValueKind::Object;
  // Left empty for an object argument, which the action fills in when it runs.
  const engine::Value argument = op.argument == engine::ValueKind::None || objectArgument
                                     ? engine::Value()
                                     : ParseScalar(args, 1, op.argument);
  const ScriptLine::Word path = objectArgument ? args[1] : ScriptLine::Word{};
  // The target is copied but `op` is held by reference, so the class description it belongs to
  // must stay alive until the line has run.
  return [&runner, target, &op, argument, objectArgument, path] {
    engine::Value actual = argument;
    if (objectArgument) {
      // A bare null passes no object, while a quoted "null" is the path of an object with that
      // name.
      const bool none = !path.quoted && path.text == "null";
      actual = none ? nullptr : &ScriptTarget::RequireObject(runner.GetEngine(), path.text);
    }
    // The argument's object has been looked up by now, so when both it and the target are missing,
    // the error names the argument.
    const engine::Value result = op.invoke(target.Resolve(runner.GetEngine()), actual);
    // An operation without a result prints nothing, not even an empty line.
    if (op.result != engine::ValueKind::None) runner.Out() << ValueText::Print(result) << '\n';
  };
}

Action PrepareSet(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(2, 2);
  const ScriptTarget target = ScriptTarget::Parse(args.Text(0), runner.Classes());
  const engine::FieldInfo& field = target.Field();
  // The field's kind decides how the word is read, so a value of the wrong kind, or a field whose
  // kind has no written form, fails before the run.
  const engine::Value value = ParseScalar(args, 1, field.kind);
  return [&runner, target, &field, value] { field.set(target.Resolve(runner.GetEngine()), value); };
}

Action PreparePrint(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 1);
  const ScriptTarget target = ScriptTarget::Parse(args.Text(0), runner.Classes());
  const engine::FieldInfo& field = target.Field();
  // The value is read when the line runs, so it shows the effect of the lines before it. Unlike
  // `set`, this does not limit the field's kind while preparing.
  return [&runner, target, &field] {
    runner.Out() << ValueText::Print(field.get(target.Resolve(runner.GetEngine()))) << '\n';
  };
}

Action PrepareSpawn(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(1, 3);
  // The template is looked up once, while preparing. The action keeps the pointer, so the content
  // must outlive the run.
  const engine::TemplateObject* made = runner.FindTemplate(args.Text(0));
  if (made == nullptr) args.Fail("unknown template " + ScriptText::Word(args.Text(0)));
  const std::string place = args.Count() >= 2 ? args.Text(1) : std::string();
  const std::string name = args.Count() == 3 ? args.Text(2) : std::string();
  return [&runner, made, place, name] {
    engine::Engine& engine = runner.GetEngine();
    engine::SceneObject* copy = nullptr;
    // An empty PATH counts as none, which allows a NAME without a place.
    if (place.empty()) {
      copy = &made->Instantiate(engine);
    } else {
      // Lends its position and rotation only; the copy is not attached to this object here.
      const engine::Transform& at = ScriptTarget::RequireObject(engine, place).transform;
      copy = &made->Instantiate(engine, at.position, at.rotation);
    }
    if (!name.empty()) copy->SetName(name);
  };
}

// --- Profile, checks and output

Action PreparePref(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(2, 3);
  const std::string key = args.Text(0);
  if (args.Count() == 2) {
    // Called for its check alone: with two words the second has to be "absent", so a forgotten
    // value as in `pref KEY int` is refused.
    args.Choice(1, {"absent"});
    return [&runner, key] { runner.GetEngine().Store().DeleteKey(key); };
  }
  const std::string type = args.Choice(1, {"int", "float", "text"});
  // The capture reads the number while preparing, so a malformed value fails before the store is
  // touched.
  if (type == "int") return [&runner, key, v = args.Int(2)] { runner.GetEngine().Store().SetInt(key, v); };
  if (type == "float")
    return [&runner, key, v = args.Float(2)] { runner.GetEngine().Store().SetFloat(key, v); };
  return [&runner, key, v = args.Text(2)] { runner.GetEngine().Store().SetString(key, v); };
}

Action PrepareExpect(ScriptRunner& runner, const ScriptArgs& args) {
  std::size_t rest = 0;
  Condition condition = ParseConditionArgs(runner, args, rest);
  // Unlike `until`, this takes no time limit, so any word after the condition is an error.
  if (rest < args.Count()) args.Fail("unexpected " + ScriptText::Mention(args.Text(rest)));
  // Checks once, in the state the earlier lines left, and runs no frame.
  return [condition = std::move(condition)] {
    Condition::Result result;
    try {
      result = condition.check();
    } catch (const ScriptError& e) {
      if (e.GetKind() != Kind::Missing) throw;
      // A missing object becomes the "got" part of the message, so the report still says what was
      // expected. Other errors pass through unchanged.
      result.got = e.what();
    }
    if (!result.holds) throw ScriptError(Kind::Failed, "expected " + condition.text + ", got " + result.got);
  };
}

// Writes one line for the object and then its children, each level two spaces further in, as in
// "Door [Lamp, Sensor (disabled)]". An inactive object is left out together with everything below
// it.
void DumpObject(std::ostream& out, const engine::SceneObject& object, int depth) {
  if (!object.ActiveInHierarchy()) return;
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += object.Name() + " [";
  std::string states;
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    const engine::Component& component = *object.Components()[i];
    if (i > 0) line += ", ";
    line += component.GetClass().Name();
    if (!component.Enabled()) line += " (disabled)";
    // Widget states are gathered apart from the class names, because they are printed after the
    // closing bracket.
    if (std::optional<std::string> state = WidgetState::Describe(component)) {
      states += (states.empty() ? " " : ", ") + *state;
    }
  }
  out << line << ']' << states << '\n';
  for (const auto& child : object.Children()) DumpObject(out, *child, depth + 1);
}

Action PrepareDump(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(0, 0);
  return [&runner] {
    engine::SceneManager& scenes = runner.GetEngine().Scenes();
    // The active scene comes first and the persistent objects second, the order in which paths are
    // looked up.
    for (const engine::Scene* scene : {&scenes.Active(), &scenes.Persistent()}) {
      for (const auto& root : scene->Roots()) DumpObject(runner.Out(), *root, 0);
    }
  };
}

Action PreparePrefs(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(0, 0);
  return [&runner] { ProfileListing::Print(runner.GetEngine().Store(), runner.Out()); };
}

Action PrepareLog(ScriptRunner& runner, const ScriptArgs& args) {
  args.RequireCount(0, 0);
  return [&runner] {
    // Taking the lines marks them as shown, so a second `log` prints what was written since the
    // first.
    for (const std::string& line : runner.TakeUnreadLog()) runner.Out() << line << '\n';
  };
}

}  // namespace

// Fills the table that each script line is prepared from; the usage text goes along to the line's
// arguments. Commands marked false never launch the game by themselves, so at the top of a script
// they act on the engine as it stands: `pref` can set up the profile before the start-up scene
// opens, while `tap` may find no object yet.
void AddStandardCommands(CommandTable& table) {
  // name, {usage, runs frames (the first such line launches the game), prepare}
  table.Add("frames", {"frames N", true, PrepareFrames});
  table.Add("wait", {"wait SECONDS", true, PrepareWait});
  table.Add("until", {"until CONDITION [SECONDS]", true, PrepareUntil});
  table.Add("load", {"load SCENE", true, PrepareLoad});
  table.Add("tap", {"tap PATH", false, PrepareTap});
  table.Add("toggle", {"toggle PATH on|off", false, PrepareToggle});
  table.Add("slide", {"slide PATH VALUE", false, PrepareSlide});
  table.Add("type", {"type PATH TEXT", false, PrepareType});
  table.Add("key", {"key NAME", false, PrepareKey});
  table.Add("axis", {"axis NAME VALUE", false, PrepareAxis});
  table.Add("seed", {"seed N (the random source's seed)", false, PrepareSeed});
  table.Add("clock", {"clock TICKS (the local clock from then on, moving with the frames)", false, PrepareClock});
  table.Add("call", {"call TARGET.OPERATION [ARGUMENT]", false, PrepareCall});
  table.Add("set", {"set TARGET.FIELD VALUE", false, PrepareSet});
  table.Add("print", {"print TARGET.FIELD", false, PreparePrint});
  table.Add("spawn", {"spawn TEMPLATE [PATH [NAME]] (a copy at PATH's place, its root named NAME)", false,
                      PrepareSpawn});
  table.Add("pref", {"pref KEY int|float|text VALUE, or pref KEY absent", false, PreparePref});
  table.Add("expect", {"expect CONDITION", false, PrepareExpect});
  table.Add("dump", {"dump", false, PrepareDump});
  table.Add("prefs", {"prefs", false, PreparePrefs});
  table.Add("log", {"log", false, PrepareLog});
  // Kit commands share this table, so a script uses them like the standard ones.
  AddKitCommands(table);
}

}  // namespace app
