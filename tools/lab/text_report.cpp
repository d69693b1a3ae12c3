/*
 * Writes a LabReport as plain text, in this order: a heading, the systems and initial balance,
 * data checks, result figures, chance tests, each system alone, and the verdict lines. Every
 * figure goes through row(), which pads the label on the left to 34 characters and the value on
 * the right to 12, with an optional remark after three spaces. Integer values and check rows are
 * converted and passed to that one row(). The combined variant supplies the figures and chance
 * tests. Variants from index 1 on are listed separately as each system alone.
 */
#include "tools/lab/text_report.h"

#include <iomanip>
#include <string>

#include "tools/lab/report_format.h"

namespace quintaro::lab {
namespace {

// setw pads but never truncates, so a longer label or value pushes the rest of its row to the
// right.
constexpr int kLabelWidth = 34;
constexpr int kValueWidth = 12;

void row(std::ostream& out, const std::string& label, const std::string& value,
         const std::string& remark = {}) {
    // std::left and std::right stay set on the stream, so both are set on every row. setw applies
    // only to the next output.
    out << "  " << std::left << std::setw(kLabelWidth) << label << std::right
        << std::setw(kValueWidth) << value;
    if (!remark.empty()) {
        out << "   " << remark;
    }
    out << '\n';
}

void row(std::ostream& out, const std::string& label, std::int64_t value,
         const std::string& remark = {}) {
    row(out, label, std::to_string(value), remark);
}

// A check's row, with a word beside a check that fails.
void row(std::ostream& out, const CheckRow& check) {
    // A failing check keeps its own remark and adds the warning after it.
    row(out, check.label, check.value,
        check.fails ? check.remark + "   FAILS: not what a fair wheel gives" : check.remark);
}

// A simulation is titled with its total spins and seed. A backtest lists its sources joined by ",
// ".
std::string heading(const LabReport& report) {
    if (report.kind == LabRunKind::Simulation) {
        return "Simulation of " + std::to_string(report.together().figures.spins()) +
               " spins of a fair wheel, seed " + std::to_string(report.seed);
    }
    std::string text = "Backtest of ";
    for (std::size_t i = 0; i < report.sources.size(); ++i) {
        text += (i > 0 ? ", " : "") + report.sources[i];
    }
    return text;
}

void writeDeviation(bool fails, std::ostream& out) {
    if (fails) {
        out << "  The data deviate from a fair wheel (p < 0.001 after correcting for "
            << kDataChecks << " checks).\n";
    }
}

// With exactly one file, the repeated-block row joins that file's section and counts toward its
// deviation. Otherwise, including when there are no data checks at all, it gets its own "all files
// together" section.
void writeDataChecks(const LabReport& report, std::ostream& out) {
    const bool oneFile = report.dataChecks.size() == 1;
    for (const SourceCheck& source : report.dataChecks) {
        out << "\nData check of " << source.source << "\n";
        bool fails = false;
        for (const CheckRow& check : checkRows(source.check)) {
            row(out, check);
            fails = fails || check.fails;
        }
        if (oneFile && report.repeatedBlocks) {
            const CheckRow blocks = checkRow(*report.repeatedBlocks);
            row(out, blocks);
            fails = fails || blocks.fails;
        }
        writeDeviation(fails, out);
    }
    if (!oneFile && report.repeatedBlocks) {
        out << "\nData check of all files together\n";
        const CheckRow blocks = checkRow(*report.repeatedBlocks);
        row(out, blocks);
        writeDeviation(blocks.fails, out);
    }
}

// Without a return there is no interval to show, so the row shows "-" and stops.
void writeReturn(const BacktestFigures& f, std::ostream& out) {
    const auto r = f.returnPerUnit();
    if (!r) {
        row(out, "return per unit staked", "-", "no unit was staked");
        return;
    }
    const auto interval = f.returnInterval();
    row(out, "return per unit staked", fixed(*r, 4),
        interval ? "95% CI " + fixed(interval->low, 4) + " to " + fixed(interval->high, 4)
                 : "too few bets for an interval");
}

// The branches are tried in order. A balance not above 0 is reported first, whatever the sessions
// did. A single session shows the spin where it was ruined. Several sessions show a count of
// ruined sessions and the earliest spin.
void writeRuin(const BacktestFigures& f, std::int32_t initialBalance, std::ostream& out) {
    if (initialBalance <= 0) {
        row(out, "balance reached 0", "at start", "the initial balance is not above 0");
    } else if (f.sessionsRuined == 0) {
        row(out, "balance reached 0", "never");
    } else if (f.sessions == 1) {
        row(out, "balance reached 0", "spin " + std::to_string(f.earliestRuin));
    } else {
        row(out, "sessions whose balance reached 0", f.sessionsRuined,
            "the first at spin " + std::to_string(f.earliestRuin) + " of its session");
    }
}

void writeFinalBalance(const BacktestFigures& f, std::ostream& out) {
    // One session's final balance is the sum itself. With more sessions, the mean, lowest and
    // highest are shown.
    if (f.sessions == 1) {
        row(out, "final balance", f.finalBalanceSum);
        return;
    }
    row(out, "final balance, mean", fixed(f.meanFinalBalance(), 1),
        "lowest " + std::to_string(f.lowestFinalBalance) + ", highest " +
            std::to_string(f.highestFinalBalance));
}

void writeFigures(const LabReport& report, std::ostream& out) {
    const BacktestFigures& f = report.together().figures;
    row(out, "sessions", f.sessions);
    row(out, "spins", f.spins());
    if (report.skippedValues > 0) {
        row(out, "bad values skipped", report.skippedValues);
    }
    row(out, "spins with a bet", f.spinsWithBet);
    row(out, "units staked", f.booked.staked);
    row(out, "units won", f.booked.won);
    row(out, "net result", f.net());
    writeReturn(f, out);
    row(out, "hits", f.booked.hits);
    row(out, "longest run of losing bets", f.longestLosingRun);
    row(out, "largest drawdown", f.largestDrawdown);
    row(out, "lowest balance", f.lowestBalance);
    writeRuin(f, report.initialBalance, out);
    writeFinalBalance(f, out);
}

// The rows of one test of chance: how many draws, and where the result fell.
void writeChanceTest(const ChanceTest& test, const BacktestFigures& figures,
                     const std::string& draws, const std::string& what, std::uint64_t seed,
                     std::ostream& out) {
    // A test that did not run shows "none" and the reason it gives.
    if (!test.rank) {
        row(out, draws, "none", test.whyNotRun);
        return;
    }
    const RankResult& rank = *test.rank;
    row(out, draws, rank.draws,
        (rank.stoppedEarly ? "stopped early: the result lies well inside them; " : what + ", ") +
            "seed " + std::to_string(seed));
    // With nothing staked there is no result to rank, so the percentile is shown as "-".
    if (figures.booked.staked == 0) {
        row(out, "percentile among " + draws, "-", "no bet, so nothing to compare");
    } else {
        row(out, "percentile among " + draws, describePercentile(rank),
            "share of " + draws + " that did worse");
    }
}

void writeChance(const LabReport& report, std::ostream& out) {
    const VariantResult& together = report.together();
    row(out, "expected loss at 1/37", fixed(together.figures.expectedLoss(), 1),
        "on " + std::to_string(together.figures.booked.staked) + " units staked");
    writeChanceTest(together.fairTables, together.figures, "fair tables",
                    "same lengths and systems", report.seed, out);
    writeChanceTest(together.shuffles, together.figures, "shuffles",
                    "each file's numbers in shuffled order", report.seed, out);
}

// "; percentile 45.0 among 20 fair tables", or nothing for a test not run.
std::string percentileAmong(const ChanceTest& test, const std::string& draws) {
    if (!test.rank) {
        return {};
    }
    return "; percentile " + describePercentile(*test.rank) + " among " +
           std::to_string(test.rank->draws) + " " + draws;
}

void writeEachAlone(const LabReport& report, std::ostream& out) {
    // With fewer than two variants there is nothing beyond the combined one, so the section is
    // left out.
    if (report.variants.size() < 2) {
        return;
    }
    out << "\nEach system alone\n";
    for (std::size_t v = 1; v < report.variants.size(); ++v) {
        const VariantResult& alone = report.variants[v];
        const BacktestFigures& f = alone.figures;
        const auto r = f.returnPerUnit();
        // *r is used only when something was staked. Otherwise the remark says no unit was staked.
        const std::string remark = f.booked.staked == 0
                                       ? "no unit was staked"
                                       : "net; " + fixed(*r, 4) + " per unit staked" +
                                             percentileAmong(alone.fairTables, "fair tables") +
                                             percentileAmong(alone.shuffles, "shuffles");
        row(out, describe(alone.systems), f.net(), remark);
    }
}

}  // namespace

void writeTextReport(const LabReport& report, std::ostream& out) {
    out << heading(report) << '\n';
    out << "Systems: " << describe(report.systems()) << "; initial balance "
        << report.initialBalance << '\n';
    writeDataChecks(report, out);
    out << "\nResult\n";
    writeFigures(report, out);
    out << "\nChance\n";
    writeChance(report, out);
    writeEachAlone(report, out);
    // front() needs at least one verdict line. The first follows "Verdict:", and each further line
    // is indented by two spaces.
    const auto verdicts = verdictLines(report);
    out << "\nVerdict: " << verdicts.front() << '\n';
    for (std::size_t i = 1; i < verdicts.size(); ++i) {
        out << "  " << verdicts[i] << '\n';
    }
}

}  // namespace quintaro::lab
