// Undo and redo in the trace: over long scripts that mix every action with
// bursts of "undo" and "redo", each record must be what the rules say,
// checked against the records written before it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/seeded_random.h"
#include "tools/replay/tests/script_trace.h"

namespace quintaro::replay::testing {
namespace {

using nlohmann::json;

// A script of `lines` random lines.
std::string randomScript(std::uint64_t seed, int lines) {
    static const std::vector<std::string> kOthers = {
        "ok",           "enter",         "x",        "37",        "-5",       "reset",
        "balance 500",  "balance 5OO",   "twins on", "twins off", "third on", "third off",
        "favourite on", "favourite off", "enter 12", "# comment", "",         "balance"};
    quintaro::testing::SeededRandom random(seed);
    std::string script;
    for (int i = 0; i < lines; ++i) {
        const std::uint64_t roll = random.below(100);
        std::string line;
        if (roll < 55) {
            line = std::to_string(random.below(roll < 30 ? 8 : 37));
        } else if (roll < 70) {
            line = kOthers.at(random.below(kOthers.size()));
        } else {
            // A burst of one to five.
            const std::string word = roll < 85 ? "undo" : "redo";
            for (std::uint64_t n = random.below(5); n > 0; --n) {
                script += word + "\n";
            }
            line = word;
        }
        script += line + "\n";
    }
    return script;
}

bool isUndoable(const std::string& action) {
    for (const std::string_view other : {"undo", "redo", "start"}) {
        if (action == other) {
            return false;
        }
    }
    return !action.ends_with(" on") && !action.ends_with(" off");
}

// The state and the displays of a record, with the switches of `switchesOf`.
json shownWithSwitchesOf(const json& record, const json& switchesOf) {
    json shown = {{"state", record.at("state")}, {"view", record.at("view")}};
    for (const char* field : {"Favoritenspiel", "Zwillingsspiel", "Restantenspiel"}) {
        shown["state"][field] = switchesOf.at("state").at(field);
    }
    return shown;
}

json shown(const json& record) {
    return shownWithSwitchesOf(record, record);
}

// What undo can take back: the record before an action and the record of it.
// Before a coup the input box held the text the coup confirmed, which is what
// undo puts back into it.
struct Done {
    json before;
    json after;
    std::string line;  // the line that did it the first time
};

bool isCoup(const std::string& line) {
    return line != "reset" && line != "balance" && !line.starts_with("balance ");
}

Done done(const json& before, const json& record, const std::string& line) {
    Done d{before, record, line};
    if (line == "enter" || line.starts_with("enter ")) {
        d.before["view"]["Eingabefeld"] = line.size() > 6 ? line.substr(6) : "";
    } else if (line != "ok" && isCoup(line)) {
        d.before["view"]["Eingabefeld"] = line;
    }
    return d;
}

TEST(UndoTrace, everyUndoAndRedoLeavesWhatTheRulesSay) {
    for (const std::uint64_t seed : {1U, 2U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Trace trace = traceOf(randomScript(seed, 2000));
        std::vector<Done> undoable;
        std::vector<Done> redoable;
        int undone = 0;
        int redone = 0;
        for (std::size_t i = 1; i < trace.size(); ++i) {
            const json& before = trace[i - 1];
            const json& record = trace[i];
            const std::string action = record.at("action");
            SCOPED_TRACE("record " + std::to_string(i) + " '" + action + "'");
            if (action == "undo") {
                ASSERT_TRUE(record.at("error").is_null());
                if (undoable.empty()) {
                    ASSERT_EQ(shown(record), shown(before));
                    continue;
                }
                // Everything as before the action, but the switches as they are.
                ASSERT_EQ(shown(record), shownWithSwitchesOf(undoable.back().before, before));
                redoable.push_back(undoable.back());
                undoable.pop_back();
                ++undone;
            } else if (action == "redo") {
                if (redoable.empty()) {
                    ASSERT_TRUE(record.at("error").is_null());
                    ASSERT_EQ(shown(record), shown(before));
                    continue;
                }
                // Done again as it was: on the same state with the same
                // switches, the same result. (A switch ticked since, or an
                // earlier redo with other switches, may change the state; the
                // input box gets the action's text back, whatever it held.)
                Done again = redoable.back();
                redoable.pop_back();
                if (before.at("state") == again.before.at("state")) {
                    ASSERT_EQ(record.at("error"), again.after.at("error"));
                    ASSERT_EQ(shown(record), shownWithSwitchesOf(again.after, before));
                }
                // Done again, a coup confirms the text it confirmed first.
                Done redoneNow{before, record, again.line};
                if (isCoup(again.line)) {
                    redoneNow.before["view"]["Eingabefeld"] =
                        again.before.at("view").at("Eingabefeld");
                }
                undoable.push_back(redoneNow);
                ++redone;
            } else if (isUndoable(action)) {
                undoable.push_back(done(before, record, action));
                redoable.clear();
            }
        }
        // The scripts really took back and redid actions.
        EXPECT_GT(undone, 200);
        EXPECT_GT(redone, 60);
    }
}

}  // namespace
}  // namespace quintaro::replay::testing
