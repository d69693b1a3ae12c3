/*
 * Runs in the worker: opens every chosen file and the typed text as streams, reads them all into
 * permanences, and backtests them only when every file opened and the reading refuses nothing.
 * Errors become statuses instead of escaping: cancellation becomes Cancelled, and any other
 * std::exception becomes Failed with its message.
 */
#include "tools/lab/window/backtest_run.h"

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace quintaro::labwindow {
namespace {

// The context of this file's texts in the translations.
class BacktestRun {
    // Gives tr() a context named after the run, used for the "cannot read" text.
    Q_DECLARE_TR_FUNCTIONS(BacktestRun)
};

// The permanences of a run, opened: the files and the typed numbers.
struct OpenedSources {
    // The sources hold raw pointers into these streams, so `streams` must live as long as
    // `sources` is read. runBacktest keeps the whole struct alive for both reading and the
    // backtest.
    std::vector<std::unique_ptr<std::istream>> streams;
    std::vector<lab::PermanenceSource> sources;
    QStringList unreadable;
};

OpenedSources openSources(const RunInput& input) {
    namespace fs = std::filesystem;
    OpenedSources opened;
    for (const QString& file : input.files) {
        const fs::path path = file.toStdString();
        std::error_code error;
        auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
        // A directory is rejected explicitly, and a file that failed to open is listed as
        // unreadable; the rest are still opened so that every bad file is reported.
        if (fs::is_directory(path, error) || !*stream) {
            opened.unreadable << BacktestRun::tr("cannot read '%1'").arg(file);
            continue;
        }
        // The size only scales the progress bar.
        const auto bytes = fs::file_size(path, error);
        // If the size cannot be read, 0 is stored and the file is still read.
        opened.sources.push_back(
            {file.toStdString(), stream.get(), error ? 0 : static_cast<std::int64_t>(bytes)});
        opened.streams.push_back(std::move(stream));
    }
    // Text made only of blanks adds no source.
    if (!input.typed.trimmed().isEmpty()) {
        const std::string text = input.typed.toStdString();
        auto stream = std::make_unique<std::istringstream>(text);
        opened.sources.push_back(
            {input.typedName.toStdString(), stream.get(), static_cast<std::int64_t>(text.size())});
        opened.streams.push_back(std::move(stream));
    }
    return opened;
}

}  // namespace

RunResult runBacktest(const RunInput& input, lab::RunControl& control) {
    RunResult result;
    try {
        const OpenedSources opened = openSources(input);
        result.unreadable = opened.unreadable;
        result.read = lab::readPermanences(opened.sources, control);
        // One unreadable file refuses the whole run, even when the others read well; `read` stays
        // in the result so its problems can be shown.
        if (!result.unreadable.isEmpty() || result.read.refused(input.settings.skipBad)) {
            result.status = RunResult::Status::Refused;
            return result;
        }
        result.outcome = lab::backtest(result.read, input.settings, control, nullptr, true);
        result.status = RunResult::Status::Done;
    } catch (const lab::RunCancelled&) {
        result.status = RunResult::Status::Cancelled;
    } catch (const std::exception& error) {
        result.status = RunResult::Status::Failed;
        result.failure = QString::fromStdString(error.what());
    }
    return result;
}

}  // namespace quintaro::labwindow
