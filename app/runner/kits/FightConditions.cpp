/*
 * Adds conditions that compare a number from the running game with a limit: deaths of a side,
 * minimap entries of a kind, and the ground distance between two objects. Each form has a matcher
 * that looks for its keyword and a parser that checks the words, moves `at` past them and returns
 * a Condition. The game is read when the condition's lambda runs, not while the script is parsed.
 * AddCounted serves the two forms that differ only in their words and their count function.
 */
#include "app/runner/kits/FightConditions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/ConditionTable.h"
#include "app/runner/Expectation.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/ScriptTarget.h"
#include "app/runner/ScriptText.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/CharacterWorld.h"
#include "kit/minimap/MiniMap.h"

namespace app {

namespace {

using Words = ConditionTable::Words;

// One form `KEYWORD WHAT OP N`: a count of WHAT, one of `choices`, compared with N.
struct CountedForm {
  std::string keyword;
  // A word's position here is the index handed to `count`, so reordering the words changes what is
  // counted.
  std::vector<std::string> choices;
  // The count of the choice at `index` in the running game; throws ScriptError (Missing).
  std::function<std::int32_t(ScriptRunner&, std::size_t index)> count;
};

void AddCounted(ConditionTable& table, CountedForm form) {
  std::string names;
  // Joins the choices for the usage text: warriors and enemies become warriors|enemies.
  for (const std::string& choice : form.choices) names += (names.empty() ? "" : "|") + choice;
  const std::string usage = form.keyword + " " + names + " == N (or !=, <, <=, >, >=)";
  const std::string keyword = form.keyword;
  // A quoted word does not match, so a text that happens to be spelled like the keyword is left to
  // other forms.
  table.Add({usage,
             [keyword](const Words& w, std::size_t at) { return !w[at].quoted && w[at].text == keyword; },
             [usage, form](ScriptRunner& runner, const Words& w, std::size_t& at) {
               const auto fail = [&](const std::string& what) {
                 throw ScriptError(ScriptError::Kind::Malformed, what + " (usage: " + usage + ")");
               };
               // The form takes four words: keyword, choice, operator and number. This test has to
               // come before the reads up to w[at + 3]; `at` must not lie past the end, or the
               // unsigned difference would wrap to a huge count.
               if (w.size() - at < 4) fail("incomplete condition " + ConditionTable::Spell(w, at, w.size()));
               // One past the last choice stands for "not found". For `deaths enemies > 2` the
               // loop sets it to 1.
               std::size_t index = form.choices.size();
               for (std::size_t i = 0; i < form.choices.size(); ++i) {
                 if (!w[at + 1].quoted && w[at + 1].text == form.choices[i]) index = i;
               }
               if (index == form.choices.size()) fail("unknown " + ScriptText::Word(w[at + 1].text));
               const std::optional<Expectation::Op> op = Expectation::ParseOp(w[at + 2].text);
               // A quoted operator is refused even when its spelling is right.
               if (!op || w[at + 2].quoted)
                 fail("expected ==, !=, <, <=, > or >=, got " + ScriptText::Word(w[at + 2].text));
               const Expectation want =
                   Expectation::Parse({Reading::Shape::Number, true, {}, false}, *op, w[at + 3]);
               // `at` belongs to the caller, which goes on from the word after this form: a form
               // starting at word 2 leaves it at 6.
               at += 4;
               // The form is copied into the lambda, but the runner is held by reference and must
               // outlive the condition.
               return Condition{{}, [&runner, form, index, want] {
                                  const Reading got = Reading::Int(form.count(runner, index));
                                  return Condition::Result{want.Holds(got), got.Show()};
                                }};
             }});
}

// `distance PATH PATH OP METRES`: how far apart two objects stand on the ground (x and z), so a
// script can walk the warrior up to something.
void AddDistanceForm(ConditionTable& table) {
  const std::string usage = "distance PATH PATH == METRES (or !=, <, <=, >, >=; on the ground)";
  table.Add({usage, [](const Words& w, std::size_t at) { return !w[at].quoted && w[at].text == "distance"; },
             [usage](ScriptRunner& runner, const Words& w, std::size_t& at) {
               // One word more than the counted forms, as two paths stand between the keyword and
               // the operator.
               if (w.size() - at < 5) {
                 throw ScriptError(ScriptError::Kind::Malformed, "incomplete condition " +
                                                                     ConditionTable::Spell(w, at, w.size()) +
                                                                     " (usage: " + usage + ")");
               }
               const std::optional<Expectation::Op> op = Expectation::ParseOp(w[at + 3].text);
               if (!op || w[at + 3].quoted) {
                 throw ScriptError(ScriptError::Kind::Malformed, "expected ==, !=, <, <=, > or >=, got " +
                                                                     ScriptText::Word(w[at + 3].text) +
                                                                     " (usage: " + usage + ")");
               }
               const Expectation want =
                   Expectation::Parse({Reading::Shape::Number, false, {}, false}, *op, w[at + 4]);
               // The paths are kept as text and looked up each time the condition runs, so an
               // object need not exist yet when the line is parsed. They are copied because `w` is
               // only borrowed.
               const std::string from = w[at + 1].text;
               const std::string to = w[at + 2].text;
               at += 5;
               return Condition{{}, [&runner, from, to, want] {
                                  engine::Engine& engine = runner.GetEngine();
                                  const engine::Vector3 a = ScriptTarget::RequireObject(engine, from).transform.position;
                                  const engine::Vector3 b = ScriptTarget::RequireObject(engine, to).transform.position;
                                  // Height is set to zero so that slopes and steps do not count.
                                  // From (1, 5, 2) to (4, 0, 6) the gap is (3, 0, 4), which reads
                                  // as 5.
                                  const engine::Vector3 gap{b.x - a.x, 0.0f, b.z - a.z};
                                  const Reading got = Reading::Float(gap.Magnitude());
                                  return Condition::Result{want.Holds(got), got.Show()};
                                }};
             }});
}

}  // namespace

void AddFightConditions(ConditionTable& table) {
  AddDistanceForm(table);
  AddCounted(table, {"deaths", {"warriors", "enemies"}, [](ScriptRunner& runner, std::size_t index) {
                       // Relies on the order of the choices above: index 0 is warriors, and the
                       // one other index is enemies.
                       const kit::CharacterSide side =
                           index == 0 ? kit::CharacterSide::Warriors : kit::CharacterSide::Enemies;
                       return kit::CharacterWorld::Of(runner.GetEngine()).Deaths(side);
                     }});
  AddCounted(
      table,
      {"minimap", {"enemy", "companion", "horse", "objective"}, [](ScriptRunner& runner, std::size_t index) {
         const kit::MiniMap* map = runner.GetEngine().FindLive<kit::MiniMap>();
         // Without a live map the condition throws, so that `minimap enemy == 0` cannot hold
         // merely because there is no map.
         if (map == nullptr) throw ScriptError(ScriptError::Kind::Missing, "no live MiniMap");
         // The index is cast straight to the enum, so the four words must stay in the order of the
         // MiniMapKind values, counted from 0.
         return map->Count(static_cast<kit::MiniMapKind>(index));
       }});
}

}  // namespace app
