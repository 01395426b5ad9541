/*
 * Turns the words of a script condition into a check that can be run against the live engine. Each
 * form is an entry in the condition table: a usage text, a matcher that looks at the first word or
 * two, and a parser that reads the words from `at`, moves `at` past them and returns a Condition
 * holding a closure. Script mistakes are thrown as Malformed while parsing, whereas the state of
 * the game is read when the closure runs. The closures copy what they need from the words but
 * refer to the runner, so the runner must outlive the conditions. Forms that take a free first
 * word are registered after those with a fixed keyword.
 */
#include "app/runner/StandardConditions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/ConditionTable.h"
#include "app/runner/Expectation.h"
#include "app/runner/LayoutCondition.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/ScriptTarget.h"
#include "app/runner/ScriptText.h"
#include "app/runner/ValueText.h"
#include "app/runner/WidgetState.h"
#include "app/runner/kits/FightConditions.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WidgetKind.h"

namespace app {

namespace {

using Words = ConditionTable::Words;
using Kind = ScriptError::Kind;

// Reads words[at] without a bounds test, so the caller must know the word exists. A quoted word
// never counts as a keyword, which lets a script quote an object path that happens to read `scene`
// or `count`.
bool IsKeyword(const Words& words, std::size_t at, std::string_view keyword) {
  return !words[at].quoted && words[at].text == keyword;
}

// Matches forms whose first word is free, such as a path, by the word after it. The first word is
// not examined, so it may be quoted. The size test comes first because a condition can be a single
// word, like `quit`.
bool SecondIs(const Words& words, std::size_t at, std::initializer_list<std::string_view> choices) {
  if (at + 1 >= words.size() || words[at + 1].quoted) return false;
  return std::find(choices.begin(), choices.end(), words[at + 1].text) != choices.end();
}

// Fails unless `count` words of the form `usage` are there from `at`.
void Need(const Words& words, std::size_t at, std::size_t count, const std::string& usage) {
  // The subtraction is unsigned, so `at` must not be beyond the end: it would wrap to a huge
  // number and the test would pass. With `at` equal to the size it gives 0, as for `count
  // vibrated` with no operator after it, and the error is thrown.
  if (words.size() - at < count) {
    throw ScriptError(
        Kind::Malformed,
        "incomplete condition " + ConditionTable::Spell(words, at, words.size()) + " (usage: " + usage + ")");
  }
}

// For values that have no order, such as scene names and stored values: <, <=, > and >= are errors
// here, and so is a quoted operator. Callers check with Need first, because words[i] is read
// without a bounds test.
Expectation::Op EqualityOp(const Words& words, std::size_t i, const std::string& usage) {
  const std::optional<Expectation::Op> op = Expectation::ParseOp(words[i].text);
  // `!op` has to stay first, since the later parts dereference the optional.
  if (!op || words[i].quoted || (*op != Expectation::Op::Eq && *op != Expectation::Op::Ne)) {
    throw ScriptError(Kind::Malformed, "expected == or !=, got " + ScriptText::Mention(words[i].text) +
                                           " (usage: " + usage + ")");
  }
  return *op;
}

// Accepts whatever operator ParseOp knows, unlike EqualityOp. Used where the value is a number or
// a field; whether the operator suits the value is left to Expectation::Parse.
Expectation::Op AnyOp(const Words& words, std::size_t i, const std::string& usage) {
  const std::optional<Expectation::Op> op = Expectation::ParseOp(words[i].text);
  if (!op || words[i].quoted) {
    throw ScriptError(Kind::Malformed, "expected ==, !=, <, <=, > or >=, got " +
                                           ScriptText::Mention(words[i].text) + " (usage: " + usage + ")");
  }
  return *op;
}

std::string Spell(const Reading& reading) { return reading.Show(); }

void AddSceneForm(ConditionTable& table) {
  const std::string usage = "scene == NAME";
  table.Add({usage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "scene"); },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 3, usage);
               const Expectation::Op op = EqualityOp(w, at + 1, usage);
               const std::string name = w[at + 2].text;
               // Moved only now, because the reads above use offsets from the old position. On
               // return `at` stands on the word after the condition, where the caller goes on
               // reading.
               at += 3;
               // The operator and name are copied since the words are only borrowed for the parse.
               // The active scene is asked for inside the closure, so a check made after a scene
               // change sees the new scene.
               return Condition{{}, [&runner, op, name] {
                                  const std::string active = runner.GetEngine().Scenes().Active().Name();
                                  const bool equal = active == name;
                                  // The comparison was made on the raw name; "no scene" is only
                                  // text for the message.
                                  return Condition::Result{op == Expectation::Op::Eq ? equal : !equal,
                                                           active.empty() ? "no scene" : active};
                                }};
             }});
}

// A stored value as conditions read it: "absent", or the type and the value.
std::string ShowStored(const engine::KeyValueStore& store, const std::string& key) {
  for (const auto& [k, value] : store.Entries()) {
    if (k != key) continue;
    switch (value.GetType()) {
      case engine::StoreValue::Type::Int:
        return "int " + value.ToText();
      case engine::StoreValue::Type::Float:
        return "float " + value.ToText();
      case engine::StoreValue::Type::String:
        // Quoting keeps a stored text apart from the bare word for a missing key: a text reading
        // absent is shown as text with quotes, while a missing key shows plain absent.
        return "text " + ScriptText::Quote(value.ToText());
    }
  }
  return "absent";
}

// The type of the stored value decides how the wanted word is read, so the script need not name a
// type. A word that cannot be read as that type is simply unequal: with an int stored, `pref coins
// == many` fails and `pref coins != many` holds, without an error.
bool StoredEquals(const engine::KeyValueStore& store, const std::string& key, const ScriptLine::Word& want) {
  // A missing key equals only the unquoted word absent. Quoted, the word is an ordinary text and
  // does not match a missing key.
  if (!store.HasKey(key)) return !want.quoted && want.text == "absent";
  for (const auto& [k, value] : store.Entries()) {
    if (k != key) continue;
    // Compares an optional with a number: an empty optional, from a word that is no integer, is
    // unequal to any number.
    if (const std::int32_t* i = value.AsInt()) return ScriptText::ParseInt(want.text) == *i;
    if (const float* f = value.AsFloat()) {
      const std::optional<float> wanted = ScriptText::ParseFloat(want.text);
      // Floats match within a tolerance, because the decimal text in the script seldom has an
      // exact float. The difference is taken in double so that the subtraction adds no float
      // rounding of its own.
      return wanted && std::abs(static_cast<double>(*wanted) - *f) <= ScriptText::kTolerance;
    }
    // Dereferenced without a test because int and float are ruled out above, which leaves text as
    // the last of the three stored types. A fourth type would need its own branch before this
    // line.
    return *value.AsString() == want.text;
  }
  return false;
}

void AddPrefForm(ConditionTable& table) {
  const std::string usage = "pref KEY == VALUE (absent for a missing key)";
  table.Add(
      {usage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "pref"); },
       [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
         Need(w, at, 4, usage);
         const std::string key = w[at + 1].text;
         const Expectation::Op op = EqualityOp(w, at + 2, usage);
         // The whole word is kept, not just its text, because StoredEquals needs to know whether
         // absent was quoted.
         const ScriptLine::Word want = w[at + 3];
         at += 4;
         return Condition{
             {}, [&runner, key, op, want] {
               const engine::KeyValueStore& store = runner.GetEngine().Store();
               // `!=` is the plain negation, so it also holds for a missing key: `pref coins != 5`
               // with no such key gives false here, then true, and the message shows absent.
               const bool equal = StoredEquals(store, key, want);
               return Condition::Result{op == Expectation::Op::Eq ? equal : !equal, ShowStored(store, key)};
             }};
       }});
}

// `KEYWORD OP VALUE` on a number the game holds now; `whole` numbers compare exactly.
void AddNumberForm(ConditionTable& table, const std::string& keyword, const std::string& note, bool whole,
                   std::function<Reading(ScriptRunner& runner)> read) {
  // The note lands inside the parentheses after the list of operators, so a caller's note has to
  // begin with its own separator, as "; levels 0 to" does.
  const std::string usage = keyword + " == VALUE (or !=, <, <=, >, >=" + note + ")";
  // The keyword is captured by value: callers pass a literal, so the string behind the reference
  // is a temporary that is gone once this function returns, while the matcher lives on in the
  // table.
  table.Add({usage, [keyword](const Words& w, std::size_t at) { return IsKeyword(w, at, keyword); },
             [usage, whole, read](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 3, usage);
               // The expected value is parsed once, with the condition, and the closure only
               // compares. `at` still points at the keyword here, so the operator is at + 1 and
               // the value at + 2.
               const Expectation want = Expectation::Parse({Reading::Shape::Number, whole, {}, false},
                                                           AnyOp(w, at + 1, usage), w[at + 2]);
               at += 3;
               return Condition{{}, [&runner, want, read] {
                                  // `read` is called at each check, so the number is the current
                                  // one and not the one at parse time.
                                  const Reading got = read(runner);
                                  return Condition::Result{want.Holds(got), Spell(got)};
                                }};
             }});
}

void AddTimeScaleForm(ConditionTable& table) {
  // `whole` is false because the time scale is a float, so values such as 0.5 can be compared.
  AddNumberForm(table, "timescale", "", false, [](ScriptRunner& runner) {
    return Reading::Float(runner.GetEngine().GetTime().TimeScale());
  });
}

// --- Things the run counts: log lines, plays, analytics events

// How many of something the run has seen so far, and what, for messages.
struct Tally {
  std::int32_t count = 0;
  std::string seen;  // "played theme, click"; empty when the count says it all
};
using Counter = std::function<Tally()>;

// Something a condition counts since the launch. Its plain form holds once there is one; its
// `count` form compares how many there are.
struct Countable {
  std::string keyword;  // the first word of the plain form
  std::string usage;    // "played CLIP"
  std::string note;     // said after the plain form's usage only: " (line: the whole line)"
  // Reads the words from the keyword at `at` on and moves `at` past them; throws ScriptError.
  std::function<Counter(ScriptRunner& runner, const Words& words, std::size_t& at)> parse;
};

std::int32_t CountOf(std::size_t n) {
  // Clamps before the cast. A size of 3000000000 becomes 2147483647 instead of wrapping to a
  // negative count, which would make `> 0` fail.
  return static_cast<std::int32_t>(std::min<std::size_t>(n, std::numeric_limits<std::int32_t>::max()));
}

// `items` joined by `separator`, the first few only: a long run's record would drown the message.
std::string ListSome(const std::vector<std::string>& items, const std::string& separator) {
  constexpr std::size_t kListed = 10;
  std::string out;
  // The separator goes before each item but the first. With 12 items the first ten are written and
  // the line below adds "and 2 more"; with exactly ten nothing is added.
  for (std::size_t i = 0; i < items.size() && i < kListed; ++i) out += (i == 0 ? "" : separator) + items[i];
  if (items.size() > kListed) out += separator + "and " + std::to_string(items.size() - kListed) + " more";
  return out;
}

// A count compares with a whole number; `count X == 1.5` is a mistake, not a condition.
Expectation CountExpectation(const Words& w, std::size_t at, const std::string& usage) {
  // Here `at` is the operator, which may lie right at the end of the words if the script stopped
  // after the thing to count. Need reports that before the operator is read.
  Need(w, at, 2, usage);
  return Expectation::Parse({Reading::Shape::Number, true, {}, false}, AnyOp(w, at, usage), w[at + 1]);
}

// Puts the number first and what was seen after it, as in `2 (played theme, click)`. With nothing
// in `seen` only the number is shown, as the component count does.
Condition::Result CompareCount(const Expectation& want, const Tally& tally) {
  const Reading counted = Reading::Int(tally.count);
  return {want.Holds(counted), Spell(counted) + (tally.seen.empty() ? "" : " (" + tally.seen + ")")};
}

// The plain forms first, then the `count` forms, in the order of `countables`.
void AddCountables(ConditionTable& table, const std::vector<Countable>& countables) {
  for (const Countable& c : countables) {
    table.Add({c.usage + c.note,
               [keyword = c.keyword](const Words& w, std::size_t at) { return IsKeyword(w, at, keyword); },
               [parse = c.parse](ScriptRunner& runner, const Words& w, std::size_t& at) {
                 Counter counter = parse(runner, w, at);
                 return Condition{{}, [counter = std::move(counter)] {
                                    const Tally tally = counter();
                                    // The plain form is thus the same as a count above zero. The
                                    // tally is taken once so that the verdict and the message
                                    // describe the same moment.
                                    return Condition::Result{tally.count > 0, tally.seen};
                                  }};
               }});
  }
  for (const Countable& c : countables) {
    const std::string usage = "count " + c.usage + " == N (or !=, <, <=, >, >=)";
    table.Add({usage,
               [keyword = c.keyword](const Words& w, std::size_t at) {
                 // The size test must precede the second IsKeyword, which does no bounds test.
                 // Requiring the keyword too leaves `count CLASS` to the component form.
                 return IsKeyword(w, at, "count") && at + 1 < w.size() && IsKeyword(w, at + 1, keyword);
               },
               [parse = c.parse, usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
                 // The shared parser expects `at` on its own keyword, so `count` is skipped first.
                 // For `count played click >= 2` it then goes past `played click` and leaves `at`
                 // on `>=`, where CountExpectation reads the operator and the 2.
                 ++at;
                 Counter counter = parse(runner, w, at);
                 const Expectation want = CountExpectation(w, at, usage);
                 at += 2;
                 return Condition{
                     {}, [counter = std::move(counter), want] { return CompareCount(want, counter()); }};
               }});
  }
}

Countable LogLines() {
  const std::string usage = "log contains|line TEXT";
  return {"log", usage, " (line: the whole line)",
          [usage](ScriptRunner& runner, const Words& w, std::size_t& at) -> Counter {
            Need(w, at, 3, usage);
            if (w[at + 1].quoted || (w[at + 1].text != "contains" && w[at + 1].text != "line")) {
              throw ScriptError(Kind::Malformed, "expected contains or line, got " +
                                                     ScriptText::Mention(w[at + 1].text) +
                                                     " (usage: " + usage + ")");
            }
            const bool whole = w[at + 1].text == "line";
            const std::string text = w[at + 2].text;
            at += 3;
            // Looks through the complete list of log lines at each check, so lines written before
            // the condition was parsed count as well.
            return [&runner, text, whole] {
              const std::vector<std::string>& lines = runner.LogLines();
              std::vector<std::string> matching;
              for (const std::string& line : lines) {
                // With the text win, the line `You win!` matches under `contains` but not under
                // `line`, which needs the entire line to be equal. A line counts once even if the
                // text occurs in it several times.
                if (whole ? line == text : line.find(text) != std::string::npos)
                  matching.push_back(ScriptText::Quote(line));
              }
              // With no match the message says how many lines were searched, such as `7 log lines
              // without it`, instead of printing them.
              if (matching.empty()) return Tally{0, std::to_string(lines.size()) + " log lines without it"};
              return Tally{CountOf(matching.size()), ListSome(matching, "; ")};
            };
          }};
}

Countable Plays() {
  const std::string usage = "played CLIP";
  return {"played", usage, {}, [usage](ScriptRunner& runner, const Words& w, std::size_t& at) -> Counter {
            Need(w, at, 2, usage);
            const std::string clip = w[at + 1].text;
            at += 2;
            return [&runner, clip] {
              const engine::Audio& audio = runner.GetEngine().GetAudio();
              std::vector<std::string> played;
              for (const engine::AudioPlay& play : audio.Plays())
                played.push_back(ScriptText::Word(play.clip));
              // The count is for the asked clip, but the list names plays of other clips too. If
              // theme and click were played and the script asks for boom, the result is 0 with
              // `played theme, click`, which shows a misspelt name at once.
              return Tally{CountOf(audio.PlayCount(clip)),
                           played.empty() ? "nothing played" : "played " + ListSome(played, ", ")};
            };
          }};
}

std::string ShowEvent(const kit::AnalyticsEvent& event) {
  std::string out = event.name;
  for (const auto& [key, value] : event.params) out += " " + key + "=" + ScriptText::Word(value);
  return out;
}

Countable AnalyticsEvents() {
  const std::string usage = "analytics NAME [PARAM=VALUE ...]";
  return {"analytics", usage, {}, [usage](ScriptRunner& runner, const Words& w, std::size_t& at) -> Counter {
            Need(w, at, 2, usage);
            const std::string name = w[at + 1].text;
            at += 2;
            std::map<std::string, std::string> params;
            // Parameters are the words NAME=VALUE with a name of letters, digits and '_'; any other
            // word ends them (`until` takes a time limit after them, `count` an operator).
            for (; at < w.size(); ++at) {
              const std::string& word = w[at].text;
              const std::size_t equals = word.find('=');
              // Takes an unsigned char because isalnum is undefined for negative values, which a
              // plain char can hold for non-ASCII bytes.
              const auto nameChar = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
              // Operators contain '=' too and must end the list. In `count analytics level_end
              // level=3 == 1`, `level=3` is taken, while `==` has its '=' at position 0 and stops
              // the loop. `>=`, `<=` and `!=` stop it because the character before '=' is not a
              // name character.
              if (equals == std::string::npos || equals == 0 ||
                  !std::all_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(equals), nameChar)) {
                break;
              }
              // Splits at the first '=', so the value may contain more of them: `path=a=b` gives
              // the value `a=b`. A name given twice keeps the last value.
              params[word.substr(0, equals)] = word.substr(equals + 1);
            }
            return [&runner, name, params] {
              std::vector<std::string> matching;
              std::vector<std::string> others;  // of that name, with other parameters
              for (const kit::AnalyticsEvent& event : runner.AnalyticsEvents()) {
                if (event.name != name) continue;
                // Each asked parameter must be there with exactly the same text; further
                // parameters of the event are ignored. With none asked, all_of is true for the
                // empty map, so the name alone decides.
                const bool all = std::all_of(params.begin(), params.end(), [&](const auto& p) {
                  const auto it = event.params.find(p.first);
                  return it != event.params.end() && it->second == p.second;
                });
                (all ? matching : others).push_back(ShowEvent(event));
              }
              if (!matching.empty()) return Tally{CountOf(matching.size()), ListSome(matching, "; ")};
              // Events of the right name but other parameters do not count, yet they are listed,
              // so a failed check shows the values that were sent.
              return Tally{0, others.empty() ? "no " + name + " event" : ListSome(others, "; ")};
            };
          }};
}

// --- What the game asked of the device

// The requests the headless device wrote down; checked before the run, since another device keeps none.
const engine::HeadlessDevice& RecordingDevice(ScriptRunner& runner) {
  // The pointer form of the cast gives null for another kind of device, where the reference form
  // would throw its own exception. The parsers call this before building their closures, which
  // keep the returned reference, so the device must outlive the condition.
  const auto* device = dynamic_cast<const engine::HeadlessDevice*>(&runner.GetEngine().GetDevice());
  if (device == nullptr) throw ScriptError(Kind::Malformed, "this device keeps no record of its requests");
  return *device;
}

// Returns copies of the arguments of the requests of one kind, in the order the device lists them.
// Callers may alter the result without touching the record.
std::vector<std::string> RequestArguments(const engine::HeadlessDevice& device, std::string_view what) {
  std::vector<std::string> arguments;
  for (const engine::HeadlessDevice::Request& request : device.Requests()) {
    if (request.what == what) arguments.push_back(request.argument);
  }
  return arguments;
}

Countable OpenedAddresses() {
  const std::string usage = "opened ADDRESS";
  return {"opened", usage, " (the whole address)",
          [usage](ScriptRunner& runner, const Words& w, std::size_t& at) -> Counter {
            Need(w, at, 2, usage);
            const engine::HeadlessDevice& device = RecordingDevice(runner);
            const std::string address = w[at + 1].text;
            at += 2;
            return [&device, address] {
              std::vector<std::string> opened = RequestArguments(device, "open-url");
              // Counted before the loop below rewrites the strings for display. Afterwards an
              // address could differ from the one in the script through its added quoting.
              const auto count = std::count(opened.begin(), opened.end(), address);
              for (std::string& each : opened) each = ScriptText::Word(each);
              return Tally{CountOf(static_cast<std::size_t>(count)),
                           opened.empty() ? "no address opened" : "opened " + ListSome(opened, ", ")};
            };
          }};
}

Countable Vibrations() {
  return {"vibrated", "vibrated", {}, [](ScriptRunner& runner, const Words&, std::size_t& at) -> Counter {
            const engine::HeadlessDevice& device = RecordingDevice(runner);
            // The form is a single word and the matcher has already seen it, so there is nothing
            // for Need to check.
            ++at;
            return [&device] {
              const std::int32_t count = CountOf(RequestArguments(device, "vibrate").size());
              const std::string seen = count == 0   ? "no vibration"
                                       : count == 1 ? "one vibration"
                                                    : std::to_string(count) + " vibrations";
              return Tally{count, seen};
            };
          }};
}

// Gives the two special values the same words the sleeptimeout form accepts, so what a message
// shows can be typed back into a script.
std::string ShowSleepTimeout(int seconds) {
  if (seconds == engine::Device::kNeverSleep) return "never";
  if (seconds == engine::Device::kSystemSetting) return "system";
  return std::to_string(seconds);
}

void AddDeviceForms(ConditionTable& table) {
  // `whole` is true here and for the frame rate, as both are integers. The highest level is one
  // below the number of levels: with six levels the usage reads `levels 0 to 5`. It is only a
  // hint; the form itself does no range test on the value.
  AddNumberForm(
      table, "quality", "; levels 0 to " + std::to_string(engine::Device::QualityLevelCount() - 1), true,
      [](ScriptRunner& runner) { return Reading::Int(runner.GetEngine().GetDevice().QualityLevel()); });
  AddNumberForm(table, "framerate", "; -1: as fast as the platform allows", true, [](ScriptRunner& runner) {
    return Reading::Int(runner.GetEngine().GetTime().TargetFrameRate());
  });

  const std::string sleepUsage = "sleeptimeout == SECONDS|never|system (or !=)";
  table.Add({sleepUsage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "sleeptimeout"); },
             [sleepUsage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 3, sleepUsage);
               const Expectation::Op op = EqualityOp(w, at + 1, sleepUsage);
               const ScriptLine::Word& value = w[at + 2];
               // Stays empty when no branch accepts the word, and the error below covers those
               // cases together.
               std::optional<std::int32_t> want;
               if (!value.quoted && value.text == "never") {
                 want = engine::Device::kNeverSleep;
               } else if (!value.quoted && value.text == "system") {
                 want = engine::Device::kSystemSetting;
               } else if (const std::optional<std::int32_t> seconds = ScriptText::ParseInt(value.text);
                          seconds && *seconds > 0) {
                 want = seconds;
               }
               if (!want) {
                 throw ScriptError(Kind::Malformed, "expected never, system or a number of seconds, got " +
                                                        ScriptText::Mention(value.text) +
                                                        " (usage: " + sleepUsage + ")");
               }
               at += 3;
               return Condition{{}, [&runner, op, seconds = *want] {
                                  const int got = runner.GetEngine().GetDevice().SleepTimeout();
                                  // Comparing the two booleans flips the answer for `!=`. With 30
                                  // got and 30 wanted, `==` gives true == true, which holds, and
                                  // `!=` gives true == false, which does not.
                                  return Condition::Result{(got == seconds) == (op == Expectation::Op::Eq),
                                                           ShowSleepTimeout(got)};
                                }};
             }});

  table.Add({"quit", [](const Words& w, std::size_t at) { return IsKeyword(w, at, "quit"); },
             [](ScriptRunner& runner, const Words&, std::size_t& at) {
               ++at;
               return Condition{{}, [&runner] {
                                  const bool quit = runner.GetEngine().GetDevice().QuitRequested();
                                  return Condition::Result{quit, quit ? "the game asked to quit"
                                                                      : "the game has not asked to quit"};
                                }};
             }});
}

// Components of a class (subclasses included) on the objects of the running scenes, active or not.
// It takes `count` and any word, so it comes after the countables.
void AddComponentCountForm(ConditionTable& table) {
  const std::string usage = "count CLASS == N (or !=, <, <=, >, >=)";
  table.Add({usage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "count"); },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 4, usage);
               // The class is looked up while parsing, so a misspelt name is an error at once
               // instead of a count that stays 0.
               const engine::ClassInfo* cls = runner.Classes().Find(w[at + 1].text);
               if (cls == nullptr) {
                 throw ScriptError(Kind::Malformed, "unknown class " + ScriptText::Mention(w[at + 1].text));
               }
               const Expectation want = CountExpectation(w, at + 2, usage);
               at += 4;
               return Condition{{}, [&runner, cls, want] {
                                  std::int32_t count = 0;
                                  runner.GetEngine().ForEachObject([&](engine::SceneObject& object) {
                                    for (const auto& component : object.Components()) {
                                      // Counts components, not objects: an object with two
                                      // components of the class adds two.
                                      if (component->GetClass().IsA(*cls)) ++count;
                                    }
                                  });
                                  return CompareCount(want, {count, {}});
                                }};
             }});
}

// `not CONDITION`: holds when the condition does not; what is missing stays missing.
void AddNotForm(ConditionTable& table) {
  table.Add({"not CONDITION", [](const Words& w, std::size_t at) { return IsKeyword(w, at, "not"); },
             [](ScriptRunner& runner, const Words& w, std::size_t& at) {
               ++at;
               // Parses a complete condition after `not`, of whichever form, and that parser moves
               // `at`. `not not quit` therefore works by nesting.
               Condition inner = runner.ParseCondition(w, at);
               return Condition{{}, [check = std::move(inner.check)] {
                                  Condition::Result result = check();
                                  // Only the verdict is flipped; the text still describes what was
                                  // found. An exception from the inner check passes through, so an
                                  // error does not turn into a condition that holds.
                                  result.holds = !result.holds;
                                  return result;
                                }};
             }});
}

void AddPathForms(ConditionTable& table) {
  const std::string activeUsage = "PATH active, PATH inactive, PATH absent (no object there)";
  table.Add({activeUsage,
             [](const Words& w, std::size_t at) {
               // No Need is called in the parser: this match already proves that both words are
               // there.
               return SecondIs(w, at, {"active", "inactive", "absent"});
             },
             [](ScriptRunner& runner, const Words& w, std::size_t& at) {
               const std::string path = w[at].text;
               const std::string want = w[at + 1].text;
               at += 2;
               if (want == "absent") {
                 return Condition{{}, [&runner, path] {
                                    // FindObject may return null, which is the very answer this
                                    // form looks for. An object that exists but is inactive is not
                                    // absent, so the check fails and shows its state.
                                    const engine::SceneObject* object =
                                        ScriptTarget::FindObject(runner.GetEngine(), path);
                                    if (object == nullptr) return Condition::Result{true, "absent"};
                                    return Condition::Result{false, object->ActiveInHierarchy() ? "active" : "inactive"};
                                  }};
               }
               const bool wantActive = want == "active";
               return Condition{
                   {}, [&runner, path, wantActive] {
                     // RequireObject yields a reference, so unlike the branch above this one has
                     // no answer of its own for a missing object; `inactive` is about an object
                     // that exists.
                     const bool active =
                         ScriptTarget::RequireObject(runner.GetEngine(), path).ActiveInHierarchy();
                     return Condition::Result{active == wantActive, active ? "active" : "inactive"};
                   }};
             }});

  const std::string textUsage = "PATH text == TEXT";
  table.Add({textUsage, [](const Words& w, std::size_t at) { return SecondIs(w, at, {"text"}); },
             [textUsage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 4, textUsage);
               const std::string path = w[at].text;
               // `at` is the path and at + 1 the word `text`, so in `Hud/Score text == 10` the
               // operator is at + 2 and the value at + 3. The shape is Text, so the 10 is compared
               // as text and not as a number.
               const Expectation want = Expectation::Parse({Reading::Shape::Text, false, {}, false},
                                                           EqualityOp(w, at + 2, textUsage), w[at + 3]);
               at += 4;
               return Condition{
                   {}, [&runner, path, want] {
                     engine::SceneObject& object = ScriptTarget::RequireObject(runner.GetEngine(), path);
                     std::optional<Reading> text;
                     // Goes through the widget kinds in their listed order and takes the first
                     // text-shaped one the object has; with two such components the later kind is
                     // not looked at.
                     for (const engine::WidgetKind& kind : engine::WidgetKind::All()) {
                       if (kind.shape != engine::WidgetKind::Shape::Text) continue;
                       if (const engine::Component* widget = object.GetComponent(kind.cls())) {
                         text = WidgetState::Of(*widget);
                         break;
                       }
                     }
                     if (!text) {
                       // Missing and not Malformed: the words are in order, and it is the object
                       // in the running game that lacks the component.
                       throw ScriptError(Kind::Missing, ScriptText::Mention(path) + " has no " +
                                                            engine::WidgetKind::NamesShaped(
                                                                engine::WidgetKind::Shape::Text) +
                                                            " component");
                     }
                     return Condition::Result{want.Holds(*text), Spell(*text)};
                   }};
             }});
}

void AddFieldForm(ConditionTable& table) {
  const std::string usage = "TARGET.FIELD == VALUE (or !=, <, <=, >, >=)";
  table.Add({usage,
             [](const Words& w, std::size_t at) {
               // Any first word followed by an operator matches, so `scene == Menu` would too.
               // This is why the form has to come after the keyword forms.
               return SecondIs(w, at, {"==", "!=", "<", "<=", ">", ">="});
             },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 3, usage);
               const ScriptTarget target = ScriptTarget::Parse(w[at].text, runner.Classes());
               const engine::FieldInfo* field = &target.Field();
               // The reflected type of the field decides how the value word is read, so the target
               // has to be parsed before the value.
               const Expectation want =
                   Expectation::Parse(ReadingKind::Of(*field), AnyOp(w, at + 1, usage), w[at + 2]);
               at += 3;
               return Condition{{}, [&runner, target, field, want] {
                                  // The target is resolved anew at each check, so it need not
                                  // exist when the script is parsed, and no pointer to an object
                                  // is held between checks.
                                  const Reading got =
                                      ValueText::Read(field->get(target.Resolve(runner.GetEngine())));
                                  return Condition::Result{want.Holds(got), Spell(got)};
                                }};
             }});
}

}  // namespace

// The order of the calls matters because several matchers overlap. The countables have to precede
// the component count, or `count played click == 1` would look for a class named played. The path
// and field forms accept a free first word and so come last; put earlier, the field form would
// claim `timescale == 1` as a target. A new keyword form belongs before them.
void AddStandardConditions(ConditionTable& table) {
  AddNotForm(table);
  AddSceneForm(table);
  AddPrefForm(table);
  AddTimeScaleForm(table);
  AddDeviceForms(table);
  AddCountables(table, {LogLines(), Plays(), AnalyticsEvents(), OpenedAddresses(), Vibrations()});
  AddComponentCountForm(table);
  AddLayoutForm(table);
  AddFightConditions(table);
  AddPathForms(table);
  AddFieldForm(table);
}

}  // namespace app
