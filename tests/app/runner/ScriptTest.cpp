/*
 * Checks how script text turns into numbered lines of words, without an engine or a game.
 * SplitLine is tested on single lines through two tables, one of accepted lines with their words
 * and one of rejected lines with part of their message. Parse is then tested on whole texts, for
 * line numbers and error reports, and Load on paths it cannot read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner/Script.h"
#include "app/runner/ScriptError.h"

namespace app {
namespace {

using Word = ScriptLine::Word;

// The flag tells whether a word was quoted, and it takes part in the comparison: absent and
// "absent" have the same text but are different words.
Word Plain(std::string text) { return {std::move(text), false}; }
Word Quoted(std::string text) { return {std::move(text), true}; }

struct SplitCase {
  const char* line;
  std::vector<Word> words;
};

class SplitLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLineTest, SplitsIntoWords) { EXPECT_EQ(Script::SplitLine(GetParam().line), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(
    Quoting, SplitLineTest,
    ::testing::Values(
        SplitCase{"", {}}, SplitCase{" \t ", {}}, SplitCase{"# only a comment", {}},
        SplitCase{"frames 3", {Plain("frames"), Plain("3")}},
        SplitCase{"  tap\tCanvas/Play  ", {Plain("tap"), Plain("Canvas/Play")}},
        // A comment may follow a word directly; inside quotes '#' is text.
        SplitCase{"frames 3# three", {Plain("frames"), Plain("3")}},
        SplitCase{"type Name \"#1 \"# note", {Plain("type"), Plain("Name"), Quoted("#1 ")}},
        SplitCase{"type Name \"Sir \\\"Quote\\\" \\\\ the Bold\"",
                  {Plain("type"), Plain("Name"), Quoted("Sir \"Quote\" \\ the Bold")}},
        // An empty quoted word is a word, and quoting tells "absent" (text) from absent (keyword).
        SplitCase{"type Name \"\"", {Plain("type"), Plain("Name"), Quoted("")}},
        SplitCase{"expect pref K == \"absent\"",
                  {Plain("expect"), Plain("pref"), Plain("K"), Plain("=="), Quoted("absent")}},
        // Outside quotes a backslash is an ordinary character.
        SplitCase{"print a\\b:Text.text", {Plain("print"), Plain("a\\b:Text.text")}}));

class SplitLineErrorTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// The message is matched in part only, so its wording may grow, but the kind must be Malformed.
// FAIL is reached when SplitLine accepts the line.
TEST_P(SplitLineErrorTest, RejectsWithMessage) {
  try {
    Script::SplitLine(GetParam().first);
    FAIL() << "accepted: " << GetParam().first;
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.GetKind(), ScriptError::Kind::Malformed);
    EXPECT_NE(std::string(e.what()).find(GetParam().second), std::string::npos) << e.what();
  }
}

// In the second case the last backslash has nothing left to escape, so the line counts as an open
// quote and not as an unknown escape.
INSTANTIATE_TEST_SUITE_P(Faults, SplitLineErrorTest,
                         ::testing::Values(std::pair{"type Name \"Assassin", "unterminated quote"},
                                           std::pair{"type Name \"ends in a backslash\\",
                                                     "unterminated quote"},
                                           std::pair{"type Name \"tab\\t\"", "unknown escape \\t"},
                                           std::pair{"type Name \"glued\"on", "right after a closing quote"},
                                           std::pair{"type Na\"me\" x", "a quote inside a word"}));

TEST(ScriptParseTest, KeepsLineNumbersAndSkipsBlankLines) {
  // Numbers count the lines of the text, not the ones kept: the header, the blank line and the
  // indented comment are dropped, yet the two commands report 3 and 5. The carriage return must
  // not end up in the word 1, and the last line needs no newline.
  const Script script = Script::Parse("# header\n\nframes 1\r\n  # indented comment\ntap Canvas/Play");
  ASSERT_EQ(script.Lines().size(), 2u);
  EXPECT_EQ(script.Lines()[0].number, 3);
  EXPECT_EQ(script.Lines()[0].words, (std::vector<Word>{Plain("frames"), Plain("1")}));
  EXPECT_EQ(script.Lines()[1].number, 5);

  // The literal is split because a hex escape takes all hex digits that follow: joined, the f of
  // frames would become part of the last escape.
  const Script marked = Script::Parse("\xEF\xBB\xBF" "frames 1\n");
  ASSERT_EQ(marked.Lines().size(), 1u);
  EXPECT_EQ(marked.Lines()[0].words[0], Plain("frames")) << "a byte-order mark is no part of the first word";
}

TEST(ScriptParseTest, ReportsTheLineOfTheFault) {
  try {
    Script::Parse("frames 1\n\ntype Name \"open\nframes 2\n");
    FAIL() << "accepted an unterminated quote";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_EQ(e.Report(), "line 3: unterminated quote");
    EXPECT_EQ(e.Exit(), kExitBadScript);
  }
}

TEST(ScriptParseTest, RefusesAFileItCannotRead) {
  // The first path does not exist and the second is a directory; both must throw instead of
  // yielding an empty script.
  EXPECT_THROW(Script::Load("/nonexistent/warrior/test.script"), ScriptError);
  EXPECT_THROW(Script::Load(::testing::TempDir()), ScriptError);
}

}  // namespace
}  // namespace app
