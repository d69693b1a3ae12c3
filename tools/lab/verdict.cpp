/*
 * Turns a LabReport into plain-English verdicts, one line for the systems together and one for
 * each other variant. verdictOf sorts each variant into a case: nothing staked, too little staked,
 * within chance, better or worse with the order of the numbers carrying it, or better or worse
 * without it. Two signals decide the case: sideOfChance compares the result with the house edge,
 * and the shuffles' rank shows whether the order of the numbers matters. failedChecks and
 * describePercentile supply the named checks and the percentile figures that the sentences quote.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/lab/lab_report.h"
#include "tools/lab/report_format.h"

namespace quintaro::lab {
namespace {

// Each system in its own words.
std::string whatItIs(BettingSystem system) {
    // Every enumerator returns here; the return after the switch only catches a value outside
    // them.
    switch (system) {
        case BettingSystem::Favourite:
            return "the favourite game, which bets the last five to seven numbers while they are "
                   "all different";
        case BettingSystem::Twins:
            return "twin tracking, which bets the number that has just fallen while no number "
                   "fell twice in a row among the last 36";
        case BettingSystem::LawOfTheThird:
            return "the law of the third, which bets the numbers that did not fall in the last 50 "
                   "spins when at most 26 different ones did";
    }
    return "the system";
}

// Gives the one system's own description when wordsOf yields a single word and a ticked system is
// found in kBettingSystems; any other case falls through to the generic wording that lists them
// all.
std::string whatTheyAre(const SystemChoice& systems) {
    const auto words = wordsOf(systems);
    if (words.size() == 1) {
        for (const BettingSystemName& name : kBettingSystems) {
            if (systems.ticks(name.system)) {
                return whatItIs(name.system);
            }
        }
    }
    return "the systems together (" + describe(systems) + ")";
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // No separator before the first name, " and " before the last, ", " between the others:
        // {"a", "b", "c"} gives "a, b and c", and {"a", "b"} gives "a and b".
        text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

std::string tablesOf(const RankResult& rank, const std::string& kind) {
    return "percentile " + describePercentile(rank) + " among " + std::to_string(rank.draws) + " " +
           kind;
}

// Where the result lies against chance: the fair tables say, or without
// them the interval of the return.
int sideOfChance(const VariantResult& variant) {
    // The fair tables' rank wins whenever it exists; the interval is only the fallback.
    if (variant.fairTables.rank) {
        return variant.fairTables.rank->sideOfChance();
    }
    const auto interval = variant.figures.returnInterval();
    // With no interval, or one that still holds the return a fair wheel gives (-1/37), the result
    // counts as within chance (0).
    if (!interval || interval->contains(-kHouseEdge)) {
        return 0;
    }
    // The interval leaves out -1/37 here, so it lies wholly on one side: above it is +1 (better),
    // below it is -1 (worse).
    return interval->low > -kHouseEdge ? 1 : -1;
}

std::string againstFairTables(const VariantResult& variant) {
    if (variant.fairTables.rank) {
        return " (" + tablesOf(*variant.fairTables.rank, "fair tables") + ")";
    }
    // Reached only when sideOfChance had to fall back on the interval, so this wording matches how
    // the side was chosen.
    return " (its 95% interval leaves out the house edge of 1/37)";
}

bool frequencyBias(const LabReport& report) {
    return std::ranges::any_of(report.dataChecks, [](const SourceCheck& source) {
        return source.check.uniformityFails();
    });
}

std::string withinChance(const LabReport& report) {
    std::string text =
        "The result lies within what chance gives at the house edge of 1/37: nothing here beats "
        "chance.";
    // orderOnly is false here, so every failed check is listed, uniformity included.
    if (const auto failed = failedChecks(report, false); !failed.empty()) {
        text += " The data fail some checks all the same: " + joined(failed) + ".";
    }
    return text;
}

// Only called from verdictOf once shuffles.rank exists and lies on the same side, so dereferencing
// it is covered by that caller.
std::string orderCarriesIt(const LabReport& report, const VariantResult& variant, int side) {
    const std::string head =
        "The result is " + std::string(side > 0 ? "better" : "worse") + " than chance gives" +
        againstFairTables(variant) +
        ", and the order of these numbers carries it: shuffled, the same numbers do " +
        (side > 0 ? "worse" : "better") + " (" + tablesOf(*variant.shuffles.rank, "shuffles") +
        ").";
    // Only checks about order count here: a shuffle keeps how often each number falls, so a
    // uniformity failure cannot explain a result that shuffling takes away.
    const auto failed = failedChecks(report, true);
    if (failed.empty()) {
        return head +
               " No check of the data names a pattern in that order, so it may be luck: trying "
               "many systems and tables turns up results like this by chance alone, and it is "
               "no proof about " +
               whatTheyAre(variant.systems) + ".";
    }
    return head + " That is the data, not " + whatTheyAre(variant.systems) + ": the data fail " +
           joined(failed) + ".";
}

// Covers a nonzero side when the shuffles were not run, or when they land within chance or on the
// other side.
std::string orderNotToBlame(const LabReport& report, const VariantResult& variant, int side) {
    const std::string head = "The result is " + std::string(side > 0 ? "better" : "worse") +
                             " than chance gives" + againstFairTables(variant);
    // A simulated run draws from a fair wheel, so neither order nor frequency can explain it, and
    // no data check is consulted.
    if (report.kind == LabRunKind::Simulation) {
        return head +
               ". The spins were a fair wheel's, so this is luck: among many tables some "
               "come out this far.";
    }
    if (!variant.shuffles.rank) {
        return head + ". The order test was not run (" + variant.shuffles.whyNotRun +
               "), so the lab cannot tell whether the order of the numbers carries it.";
    }
    const std::string shuffled =
        ", but the order of the numbers does not carry it: shuffled, they "
        "give as much (" +
        tablesOf(*variant.shuffles.rank, "shuffles") + ").";
    // Any source whose uniformity fails explains a result that survives shuffling, since a shuffle
    // keeps the frequencies.
    if (frequencyBias(report)) {
        return head + shuffled +
               " Some numbers fall more often than others (the uniformity check fails), and " +
               whatTheyAre(variant.systems) + " " +
               (side > 0 ? "happened to bet" : "happened to miss") +
               " them: that is the data, not the system.";
    }
    return head + shuffled +
           " Nor does how often each number falls explain it. Trying many systems and tables "
           "turns up results like this by luck alone, so it is no proof that " +
           (side > 0 ? "the system beats the house edge of 1/37."
                     : "the system does worse than "
                       "the house edge of 1/37.");
}

// The cases go in a fixed order: empty stake, then too small a stake, then side, then the
// shuffles. The side is only read once the stake is large enough to give an interval.
std::string verdictOf(const LabReport& report, const VariantResult& variant) {
    const std::int64_t staked = variant.figures.booked.staked;
    if (staked == 0) {
        return "No bet was placed, so there is nothing to judge.";
    }
    if (staked < kLeastUnitsForAnInterval) {
        return "Too few bets to judge: " + std::to_string(staked) + " units staked, and at least " +
               std::to_string(kLeastUnitsForAnInterval) +
               " are needed to tell a result from chance.";
    }
    const int side = sideOfChance(variant);
    if (side == 0) {
        return withinChance(report);
    }
    // The order carries the result only when the shuffles fall on the same side as the original;
    // if the shuffles are within chance (0) or on the opposite side, the case goes to
    // orderNotToBlame.
    if (variant.shuffles.rank && variant.shuffles.rank->sideOfChance() == side) {
        return orderCarriesIt(report, variant, side);
    }
    return orderNotToBlame(report, variant, side);
}

}  // namespace

// A name is listed once even when several sources fail the same check. With orderOnly, each
// source's first row (uniformity) is dropped, while repeated blocks always count as being about
// order.
std::vector<std::string> failedChecks(const LabReport& report, bool orderOnly) {
    std::vector<std::string> names;
    const auto add = [&](const CheckRow& row, bool aboutOrder) {
        if (row.fails && (aboutOrder || !orderOnly) &&
            std::ranges::find(names, row.name) == names.end()) {
            names.push_back(row.name);
        }
    };
    for (const SourceCheck& source : report.dataChecks) {
        const auto rows = checkRows(source.check);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Uniformity, the first row, is the only check a shuffle keeps.
            add(rows[i], i > 0);
        }
    }
    if (report.repeatedBlocks) {
        add(checkRow(*report.repeatedBlocks), true);
    }
    return names;
}

// The first line has no prefix; index 0 of report.variants is skipped, and every later variant
// gets its systems and "alone:" in front of its verdict.
std::vector<std::string> verdictLines(const LabReport& report) {
    std::vector<std::string> lines{verdictOf(report, report.together())};
    for (std::size_t v = 1; v < report.variants.size(); ++v) {
        const VariantResult& alone = report.variants[v];
        lines.push_back(describe(alone.systems) + " alone: " + verdictOf(report, alone));
    }
    return lines;
}

// Decimals are max(1, ceil(log10(draws)) - 2): 1000 draws give 1 decimal and 10000 give 2, while
// 100 still gives 1.
std::string describePercentile(const RankResult& rank) {
    // One decimal, or as many as the draws resolve: 99.99 among 10000.
    const int decimals =
        std::max(1, static_cast<int>(std::ceil(std::log10(static_cast<double>(rank.draws)))) - 2);
    // One draw's width in percent. max(draws, 1) keeps the division off zero.
    const double step = 100.0 / static_cast<double>(std::max<std::int64_t>(rank.draws, 1));
    // Past every draw the exact percentile is not known, so only a bound is printed: with 10000
    // draws the step is 0.01, giving "> 99.99", and belowAll gives "< 0.01".
    if (rank.aboveAll()) {
        return "> " + fixed(100.0 - step, decimals);
    }
    if (rank.belowAll()) {
        return "< " + fixed(step, decimals);
    }
    return fixed(rank.percentile(), decimals);
}

}  // namespace quintaro::lab
