#include "tools/lab/lab_command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

#include "tools/lab/balance_plot.h"
#include "tools/lab/fair_tables.h"
#include "tools/lab/json_report.h"
#include "tools/lab/lab_command_line.h"
#include "tools/lab/output_file.h"
#include "tools/lab/permanence_backtest.h"
#include "tools/lab/simulation.h"
#include "tools/lab/text_report.h"

namespace quintaro::lab {
namespace {

constexpr std::string_view kProgram = "quintaro-lab";
// The default chance view plays 1000 fair tables only up to this many coups
// (about ten seconds on two cores); beyond it the user asks for them.
constexpr std::int64_t kDefaultFairCoupBudget = 200'000'000;
constexpr std::size_t kMostBacktestTraces = 6;
constexpr std::int64_t kMostSimulationTraces = 3;

// tables * spins, or 0 (unknown) where that would not fit.
std::int64_t coupsOf(std::int64_t tables, std::int64_t spins) {
    return spins > std::numeric_limits<std::int64_t>::max() / tables ? 0 : tables * spins;
}

// The observed sessions of a run, ready for the chance view and the plot.
struct ObservedRun {
    LabReport report;
    std::vector<std::int64_t> sessionLengths;
    BalancePlot plot;
    bool refused = false;
};

class LabCommand {
public:
    LabCommand(LabSettings settings, std::ostream& out, std::ostream& err)
        : m_settings(std::move(settings)),
          m_out(out),
          m_err(err),
          m_showProgress(&err == &std::cerr && ProgressIndicator::standardErrorIsTerminal()) {}

    int run() {
        if (!openOutputs()) {
            return kExitRefused;
        }
        ObservedRun observed =
            m_settings.mode == LabMode::Report ? replayFiles() : simulateTables();
        if (observed.refused) {
            return kExitRefused;
        }
        addChanceView(observed);
        writeReport(observed.report);
        if (const auto problem = flushProblem(m_out)) {
            return fail("cannot write the report: " + *problem);
        }
        return completeOutputs(observed) ? kExitDone : kExitRefused;
    }

private:
    int fail(const std::string& message) {
        m_err << kProgram << ": " << message << '\n';
        return kExitRefused;
    }

    // Every output asked for is made before the run, so that one that cannot
    // be written is found before any work is done.
    bool openOutputs() {
        std::string problem;
        if (m_settings.csvPath) {
            m_csvFile = OutputFile::open(*m_settings.csvPath, m_out, problem);
            if (!m_csvFile) {
                fail(problem);
                return false;
            }
            m_csv = std::make_unique<CoupCsvWriter>(m_csvFile->stream());
        }
        if (m_settings.plotPath) {
            m_plotFile = OutputFile::open(*m_settings.plotPath, m_out, problem);
            if (!m_plotFile) {
                fail(problem);
                return false;
            }
        }
        return true;
    }

    bool completeOutputs(const ObservedRun& observed) {
        if (m_csvFile) {
            if (const auto problem = m_csvFile->commit()) {
                fail(*problem);
                return false;
            }
        }
        if (m_plotFile) {
            if (const auto problem =
                    saveBalancePlot(observed.plot, m_plotFile->writePath(), *m_settings.plotPath)) {
                fail(*problem);
                return false;
            }
            if (const auto problem = m_plotFile->commit()) {
                fail(*problem);
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] LabReport reportHead(LabRunKind kind) const {
        LabReport report;
        report.kind = kind;
        report.systems = m_settings.systems;
        report.initialBalance = m_settings.initialBalance;
        report.seed = m_settings.seed;
        return report;
    }

    [[nodiscard]] BalancePlot plotHead() const {
        BalancePlot plot;
        plot.title = "Balance over the coups: " + describe(m_settings.systems);
        plot.initialBalance = m_settings.initialBalance;
        return plot;
    }

    ObservedRun replayFiles() {
        ObservedRun run{reportHead(LabRunKind::Backtest), {}, plotHead(), false};
        for (std::size_t i = 0; i < m_settings.files.size(); ++i) {
            const std::string& file = m_settings.files[i];
            const std::string name = file == "-" ? "standard input" : file;
            std::optional<PermanenceBacktest> backtest = replayFile(file, run.plot, i);
            if (!backtest) {
                fail("cannot read '" + name + "': " + std::strerror(errno));
                run.refused = true;
                continue;
            }
            reportMessages(name, *backtest);
            run.refused = run.refused || backtest->refused(m_settings);
            run.report.sources.push_back(name);
            run.report.skippedValues += backtest->badValues.count();
            run.report.dataChecks.push_back({name, backtest->dataCheck});
            run.report.figures.merge(backtest->figures);
            run.sessionLengths.push_back(backtest->figures.spins());
        }
        run.plot.sessions = static_cast<std::int64_t>(m_settings.files.size());
        return run;
    }

    // Nothing when the file cannot be read; errno then says why.
    std::optional<PermanenceBacktest> replayFile(const std::string& file, BalancePlot& plot,
                                                 std::size_t index) {
        std::ifstream opened;
        std::istream* in = &std::cin;
        std::int64_t size = 0;
        if (file != "-") {
            errno = 0;
            opened.open(file, std::ios::binary);
            if (!opened) {
                return std::nullopt;
            }
            in = &opened;
            // The size only scales the progress line; without it the line counts bytes.
            std::error_code unknown;
            const auto bytes = std::filesystem::file_size(file, unknown);
            size = unknown ? 0 : static_cast<std::int64_t>(bytes);
        }
        BalanceTrace* trace = nullptr;
        if (m_settings.plotPath && index < kMostBacktestTraces) {
            plot.traces.emplace_back(m_settings.initialBalance);
            plot.traceLabels.push_back(std::filesystem::path(file).filename().string());
            trace = &plot.traces.back();
        }
        ProgressIndicator progress(m_err, "replaying " + file, size, m_showProgress);
        PermanenceBacktest backtest = backtestPermanence(
            *in, m_settings,
            SessionOutputs{m_csv.get(), trace, static_cast<std::int64_t>(index) + 1}, progress);
        if (in->bad()) {
            return std::nullopt;
        }
        return backtest;
    }

    void reportMessages(const std::string& name, const PermanenceBacktest& backtest) {
        for (const std::string& message : backtest.badValues.kept()) {
            m_err << name << ": " << message << '\n';
        }
        if (backtest.badValues.notKept() > 0) {
            m_err << name << ": and " << backtest.badValues.notKept() << " more bad values\n";
        }
        for (const std::string& message : backtest.warnings.kept()) {
            m_err << name << ": warning: " << message << '\n';
        }
        if (backtest.warnings.notKept() > 0) {
            m_err << name << ": warning: and " << backtest.warnings.notKept()
                  << " more suspicious places\n";
        }
        if (backtest.refused(m_settings)) {
            m_err << name << ": refused: " << backtest.badValues.count()
                  << " bad values (--skip-bad skips them)\n";
        } else if (backtest.badValues.count() > 0) {
            m_err << name << ": skipped " << backtest.badValues.count() << " bad values\n";
        }
    }

    ObservedRun simulateTables() {
        ObservedRun run{reportHead(LabRunKind::Simulation), {}, plotHead(), false};
        ProgressIndicator progress(m_err, "simulating", m_settings.simulateSpins, m_showProgress);
        SimulationResult result = simulate(
            m_settings, m_settings.plotPath ? kMostSimulationTraces : 0, m_csv.get(), progress);
        run.report.figures = result.figures;
        run.sessionLengths = std::move(result.sessionLengths);
        for (std::size_t i = 0; i < result.traces.size(); ++i) {
            run.plot.traceLabels.push_back("simulated session " + std::to_string(i + 1));
        }
        run.plot.traces = std::move(result.traces);
        run.plot.sessions = static_cast<std::int64_t>(run.sessionLengths.size());
        return run;
    }

    // How many fair tables to play, and why none when none.
    std::int64_t fairTableCount(std::int64_t spins, std::string& whyNone) const {
        if (spins == 0) {
            whyNone = "no spins to compare";
            return 0;
        }
        if (m_settings.fairTables) {
            whyNone = "switched off with --fair-tables 0";
            return *m_settings.fairTables;
        }
        if (kLeastFairTables * spins <= kDefaultFairCoupBudget) {
            return kLeastFairTables;
        }
        whyNone = std::to_string(kLeastFairTables) + " tables of this length would take " +
                  std::to_string(kLeastFairTables * spins) +
                  " coups; ask for them with --fair-tables " + std::to_string(kLeastFairTables);
        return 0;
    }

    void addChanceView(ObservedRun& run) {
        const std::int64_t spins = run.report.figures.spins();
        ChanceView& chance = run.report.chance;
        chance.fairTables = fairTableCount(spins, chance.whyNoFairTables);
        run.plot.netResult = run.report.figures.net();
        run.plot.returnPerUnit = run.report.figures.returnPerUnit();
        if (chance.fairTables == 0) {
            return;
        }
        chance.whyNoFairTables.clear();
        const FairTableSetup setup{run.sessionLengths, chance.fairTables,
                                   m_settings.plotPath.has_value()};
        ProgressIndicator progress(m_err, "fair tables", coupsOf(chance.fairTables, spins),
                                   m_showProgress);
        FairTableResults fair = runFairTables(m_settings, setup, progress);
        chance.percentile = percentileAmong(run.report.figures.net(), fair.nets);
        run.plot.band = std::move(fair.band);
        run.plot.fairTables = chance.fairTables;
        run.plot.percentile = chance.percentile;
    }

    void writeReport(const LabReport& report) {
        if (m_settings.json) {
            m_out << reportJson(report).dump(2) << '\n';
        } else {
            writeTextReport(report, m_out);
        }
    }

    LabSettings m_settings;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_showProgress;
    std::unique_ptr<OutputFile> m_csvFile;
    std::unique_ptr<CoupCsvWriter> m_csv;
    std::unique_ptr<OutputFile> m_plotFile;
};

}  // namespace

int runLab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto read = readLabCommandLine(args, out, err);
    if (const auto* status = std::get_if<int>(&read)) {
        return *status;
    }
    return LabCommand(std::get<LabSettings>(std::move(read)), out, err).run();
}

}  // namespace quintaro::lab
