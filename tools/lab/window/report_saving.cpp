#include "tools/lab/window/report_saving.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include "tools/lab/json_report.h"
#include "tools/lab/output_file.h"
#include "tools/lab/text_report.h"

namespace quintaro::labwindow {
namespace {

bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(a.toStdString(), b.toStdString(), error) && !error;
}

// Writes the contents into `file`; the reason when that failed.
std::optional<std::string> writeContents(const RunInput& input, const RunResult& result,
                                         ReportFormat format, lab::OutputFile& file) {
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
            lab::RunControl control;
            lab::writeCoups(result.read, input.settings, csv, control);
            return lab::flushProblem(file.stream());
        }
        case ReportFormat::Png:
            return lab::saveBalancePlot(outcome.plot, file.device(), lab::PlotFormat::Png);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> saveReport(const RunInput& input, const RunResult& result,
                                  ReportFormat format, const QString& path) {
    for (const QString& file : input.files) {
        if (sameFile(path, file)) {
            return QCoreApplication::translate(
                       "quintaro::labwindow::LabWindow",
                       "%1 is one of the permanences of this run; choose another file.")
                .arg(path);
        }
    }
    std::string problem;
    const auto file = lab::OutputFile::open(path.toStdString(), problem);
    if (!file) {
        return QString::fromStdString(problem);
    }
    if (const auto failed = writeContents(input, result, format, *file)) {
        return QString::fromStdString(*failed);
    }
    if (const auto failed = file->commit()) {
        return QString::fromStdString(*failed);
    }
    return std::nullopt;
}

}  // namespace quintaro::labwindow
