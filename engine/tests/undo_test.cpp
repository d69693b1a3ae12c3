#include "engine/undoable_session.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tests/played_session.h"
#include "tests/support/seeded_random.h"

namespace quintaro {
namespace {

// A session worked by short steps: a number or text to type and confirm,
// "undo", "redo", "reset", "balance TEXT", "type TEXT" (the input box only),
// or "SYSTEM on|off" with the words of kBettingSystems.
class Player {
public:
    Player() { session.start(); }

    void play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            perform(step);
        }
    }

    void perform(std::string_view step) {
        if (step == "undo") {
            session.undo();
        } else if (step == "redo") {
            session.redo();
        } else if (step == "reset") {
            session.reset();
        } else if (step.starts_with("balance ")) {
            session.confirmAnfangssaldo(step.substr(8));
        } else if (step.starts_with("type ")) {
            session.typeEingabefeld(step.substr(5));
        } else if (!tick(step)) {
            session.typeEingabefeld(step);
            session.confirm();
        }
    }

    bool tick(std::string_view step) {
        for (const BettingSystemName& system : kBettingSystems) {
            for (const bool on : {true, false}) {
                if (step == std::string(system.word) + (on ? " on" : " off")) {
                    session.setSystem(system.system, on);
                    return true;
                }
            }
        }
        return false;
    }

    UndoableSession session;
};

struct UndoCase {
    const char* name;
    std::vector<std::string> played;
    std::vector<std::string> sameAs;
};

class TakingBack : public ::testing::TestWithParam<UndoCase> {};

// Record, displays and totals: everything a session holds.
TEST_P(TakingBack, leavesTheSessionAsTheShorterPlayDoes) {
    const UndoCase& c = GetParam();
    Player played;
    played.play(c.played);
    Player expected;
    expected.play(c.sameAs);

    EXPECT_EQ(played.session.state(), expected.session.state());
    EXPECT_EQ(played.session.displays(), expected.session.displays());
    EXPECT_EQ(played.session.totals(), expected.session.totals());
}

const std::vector<std::string> kSixCoups = {"4", "19", "0", "33", "8", "12"};

std::vector<std::string> join(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, TakingBack,
    ::testing::Values(
        // The retyped number gives what typing the right one gives.
        UndoCase{"mistypedCoupRetyped", {"17", "71", "undo", "17"}, {"17", "17"}},
        UndoCase{"coupWithAllSystems",
                 join({"twins on", "third on"}, join(kSixCoups, {"71", "undo", "17"})),
                 join({"twins on", "third on"}, join(kSixCoups, {"17"}))},
        // A failed entry emptied the board; the box keeps the failed text.
        UndoCase{"failedEntry", join(kSixCoups, {"x", "undo"}), join(kSixCoups, {"type x"})},
        UndoCase{"reset", join(kSixCoups, {"reset", "undo"}), kSixCoups},
        UndoCase{"balance", join(kSixCoups, {"balance 500", "undo"}), kSixCoups},
        UndoCase{"failedBalanceShowedItsText", {"5", "balance 5OO", "undo"}, {"5"}},
        UndoCase{"threeActionsBack",
                 join(kSixCoups, {"reset", "7", "balance 20", "undo", "undo", "undo"}), kSixCoups},
        UndoCase{"nothingToTakeBack", {"undo", "redo"}, {}},
        UndoCase{"redoAfterUndo", {"17", "71", "undo", "redo"}, {"17", "71"}},
        UndoCase{"redoAFailedEntry", {"5", "x", "undo", "redo"}, {"5", "x"}},
        UndoCase{"redoReset", join(kSixCoups, {"reset", "undo", "redo"}),
                 join(kSixCoups, {"reset"})},
        UndoCase{"redoBalance", {"5", "balance 20", "undo", "redo"}, {"5", "balance 20"}},
        UndoCase{"redoAFailedBalance", {"5", "balance 5OO", "undo", "redo"}, {"5", "balance 5OO"}},
        UndoCase{"undoAfterRedo", {"17", "71", "undo", "redo", "undo"}, {"17", "type 71"}},
        UndoCase{
            "redoTwiceInOrder", {"1", "2", "3", "undo", "undo", "redo", "redo"}, {"1", "2", "3"}},
        UndoCase{"newActionForgetsRedo", {"17", "71", "undo", "5", "redo"}, {"17", "5"}},
        // Ticking is no action: undo takes back the coup before it.
        UndoCase{"tickingIsNoAction", {"17", "twins on", "undo"}, {"twins on", "type 17"}},
        // Undo keeps the switches as they are; redo plays with them.
        UndoCase{"switchesSurviveUndo", join(kSixCoups, {"favourite off", "undo"}),
                 join(kSixCoups, {"undo", "favourite off"})},
        UndoCase{"redoUsesTheSwitchesOfNow",
                 join(kSixCoups, {"7", "undo", "favourite off", "redo"}),
                 join(kSixCoups, {"favourite off", "7"})}),
    testing::CaseName{});

TEST(Undo, showsEveryDisplayAsItWasWithTheConfirmedTextInTheBox) {
    Player p;
    p.play({"17"});
    const Displays before = p.session.displays();
    p.play({"71"});

    EXPECT_TRUE(p.session.undo());

    Displays expected = before;
    expected.eingabefeld = "71";
    EXPECT_EQ(p.session.displays(), expected);
}

TEST(Redo, reportsAFailedEntryWithItsTextAndShowsItInTheBox) {
    Player p;
    p.play({"5", "1x", "undo", "type 3"});

    const auto redone = p.session.redo();

    ASSERT_TRUE(redone.has_value());
    EXPECT_EQ(redone->outcome, Outcome::NotAnInteger);
    EXPECT_EQ(redone->action.text, "1x");
    EXPECT_EQ(p.session.displays().eingabefeld, "1x");
    EXPECT_FALSE(p.session.redo().has_value());
}

TEST(Undo, takesBackTheLast1000ActionsAndNoMore) {
    Player p;
    p.play({"1", "2", "3"});
    const SessionState afterThree = p.session.state();
    for (int i = 0; i < 1000; ++i) {
        p.perform(std::to_string(i % 37));
    }
    int undone = 0;
    while (p.session.undo()) {
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(p.session.state(), afterThree);
}

// Long play with bursts of undo and redo between coups, failed entries,
// resets and balances: after every step the session is the one that played
// only the actions still done, in their order. Undo moves the last done
// action onto the redo pile, redo moves it back, and a new action empties the
// pile. Only the input box may differ, as it shows the text taken back.
TEST(UndoAndRedo, inAnyOrderLeaveTheSessionOfTheActionsStillDone) {
    const std::vector<std::string> otherActions = {"reset", "balance 500", "balance 5OO", "x",
                                                   "40"};
    testing::SeededRandom random(19);
    Player played;
    std::vector<std::string> done;
    std::vector<std::string> undone;
    const auto move = [](std::vector<std::string>& from, std::vector<std::string>& to) {
        if (!from.empty()) {
            to.push_back(from.back());
            from.pop_back();
        }
    };
    for (int step = 0; step < 400; ++step) {
        const std::uint64_t roll = random.below(100);
        if (roll < 25) {
            played.perform("undo");
            move(done, undone);
        } else if (roll < 40) {
            played.perform("redo");
            move(undone, done);
        } else {
            const std::string action =
                roll < 48
                    ? otherActions.at(static_cast<std::size_t>(random.below(otherActions.size())))
                    : std::to_string(random.below(kNumberCount));
            played.perform(action);
            done.push_back(action);
            undone.clear();
        }

        Player expected;
        expected.play(done);
        ASSERT_EQ(played.session.state(), expected.session.state()) << "step " << step;
        ASSERT_EQ(played.session.totals(), expected.session.totals()) << "step " << step;
        Displays shown = played.session.displays();
        shown.eingabefeld = expected.session.displays().eingabefeld;
        ASSERT_EQ(shown, expected.session.displays()) << "step " << step;
    }
}

}  // namespace
}  // namespace quintaro
