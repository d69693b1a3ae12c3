/*
 * Checks parseAction against a table of lines and expected actions, running one parameterized test
 * per case. The cases are grouped by the kind of line. Each case compares the whole returned
 * variant, so both the chosen alternative and its text must match.
 */
#include "tools/replay/action.h"

#include <gtest/gtest.h>

namespace quintaro::replay {
namespace {

// One row of the table: a script line and the action it must parse to.
struct ActionCase {
    std::string_view line;
    Action expected;
};

// Lets gtest print a failing case as its quoted line instead of raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class ParseAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ParseAction, followsTheTableOfActions) {
    // Equality uses the defaulted operator== of each alternative, compared through std::variant.
    EXPECT_EQ(parseAction(GetParam().line), GetParam().expected);
}

// Empty lines and '#' lines are skipped; "#17" stays a comment even though it looks like a number.
INSTANTIATE_TEST_SUITE_P(
    Skipped, ParseAction,
    ::testing::Values(ActionCase{"", SkipLine{}}, ActionCase{"#", SkipLine{}},
                      ActionCase{"# a comment", SkipLine{}}, ActionCase{"#17", SkipLine{}},
                      // Only a '#' as the very first character makes a comment.
                      ActionCase{" # not a comment", EnterText{" # not a comment"}}));

// Only one space after "enter" is dropped, so "enter  17 " keeps " 17 ". A keyword after "enter "
// is plain text. Anything that differs in case or spacing from "ok" or "enter" is entered whole.
INSTANTIATE_TEST_SUITE_P(
    OkAndEnter, ParseAction,
    ::testing::Values(ActionCase{"ok", PressOk{}}, ActionCase{"enter", EnterText{""}},
                      ActionCase{"enter ", EnterText{""}}, ActionCase{"enter 17", EnterText{"17"}},
                      // The text after "enter " is taken exactly, spaces included.
                      ActionCase{"enter  17 ", EnterText{" 17 "}},
                      ActionCase{"enter enter", EnterText{"enter"}},
                      ActionCase{"enter ok", EnterText{"ok"}},
                      // Near misses are entered as they stand.
                      ActionCase{"OK", EnterText{"OK"}}, ActionCase{"ok ", EnterText{"ok "}},
                      ActionCase{" ok", EnterText{" ok"}},
                      ActionCase{"entered", EnterText{"entered"}},
                      ActionCase{"Enter 5", EnterText{"Enter 5"}}));

// "undo " and "redo 2" are neither undo nor redo, because these keywords take no text at all.
INSTANTIATE_TEST_SUITE_P(UndoAndRedo, ParseAction,
                         ::testing::Values(ActionCase{"undo", Undo{}}, ActionCase{"redo", Redo{}},
                                           // Whole lines in lower case only.
                                           ActionCase{"Undo", EnterText{"Undo"}},
                                           ActionCase{"undo ", EnterText{"undo "}},
                                           ActionCase{"redo 2", EnterText{"redo 2"}}));

// "balance" takes text the way "enter" does, while "reset" must stand alone; "balances" lacks the
// space and is entered.
INSTANTIATE_TEST_SUITE_P(ResetAndBalance, ParseAction,
                         ::testing::Values(ActionCase{"reset", PressReset{}},
                                           ActionCase{"reset ", EnterText{"reset "}},
                                           ActionCase{"Reset", EnterText{"Reset"}},
                                           ActionCase{"balance", ConfirmAnfangssaldo{""}},
                                           ActionCase{"balance ", ConfirmAnfangssaldo{""}},
                                           ActionCase{"balance 0500", ConfirmAnfangssaldo{"0500"}},
                                           ActionCase{"balance  5 0", ConfirmAnfangssaldo{" 5 0"}},
                                           ActionCase{"balances", EnterText{"balances"}}));

// A system word needs exactly one space and exactly "on" or "off"; "third" alone, "twins  on" and
// "favourite on " are all entered as text.
INSTANTIATE_TEST_SUITE_P(
    Switches, ParseAction,
    ::testing::Values(ActionCase{"favourite on", TickSystem{BettingSystem::Favourite, true}},
                      ActionCase{"favourite off", TickSystem{BettingSystem::Favourite, false}},
                      ActionCase{"twins on", TickSystem{BettingSystem::Twins, true}},
                      ActionCase{"twins off", TickSystem{BettingSystem::Twins, false}},
                      ActionCase{"third on", TickSystem{BettingSystem::LawOfTheThird, true}},
                      ActionCase{"third off", TickSystem{BettingSystem::LawOfTheThird, false}},
                      ActionCase{"third", EnterText{"third"}},
                      ActionCase{"twins  on", EnterText{"twins  on"}},
                      ActionCase{"favourite on ", EnterText{"favourite on "}}));

// Parsing does not check numbers: "-$FF" and "abc" become entered text just like "17".
INSTANTIATE_TEST_SUITE_P(Numbers, ParseAction,
                         ::testing::Values(ActionCase{"17", EnterText{"17"}},
                                           ActionCase{"0", EnterText{"0"}},
                                           ActionCase{" 17", EnterText{" 17"}},
                                           ActionCase{"-$FF", EnterText{"-$FF"}},
                                           ActionCase{"abc", EnterText{"abc"}}));

}  // namespace
}  // namespace quintaro::replay
