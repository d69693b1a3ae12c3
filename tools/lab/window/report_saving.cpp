/*
 * Writes one run's answer to a chosen path in a chosen format. saveReport refuses a path that is
 * the same file as any input, opens an output file, has writeContents fill it from the run's
 * outcome or, for CSV, from the read permanences under the run's control, and commits it only when
 * writing reported no problem. Every refusal or failure comes back as a message for the player.
 */
#include "tools/lab/window/report_saving.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include "tools/lab/json_report.h"
#include "tools/lab/output_file.h"
#include "tools/lab/text_report.h"

namespace quintaro::labwindow {
namespace {

// The context of this file's texts in the translations.
class ReportSaving {
    // Gives tr() the context name ReportSaving for the free functions here.
    Q_DECLARE_TR_FUNCTIONS(ReportSaving)
};

bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    // A path that does not exist yet, or any error while comparing, counts as a different file.
    return std::filesystem::equivalent(a.toStdString(), b.toStdString(), error) && !error;
}

// Writes the contents into `file`; the reason when that failed.
std::optional<std::string> writeContents(const RunInput& input, const RunResult& result,
                                         ReportFormat format, lab::OutputFile& file,
                                         lab::RunControl& control) {
    // Requires the result to hold an outcome; the report and the plot come from it.
    const lab::LabOutcome& outcome = *result.outcome;
    switch (format) {
        case ReportFormat::Text:
            lab::writeTextReport(outcome.report, file.stream());
            return lab::flushProblem(file.stream());
        case ReportFormat::Json:
            file.stream() << lab::reportJson(outcome.report).dump(2) << '\n';
            return lab::flushProblem(file.stream());
        case ReportFormat::Csv: {
            lab::CoupCsvWriter csv(file.stream());
            // The CSV is built from the read permanences and the run's settings rather than from
            // the outcome, and control can stop it midway.
            lab::writeCoups(result.read, input.settings, csv, control);
            return lab::flushProblem(file.stream());
        }
        case ReportFormat::Png:
            // The plot is written to the file's device rather than its stream.
            return lab::saveBalancePlot(outcome.plot, file.device(), lab::PlotFormat::Png);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> saveReport(const RunInput& input, const RunResult& result,
                                  ReportFormat format, const QString& path,
                                  lab::RunControl& control) {
    for (const QString& file : input.files) {
        // Checked before opening, so an input is never opened for writing.
        if (sameFile(path, file)) {
            return ReportSaving::tr(
                       "%1 is one of the permanences of this run; choose another file.")
                .arg(path);
        }
    }
    std::string problem;
    // On failure the reason is left in problem.
    const auto file = lab::OutputFile::open(path.toStdString(), problem);
    if (!file) {
        return QString::fromStdString(problem);
    }
    try {
        if (const auto failed = writeContents(input, result, format, *file, control)) {
            return QString::fromStdString(*failed);
        }
    } catch (const lab::RunCancelled&) {
        // The unwritten file goes with `file`.
        return ReportSaving::tr("Saving was cancelled; nothing was written.");
    }
    // Commit is reached only after a complete write; every early return above skips it.
    if (const auto failed = file->commit()) {
        return QString::fromStdString(*failed);
    }
    return std::nullopt;
}

}  // namespace quintaro::labwindow
