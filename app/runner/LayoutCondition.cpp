/*
 * Adds a condition that works in two stages: its words are checked when the script is parsed, and
 * the layout is measured each time the condition is checked.
 */
#include "app/runner/LayoutCondition.h"

#include <string>
#include <vector>

#include "app/runner/ConditionTable.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/ScriptText.h"
#include "engine/Engine.h"
#include "engine/ui/UiView.h"

namespace app {

void AddLayoutForm(ConditionTable& table) {
  const std::string usage = "layout fits";
  table.Add(
      {usage,
       [](const ConditionTable::Words& w, std::size_t at) { return !w[at].quoted && w[at].text == "layout"; },
       [usage](ScriptRunner& runner, const ConditionTable::Words& w, std::size_t& at) {
         // `matches` looked only at the first word, so a wrong or absent second one is reported
         // here with this form's own usage.
         if (at + 1 >= w.size() || w[at + 1].quoted || w[at + 1].text != "fits") {
           const std::string got = at + 1 < w.size() ? ScriptText::Word(w[at + 1].text) : "nothing";
           throw ScriptError(ScriptError::Kind::Malformed,
                             "expected fits, got " + got + " (usage: " + usage + ")");
         }
         at += 2;
         // The text is left empty for ConditionTable::Parse to spell from the two words just
         // passed. The check keeps a reference to the runner, which must outlive the condition.
         return Condition{{}, [&runner] {
                            const std::vector<std::string> faults =
                                engine::UiView::LayoutFaults(runner.GetEngine().Scenes());
                            std::string got;
                            for (const std::string& fault : faults) got += (got.empty() ? "" : "; ") + fault;
                            return Condition::Result{faults.empty(), got};
                          }};
       }});
}

}  // namespace app
