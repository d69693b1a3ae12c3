/*
 * Runs one job at a time on a QThread, with a fresh RunControl for each start, and brings its
 * completion back to the owner's thread through a queued connection to end(), which calls `then`
 * and emits finished().
 */
#include "tools/lab/window/background_task.h"

namespace quintaro::labwindow {

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent) {}

// Waiting here keeps the thread from outliving m_control and the QThread object it uses.
BackgroundTask::~BackgroundTask() {
    if (m_thread) {
        cancel();
        m_thread->wait();
    }
}

bool BackgroundTask::start(std::function<void(lab::RunControl&)> work, std::function<void()> then) {
    if (running()) {
        return false;
    }
    // A thread that has stopped is waited for before reset, since destroying a QThread that is
    // still running aborts.
    if (m_thread) {
        m_thread->wait();
    }
    // A new control each time, so a cancel from the last job does not cancel this one.
    m_control = std::make_unique<lab::RunControl>();
    m_then = std::move(then);
    m_thread.reset(
        QThread::create([work = std::move(work), control = m_control.get()] { work(*control); }));
    // Queued: `then` runs in the window's thread, from its event loop.
    connect(m_thread.get(), &QThread::finished, this, &BackgroundTask::end, Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void BackgroundTask::cancel() {
    if (m_control) {
        m_control->cancel();
    }
}

bool BackgroundTask::running() const {
    return m_thread && m_thread->isRunning();
}

lab::Progress BackgroundTask::progress() const {
    return m_control ? m_control->progress() : lab::Progress{};
}

void BackgroundTask::end() {
    if (m_then) {
        // exchange empties m_then before calling it, so each `then` runs once and any `then` that
        // start() sets during the call is kept.
        std::exchange(m_then, nullptr)();
    }
    emit finished();
}

}  // namespace quintaro::labwindow
