/*
 * Runs the lab as a command, from parsed settings to exit status. LabCommand::run goes in a fixed
 * order: it refuses outputs that clash with inputs or each other, warns of files given twice,
 * opens the inputs (report mode only) and every output before any work, and runs the backtest or
 * simulation. It then writes the report and commits the CSV and plot files. The OutputFile members
 * are opened early and committed only at the end, and the CSV writer wraps the CSV file's stream
 * and is handed to the run. runLab reads the command line first and maps a RunCancelled exception
 * to the refused status.
 */
#include "tools/lab/lab_command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <variant>

#include "tools/lab/json_report.h"
#include "tools/lab/lab_command_line.h"
#include "tools/lab/lab_run.h"
#include "tools/lab/output_file.h"
#include "tools/lab/progress_indicator.h"
#include "tools/lab/text_report.h"

namespace quintaro::lab {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgram = "quintaro-lab";

// Any filesystem error, such as either file not existing yet, counts as not the same file.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

std::string shownName(const std::string& file) {
    return file == kStandardStream ? "standard input" : file;
}

// The permanence files of a backtest, opened.
struct OpenedInputs {
    // Each stream sits behind a unique_ptr so the raw pointers in `sources` stay valid while the
    // vector grows; `files` must outlive the reading.
    std::vector<std::unique_ptr<std::ifstream>> files;
    std::vector<PermanenceSource> sources;
};

class LabCommand {
public:
    LabCommand(LabSettings settings, std::ostream& out, std::ostream& err, RunControl& control)
        : m_settings(std::move(settings)),
          m_out(out),
          m_err(err),
          m_control(control),
          m_showProgress(&err == &std::cerr && ProgressIndicator::standardErrorIsTerminal()) {}

    int run() {
        if (const auto problem = clashingOutput()) {
            return fail(*problem);
        }
        warnAboutFilesGivenTwice();
        OpenedInputs inputs;
        // A simulation reads no file, so only report mode opens inputs.
        if (m_settings.mode == LabMode::Report && !openInputs(inputs)) {
            return kExitRefused;
        }
        if (!openOutputs()) {
            return kExitRefused;
        }
        const ProgressIndicator progress(m_err, m_control, m_showProgress);
        std::optional<LabOutcome> outcome;
        if (m_settings.mode == LabMode::Report) {
            const ReadPermanences read = readPermanences(inputs.sources, m_control);
            // Cancellation is checked before the reading is reported or judged.
            m_control.checkCancelled();
            reportReading(read);
            // With --skip-bad, bad values alone do not refuse a file.
            if (read.refused(m_settings.skipBad)) {
                return kExitRefused;
            }
            // Only whether a plot is wanted is passed; the plot is saved later by completeOutputs.
            outcome = backtest(read, m_settings, m_control, m_csv.get(), m_plotFile != nullptr);
        } else {
            outcome = simulation(m_settings, m_control, m_csv.get(), m_plotFile != nullptr);
        }
        // With --csv - the CSV takes standard output, so the report goes to standard error.
        std::ostream& reportStream = reportGoesToStandardError() ? m_err : m_out;
        writeReport(outcome->report, reportStream);
        // A failed report write is found before any output is committed.
        if (const auto problem = flushProblem(reportStream)) {
            return fail("cannot write the report: " + *problem);
        }
        // kExitDone is returned only when the report and every output succeeded.
        return completeOutputs(outcome->plot) ? kExitDone : kExitRefused;
    }

private:
    int fail(const std::string& message) {
        m_err << kProgram << ": " << message << '\n';
        return kExitRefused;
    }

    [[nodiscard]] bool reportGoesToStandardError() const {
        return m_settings.csvPath == kStandardStream;
    }

    // An output that would write over an input, or over the other output:
    // the files are compared, not their names, so that links count too.
    [[nodiscard]] std::optional<std::string> clashingOutput() const {
        std::vector<std::pair<std::string, std::string>> outputs;
        // A CSV going to standard output cannot clash with a file, so it is left out.
        if (m_settings.csvPath && *m_settings.csvPath != kStandardStream) {
            outputs.emplace_back("--csv", *m_settings.csvPath);
        }
        if (m_settings.plotPath) {
            outputs.emplace_back("--plot", *m_settings.plotPath);
        }
        for (const auto& [option, path] : outputs) {
            for (const std::string& input : m_settings.files) {
                // Standard input is not a file path and is skipped.
                if (input != kStandardStream && sameFile(path, input)) {
                    std::string problem = option;
                    problem.append(" ").append(path).append(" would write over the input ");
                    return problem.append(input).append("; choose another file");
                }
            }
        }
        // Names are compared first because neither output may exist yet, and then sameFile reports
        // false.
        if (outputs.size() == 2 && (outputs[0].second == outputs[1].second ||
                                    sameFile(outputs[0].second, outputs[1].second))) {
            return "--csv and --plot name the same file " + outputs[0].second;
        }
        return std::nullopt;
    }

    // Each later copy of a file warns once, at its first earlier match. Example: a, b, a warns
    // only for the third entry; a, a, a warns for the second and the third.
    void warnAboutFilesGivenTwice() {
        const auto& files = m_settings.files;
        for (std::size_t i = 0; i < files.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (files[i] == files[j] || sameFile(files[i], files[j])) {
                    m_err << kProgram << ": warning: " << files[i]
                          << " is given twice; its spins count as two sessions\n";
                    break;
                }
            }
        }
    }

    // All files are tried even after one fails, so every unreadable file is reported; false if any
    // failed.
    bool openInputs(OpenedInputs& inputs) {
        bool opened = true;
        for (const std::string& file : m_settings.files) {
            // The default source reads standard input with size 0; a named file replaces the
            // stream and size below.
            PermanenceSource source{shownName(file), &std::cin, 0};
            if (file != kStandardStream) {
                std::error_code error;
                if (fs::is_directory(file, error)) {
                    fail("cannot read '" + file + "': it is a directory");
                    opened = false;
                    continue;
                }
                auto in = std::make_unique<std::ifstream>(file, std::ios::binary);
                // errno is read right after the failed open, so the message names the system's
                // reason.
                if (!*in) {
                    fail("cannot read '" + file + "': " + std::strerror(errno));
                    opened = false;
                    continue;
                }
                // The size only scales the progress line.
                const auto bytes = fs::file_size(file, error);
                // An unknown size becomes 0.
                source.size = error ? 0 : static_cast<std::int64_t>(bytes);
                source.in = in.get();
                inputs.files.push_back(std::move(in));
            }
            inputs.sources.push_back(source);
        }
        return opened;
    }

    // Every output asked for is made before the run, so that one that cannot
    // be written is found before any work is done.
    bool openOutputs() {
        std::string problem;
        if (m_settings.csvPath) {
            // OutputFile::open fills `problem` when it fails.
            m_csvFile = OutputFile::open(*m_settings.csvPath, problem);
            if (!m_csvFile) {
                fail(problem);
                return false;
            }
            m_csv = std::make_unique<CoupCsvWriter>(m_csvFile->stream());
        }
        if (m_settings.plotPath) {
            m_plotFile = OutputFile::open(*m_settings.plotPath, problem);
            if (!m_plotFile) {
                fail(problem);
                return false;
            }
        }
        return true;
    }

    // For each source, bad values, the stop reason, read errors and warnings are printed first,
    // then one line giving the outcome.
    void reportReading(const ReadPermanences& read) {
        for (const SourceReading& source : read.sources) {
            const std::string& name = source.name;
            for (const std::string& message : source.badValues.kept()) {
                m_err << name << ": " << message << '\n';
            }
            if (source.badValues.notKept() > 0) {
                m_err << name << ": and " << source.badValues.notKept() << " more bad values\n";
            }
            if (source.notANumber) {
                m_err << name << ": " << *source.notANumber << '\n';
            }
            if (source.readError) {
                m_err << kProgram << ": cannot read '" << name << "': read error\n";
            }
            for (const std::string& message : source.warnings.kept()) {
                m_err << name << ": warning: " << message << '\n';
            }
            if (source.warnings.notKept() > 0) {
                m_err << name << ": warning: and " << source.warnings.notKept()
                      << " more suspicious places\n";
            }
            // A file not read to its end is refused even when --skip-bad is given; that takes
            // precedence over the bad-value count.
            if (source.notANumber || source.readError) {
                m_err << name << ": refused: not read to its end\n";
            } else if (source.refused(m_settings.skipBad)) {
                m_err << name << ": refused: " << source.badValues.count()
                      << " bad values (--skip-bad skips them)\n";
            } else if (source.badValues.count() > 0) {
                m_err << name << ": skipped " << source.badValues.count() << " bad values\n";
            }
        }
    }

    bool completeOutputs(const BalancePlot& plot) {
        if (m_csvFile) {
            if (const auto problem = m_csvFile->commit()) {
                fail(*problem);
                return false;
            }
        }
        if (m_plotFile) {
            // The format is present because the command line already refused a plot path without a
            // .png or .svg extension.
            const auto format = plotFormatOf(*m_settings.plotPath);
            // The plot is drawn into the opened file, then committed; a failure at either step
            // fails the run.
            if (const auto problem = saveBalancePlot(plot, m_plotFile->device(), *format)) {
                fail(*problem + " to " + *m_settings.plotPath);
                return false;
            }
            if (const auto problem = m_plotFile->commit()) {
                fail(*problem);
                return false;
            }
        }
        return true;
    }

    void writeReport(const LabReport& report, std::ostream& out) const {
        if (m_settings.json) {
            // JSON is indented by two spaces.
            out << reportJson(report).dump(2) << '\n';
        } else {
            writeTextReport(report, out);
        }
    }

    LabSettings m_settings;
    std::ostream& m_out;
    std::ostream& m_err;
    RunControl& m_control;
    bool m_showProgress;
    // m_csv is declared after m_csvFile, so it is destroyed first, while the stream it writes into
    // still exists.
    std::unique_ptr<OutputFile> m_csvFile;
    std::unique_ptr<CoupCsvWriter> m_csv;
    std::unique_ptr<OutputFile> m_plotFile;
};

}  // namespace

int runLab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           RunControl& control) {
    auto read = readLabCommandLine(args, out, err);
    // An int means help, the version or a usage error was already handled; its status is returned
    // unchanged.
    if (const auto* status = std::get_if<int>(&read)) {
        return *status;
    }
    try {
        // RunCancelled may come from anywhere in the run, including the run's own code.
        return LabCommand(std::get<LabSettings>(std::move(read)), out, err, control).run();
    } catch (const RunCancelled&) {
        // Every output was removed on the way here.
        return kExitRefused;
    }
}

// Uses a fresh RunControl when the caller needs no way to cancel.
int runLab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunControl control;
    return runLab(args, out, err, control);
}

}  // namespace quintaro::lab
