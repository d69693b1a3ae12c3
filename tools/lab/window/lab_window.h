#pragma once

// Quintaro Labor: the permanence lab in a window, a view of the lab as the
// main window is a view of the engine.
//
// A run flows like this: the player opens or drops permanence files, or
// types or pastes numbers (PermanenceInput), chooses the systems and the
// numbers of the run (RunSettingsPanel) and presses Run. The window hands
// both to a BackgroundTask, which reads, checks and backtests in a worker
// thread with the lab's own code (runBacktest), while a timer shows its
// progress and time left; Cancel stops it. When it is done the window shows
// the bad values with their places, when the input was refused, or the
// answer (ResultPage), from which the player saves the report, the coups
// and the plot, in the background as well.

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>

#include "tools/lab/window/background_task.h"
#include "tools/lab/window/backtest_run.h"
#include "tools/lab/window/report_saving.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace quintaro::labwindow {

class PermanenceInput;
class ResultPage;
class RunSettingsPanel;

class LabWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LabWindow)

public:
    explicit LabWindow(const QStringList& files = {}, QWidget* parent = nullptr);
    ~LabWindow() override;

signals:
    // A run has ended, done, refused, cancelled or failed.
    void runEnded();
    // A save has ended, done, refused or cancelled.
    void saveEnded();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* makeControls();
    QWidget* makeRunRow();
    void makeMenu();
    void run();
    void cancel();
    void showProgress();
    void finishRun();
    void save(ReportFormat format);
    void finishSave(const QString& path);
    void setRunning(bool running);

    // The run that is shown, and the one under way.
    RunInput m_input;
    std::unique_ptr<RunResult> m_result;
    std::unique_ptr<RunResult> m_pending;
    std::optional<QString> m_saveProblem;
    // Declared after what its work writes, so that it is destroyed first:
    // its destructor cancels the work and waits for it to end.
    BackgroundTask m_task;
    PermanenceInput* m_inputPanel = nullptr;
    RunSettingsPanel* m_settings = nullptr;
    ResultPage* m_page = nullptr;
    QPushButton* m_run = nullptr;
    QPushButton* m_cancel = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_progressTimer = nullptr;
};

}  // namespace quintaro::labwindow
