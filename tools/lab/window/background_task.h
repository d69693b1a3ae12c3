#pragma once

// Work of the lab that runs in a worker thread, so that the window answers
// while a long record is backtested or its coups are written.
//
// start() hands the work a RunControl of its own and runs it; the window
// reads progress() whenever it likes and may cancel() at any time, upon
// which the lab ends the work with RunCancelled at its next check, within a
// few thousand coups. When the work is done, `then` runs in the window's
// thread, from its event loop, and finished() is emitted.

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "tools/lab/run_control.h"

namespace quintaro::labwindow {

class BackgroundTask final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackgroundTask)

public:
    explicit BackgroundTask(QObject* parent = nullptr);
    // Cancels work still running and waits for it to end.
    ~BackgroundTask() override;

    // Starts `work`; false, and nothing started, while other work runs.
    bool start(std::function<void(lab::RunControl&)> work, std::function<void()> then);
    void cancel();
    [[nodiscard]] bool running() const;
    [[nodiscard]] lab::Progress progress() const;

signals:
    void finished();

private:
    void end();

    std::unique_ptr<lab::RunControl> m_control;
    std::unique_ptr<QThread> m_thread;
    std::function<void()> m_then;
};

}  // namespace quintaro::labwindow
