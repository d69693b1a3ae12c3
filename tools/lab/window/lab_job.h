#pragma once

// One lab run in the background, so that the window answers while a long
// record is read, replayed and weighed against chance.
//
// start() hands the inputs to a worker thread, which opens the files, reads
// every permanence (lab_run.h) and, when none is refused, runs the backtest.
// The window reads progress() whenever it likes and may cancel() at any
// time: the run then ends with RunCancelled at its next check, within a few
// thousand coups. finished() is emitted in the window's thread once the
// worker is done; result() then holds what it found.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <memory>
#include <optional>
#include <string>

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
    // Files that could not be opened, as "cannot read 'x': reason".
    QStringList unreadable;
    // Why the run failed, when it did.
    QString failure;
};

class LabJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LabJob)

public:
    explicit LabJob(QObject* parent = nullptr);
    ~LabJob() override;

    // Starts a run; nothing happens while one is still going.
    void start(RunInput input);
    void cancel();
    [[nodiscard]] bool running() const;
    [[nodiscard]] lab::Progress progress() const;

    // The last run's inputs and what it found; valid after finished().
    [[nodiscard]] const RunInput& input() const { return m_input; }
    [[nodiscard]] const RunResult& result() const { return m_result; }

signals:
    void finished();

private:
    std::unique_ptr<lab::RunControl> m_control;
    std::unique_ptr<QThread> m_thread;
    RunInput m_input;
    RunResult m_result;
};

// Runs `input` to its end in the calling thread: what the worker does.
[[nodiscard]] RunResult runLab(const RunInput& input, lab::RunControl& control);

}  // namespace quintaro::labwindow
