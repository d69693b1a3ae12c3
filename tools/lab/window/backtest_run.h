#pragma once

// A backtest as the window runs it: the files and the typed numbers in, what
// reading found and the lab's outcome out. Runs in a worker thread
// (BackgroundTask); the lab's own code does every step (lab_run.h).

#include <QString>
#include <QStringList>
#include <optional>

#include "tools/lab/lab_run.h"

namespace quintaro::labwindow {

// What a run is given: the files and the typed numbers, each one session.
struct RunInput {
    QStringList files;
    // The numbers typed or pasted into the window, and their name in the report.
    QString typed;
    QString typedName;
    lab::LabSettings settings;
};

struct RunResult {
    enum class Status { Done, Refused, Cancelled, Failed };

    Status status = Status::Failed;
    lab::ReadPermanences read;
    std::optional<lab::LabOutcome> outcome;
    // Files that could not be opened, as "cannot read 'x'".
    QStringList unreadable;
    // Why the run failed, when it did.
    QString failure;
};

// Opens the inputs, reads every permanence and, when none is refused,
// backtests them; stops with Status::Cancelled when `control` is cancelled.
[[nodiscard]] RunResult runBacktest(const RunInput& input, lab::RunControl& control);

}  // namespace quintaro::labwindow
