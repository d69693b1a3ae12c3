#include "tools/lab/text_report.h"

#include <array>
#include <cstdio>
#include <iomanip>
#include <string>

namespace quintaro::lab {
namespace {

constexpr int kLabelWidth = 34;
constexpr int kValueWidth = 12;
constexpr std::array<const char*, 3> kSpinsBefore = {"1 spin", "2 spins", "3 spins"};

std::string fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

std::string signedFixed(double value, int decimals) {
    return (value >= 0 ? "+" : "") + fixed(value, decimals);
}

// A p-value or chance: fixed above 0.001, else in powers of ten.
std::string chance(double p) {
    if (p >= 0.001) {
        return fixed(p, 3);
    }
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.1e", p);
    return text.data();
}

void row(std::ostream& out, const std::string& label, const std::string& value,
         const std::string& remark = {}) {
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

// A remark that says, beside the result, that a check failed.
std::string failing(bool fails, const std::string& remark) {
    return fails ? remark + "   FAILS: not what a fair wheel gives" : remark;
}

std::string heading(const LabReport& report) {
    if (report.kind == LabRunKind::Simulation) {
        return "Simulation of " + std::to_string(report.figures.spins()) +
               " spins of a fair wheel, seed " + std::to_string(report.seed);
    }
    std::string text = "Backtest of ";
    for (std::size_t i = 0; i < report.sources.size(); ++i) {
        text += (i > 0 ? ", " : "") + report.sources[i];
    }
    return text;
}

void writeDataCheck(const SourceCheck& source, std::ostream& out) {
    const DataCheckResult& c = source.check;
    out << "\nData check of " << source.source << "\n";
    row(out, "uniformity, chi-square (36 df)", fixed(c.chiSquare, 1),
        failing(c.uniformityFails(), "p " + chance(c.uniformityP)));
    for (std::size_t i = 0; i < c.repeats.size(); ++i) {
        const RepeatTest& r = c.repeats.at(i);
        row(out, std::string("same number as ") + kSpinsBefore.at(i) + " before",
            fixed(r.rate(), 4),
            failing(c.repeatFails(i), "z " + signedFixed(r.z(), 2) + ", p " + chance(r.pValue()) +
                                          "; 1/37 = 0.0270"));
    }
    row(out, "longest run of one number", c.longestRun.length,
        failing(c.runFails(), "chance of one as long anywhere: " + chance(c.runChanceAnywhere)));
    if (c.longestRepeat.length == 0) {
        row(out, "longest repeated block", "none", "no block of 12 or more repeats the one before");
    } else {
        row(out, "longest repeated block", c.longestRepeat.length,
            failing(c.repeatedBlockFails(),
                    "chance of one as long anywhere: " + chance(c.repeatChanceAnywhere)));
    }
    if (c.anyFails()) {
        out << "  The data deviate from a fair wheel (p < 0.001 after correcting for "
            << kDataChecks << " checks).\n";
        if (c.recentNumbersFavoured()) {
            out << "  A system that bets recent numbers profits from this deviation of the data,\n"
                   "  not from the system.\n";
        }
    }
}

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
    if (f.sessions == 1) {
        row(out, "final balance", f.finalBalanceSum);
        return;
    }
    row(out, "final balance, mean", fixed(f.meanFinalBalance(), 1),
        "lowest " + std::to_string(f.lowestFinalBalance) + ", highest " +
            std::to_string(f.highestFinalBalance));
}

void writeFigures(const LabReport& report, std::ostream& out) {
    const BacktestFigures& f = report.figures;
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

void writeChance(const LabReport& report, std::ostream& out) {
    const ChanceView& chance = report.chance;
    row(out, "expected loss at 1/37", fixed(report.figures.expectedLoss(), 1),
        "on " + std::to_string(report.figures.booked.staked) + " units staked");
    if (chance.fairTables == 0) {
        row(out, "fair tables", "none", chance.whyNoFairTables);
        return;
    }
    row(out, "fair tables", chance.fairTables,
        "same lengths and systems, seed " + std::to_string(report.seed));
    if (chance.percentile) {
        row(out, "percentile of the net result", fixed(*chance.percentile, 1),
            "share of fair tables that did worse");
    }
}

}  // namespace

void writeTextReport(const LabReport& report, std::ostream& out) {
    out << heading(report) << '\n';
    out << "Systems: " << describe(report.systems) << "; initial balance " << report.initialBalance
        << '\n';
    for (const SourceCheck& source : report.dataChecks) {
        writeDataCheck(source, out);
    }
    out << "\nResult\n";
    writeFigures(report, out);
    out << "\nChance\n";
    writeChance(report, out);
    out << "\nVerdict: " << verdictOf(report) << '\n';
}

}  // namespace quintaro::lab
