#include "app/runner/StandardConditions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "app/runner/ConditionTable.h"
#include "app/runner/Expectation.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/ScriptTarget.h"
#include "app/runner/ScriptText.h"
#include "app/runner/ValueText.h"
#include "app/runner/kits/FightConditions.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace app {

namespace {

using Words = ConditionTable::Words;
using Kind = ScriptError::Kind;

bool IsKeyword(const Words& words, std::size_t at, std::string_view keyword) {
  return !words[at].quoted && words[at].text == keyword;
}

bool SecondIs(const Words& words, std::size_t at, std::initializer_list<std::string_view> choices) {
  if (at + 1 >= words.size() || words[at + 1].quoted) return false;
  return std::find(choices.begin(), choices.end(), words[at + 1].text) != choices.end();
}

// Fails unless `count` words of the form `usage` are there from `at`.
void Need(const Words& words, std::size_t at, std::size_t count, const std::string& usage) {
  if (words.size() - at < count) {
    throw ScriptError(
        Kind::Malformed,
        "incomplete condition " + ConditionTable::Spell(words, at, words.size()) + " (usage: " + usage + ")");
  }
}

Expectation::Op EqualityOp(const Words& words, std::size_t i, const std::string& usage) {
  const std::optional<Expectation::Op> op = Expectation::ParseOp(words[i].text);
  if (!op || words[i].quoted || (*op != Expectation::Op::Eq && *op != Expectation::Op::Ne)) {
    throw ScriptError(Kind::Malformed, "expected == or !=, got " + ScriptText::Word(words[i].text) +
                                           " (usage: " + usage + ")");
  }
  return *op;
}

Expectation::Op AnyOp(const Words& words, std::size_t i, const std::string& usage) {
  const std::optional<Expectation::Op> op = Expectation::ParseOp(words[i].text);
  if (!op || words[i].quoted) {
    throw ScriptError(Kind::Malformed, "expected ==, !=, <, <=, > or >=, got " +
                                           ScriptText::Word(words[i].text) + " (usage: " + usage + ")");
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
               at += 3;
               return Condition{{}, [&runner, op, name] {
                                  const std::string active = runner.GetEngine().Scenes().Active().Name();
                                  const bool equal = active == name;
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
        return "text " + ScriptText::Quote(value.ToText());
    }
  }
  return "absent";
}

bool StoredEquals(const engine::KeyValueStore& store, const std::string& key, const ScriptLine::Word& want) {
  if (!store.HasKey(key)) return !want.quoted && want.text == "absent";
  for (const auto& [k, value] : store.Entries()) {
    if (k != key) continue;
    if (const std::int32_t* i = value.AsInt()) return ScriptText::ParseInt(want.text) == *i;
    if (const float* f = value.AsFloat()) {
      const std::optional<float> wanted = ScriptText::ParseFloat(want.text);
      return wanted && std::abs(static_cast<double>(*wanted) - *f) <= ScriptText::kTolerance;
    }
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
         const ScriptLine::Word want = w[at + 3];
         at += 4;
         return Condition{
             {}, [&runner, key, op, want] {
               const engine::KeyValueStore& store = runner.GetEngine().Store();
               const bool equal = StoredEquals(store, key, want);
               return Condition::Result{op == Expectation::Op::Eq ? equal : !equal, ShowStored(store, key)};
             }};
       }});
}

void AddTimeScaleForm(ConditionTable& table) {
  const std::string usage = "timescale == VALUE (or !=, <, <=, >, >=)";
  table.Add({usage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "timescale"); },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 3, usage);
               const Expectation want = Expectation::Parse({Reading::Shape::Number, false, {}, false},
                                                           AnyOp(w, at + 1, usage), w[at + 2]);
               at += 3;
               return Condition{{}, [&runner, want] {
                                  const Reading scale =
                                      Reading::Float(runner.GetEngine().GetTime().TimeScale());
                                  return Condition::Result{want.Holds(scale), Spell(scale)};
                                }};
             }});
}

void AddLogForm(ConditionTable& table) {
  const std::string usage = "log contains TEXT";
  table.Add({usage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "log"); },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 3, usage);
               if (w[at + 1].quoted || w[at + 1].text != "contains") {
                 throw ScriptError(Kind::Malformed, "expected contains, got " +
                                                        ScriptText::Word(w[at + 1].text) +
                                                        " (usage: " + usage + ")");
               }
               const std::string text = w[at + 2].text;
               at += 3;
               return Condition{
                   {}, [&runner, text] {
                     const std::vector<std::string>& lines = runner.LogLines();
                     const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                       return line.find(text) != std::string::npos;
                     });
                     return Condition::Result{found, std::to_string(lines.size()) + " log lines without it"};
                   }};
             }});
}

// Components of a class (subclasses included) on the objects of the running scenes, active or not.
void AddCountForm(ConditionTable& table) {
  const std::string usage = "count CLASS == N (or !=, <, <=, >, >=)";
  table.Add({usage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "count"); },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 4, usage);
               const engine::ClassInfo* cls = runner.Classes().Find(w[at + 1].text);
               if (cls == nullptr) {
                 throw ScriptError(Kind::Malformed, "unknown class " + ScriptText::Word(w[at + 1].text));
               }
               const Expectation want = Expectation::Parse({Reading::Shape::Number, false, {}, false},
                                                           AnyOp(w, at + 2, usage), w[at + 3]);
               at += 4;
               return Condition{{}, [&runner, cls, want] {
                                  std::int32_t count = 0;
                                  runner.GetEngine().ForEachObject([&](engine::SceneObject& object) {
                                    for (const auto& component : object.Components()) {
                                      if (component->GetClass().IsA(*cls)) ++count;
                                    }
                                  });
                                  const Reading counted = Reading::Int(count);
                                  return Condition::Result{want.Holds(counted), Spell(counted)};
                                }};
             }});
}

void AddPlayedForm(ConditionTable& table) {
  const std::string usage = "played CLIP";
  table.Add({usage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "played"); },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 2, usage);
               const std::string clip = w[at + 1].text;
               at += 2;
               return Condition{{}, [&runner, clip] {
                                  const engine::Audio& audio = runner.GetEngine().GetAudio();
                                  std::string played;
                                  for (const engine::AudioPlay& play : audio.Plays()) {
                                    played += (played.empty() ? "" : ", ") + ScriptText::Word(play.clip);
                                  }
                                  return Condition::Result{audio.WasPlayed(clip), played.empty()
                                                                                      ? "nothing played"
                                                                                      : "played " + played};
                                }};
             }});
}

std::string ShowEvent(const kit::AnalyticsEvent& event) {
  std::string out = event.name;
  for (const auto& [key, value] : event.params) out += " " + key + "=" + ScriptText::Word(value);
  return out;
}

void AddAnalyticsForm(ConditionTable& table) {
  const std::string usage = "analytics NAME [PARAM=VALUE ...]";
  table.Add(
      {usage, [](const Words& w, std::size_t at) { return IsKeyword(w, at, "analytics"); },
       [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
         Need(w, at, 2, usage);
         const std::string name = w[at + 1].text;
         at += 2;
         std::map<std::string, std::string> params;
         // Parameters are the words NAME=VALUE with a name of letters, digits and '_'; any other
         // word ends the condition (`until` takes a time limit after it).
         for (; at < w.size(); ++at) {
           const std::string& word = w[at].text;
           const std::size_t equals = word.find('=');
           const auto nameChar = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
           if (equals == std::string::npos || equals == 0 ||
               !std::all_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(equals), nameChar)) {
             break;
           }
           params[word.substr(0, equals)] = word.substr(equals + 1);
         }
         return Condition{{}, [&runner, name, params] {
                            std::string seen;
                            for (const kit::AnalyticsEvent& event : runner.AnalyticsEvents()) {
                              const bool all = std::all_of(params.begin(), params.end(), [&](const auto& p) {
                                const auto it = event.params.find(p.first);
                                return it != event.params.end() && it->second == p.second;
                              });
                              if (event.name == name && all) return Condition::Result{true, ShowEvent(event)};
                              if (event.name == name) seen += (seen.empty() ? "" : "; ") + ShowEvent(event);
                            }
                            return Condition::Result{false, seen.empty() ? "no " + name + " event" : seen};
                          }};
       }});
}

void AddPathForms(ConditionTable& table) {
  const std::string activeUsage = "PATH active, PATH inactive";
  table.Add({activeUsage,
             [](const Words& w, std::size_t at) {
               return SecondIs(w, at, {"active", "inactive"});
             },
             [](ScriptRunner& runner, const Words& w, std::size_t& at) {
               const std::string path = w[at].text;
               const bool wantActive = w[at + 1].text == "active";
               at += 2;
               return Condition{
                   {}, [&runner, path, wantActive] {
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
               const Expectation want = Expectation::Parse({Reading::Shape::Text, false, {}, false},
                                                           EqualityOp(w, at + 2, textUsage), w[at + 3]);
               at += 4;
               return Condition{
                   {}, [&runner, path, want] {
                     engine::SceneObject& object = ScriptTarget::RequireObject(runner.GetEngine(), path);
                     std::optional<Reading> text;
                     if (const auto* label = object.GetComponent<engine::Text>())
                       text = Reading::OfText(label->text);
                     else if (const auto* input = object.GetComponent<engine::TextInput>())
                       text = Reading::OfText(input->Text());
                     if (!text)
                       throw ScriptError(Kind::Missing, path + " has no Text or TextInput component");
                     return Condition::Result{want.Holds(*text), Spell(*text)};
                   }};
             }});
}

void AddFieldForm(ConditionTable& table) {
  const std::string usage = "TARGET.FIELD == VALUE (or !=, <, <=, >, >=)";
  table.Add({usage,
             [](const Words& w, std::size_t at) {
               return SecondIs(w, at, {"==", "!=", "<", "<=", ">", ">="});
             },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               Need(w, at, 3, usage);
               const ScriptTarget target = ScriptTarget::Parse(w[at].text, runner.Classes());
               const engine::FieldInfo* field = &target.Field();
               const Expectation want =
                   Expectation::Parse(ReadingKind::Of(*field), AnyOp(w, at + 1, usage), w[at + 2]);
               at += 3;
               return Condition{{}, [&runner, target, field, want] {
                                  const Reading got =
                                      ValueText::Read(field->get(target.Resolve(runner.GetEngine())));
                                  return Condition::Result{want.Holds(got), Spell(got)};
                                }};
             }});
}

}  // namespace

void AddStandardConditions(ConditionTable& table) {
  AddSceneForm(table);
  AddPrefForm(table);
  AddTimeScaleForm(table);
  AddLogForm(table);
  AddCountForm(table);
  AddPlayedForm(table);
  AddAnalyticsForm(table);
  AddFightConditions(table);
  AddPathForms(table);
  AddFieldForm(table);
}

}  // namespace app
