/*
 * The Labor main window. Controls sit on the left (permanence input, settings, Run and Cancel,
 * progress bar and status line) and the scrollable ResultPage on the right. run() snapshots the
 * inputs and starts runBacktest on the BackgroundTask, which writes into m_pending. finishRun()
 * then moves that into m_result and shows it according to its status. save() reuses the same task
 * to write the shown result. While either job runs, a 100 ms timer polls progress and setRunning
 * disables Run and the page.
 */
#include "tools/lab/window/lab_window.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "tools/lab/window/permanence_edit.h"
#include "tools/lab/window/permanence_input.h"
#include "tools/lab/window/result_page.h"
#include "tools/lab/window/run_settings_panel.h"

namespace quintaro::labwindow {
namespace {

// Resolution of the progress bar: a share of 0.4 sets the value 400 out of 1000.
constexpr int kProgressSteps = 1000;
constexpr std::chrono::milliseconds kProgressInterval{100};

// The lab's phases in the player's language.
QString phaseInWords(const std::string& phase) {
    // QT_TRANSLATE_NOOP only marks the words for extraction under LabWindow's context;
    // LabWindow::tr translates them when looked up.
    static const std::array<std::pair<const char*, const char*>, 4> phases{{
        {"reading", QT_TRANSLATE_NOOP("quintaro::labwindow::LabWindow", "Reading")},
        {"looking for repeated blocks",
         QT_TRANSLATE_NOOP("quintaro::labwindow::LabWindow", "Looking for repeated blocks")},
        {"replaying", QT_TRANSLATE_NOOP("quintaro::labwindow::LabWindow", "Replaying")},
        {"fair tables and shuffles",
         QT_TRANSLATE_NOOP("quintaro::labwindow::LabWindow", "Fair tables and shuffles")},
    }};
    for (const auto& [name, words] : phases) {
        if (phase == name) {
            return LabWindow::tr(words);
        }
    }
    // A phase not in the table is shown as the lab names it, untranslated.
    return QString::fromStdString(phase);
}

// Quintaro Labor's icon in every size the resources hold.
QIcon laborIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/labor-icon/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

// The file name a save dialog proposes, and the files it lists.
std::pair<QString, QString> saveProposal(ReportFormat format) {
    // Each format proposes a default name and a filter matching its extension; the empty pair is
    // only the fallback for a value outside the switch.
    switch (format) {
        case ReportFormat::Text:
            return {QStringLiteral("report.txt"), LabWindow::tr("Text (*.txt)")};
        case ReportFormat::Json:
            return {QStringLiteral("report.json"), LabWindow::tr("JSON (*.json)")};
        case ReportFormat::Csv:
            return {QStringLiteral("coups.csv"), LabWindow::tr("CSV (*.csv)")};
        case ReportFormat::Png:
            return {QStringLiteral("balance.png"), LabWindow::tr("PNG image (*.png)")};
    }
    return {};
}

}  // namespace

// The controls are built before makeMenu, which connects to m_inputPanel, and setRunning(false)
// comes last because it touches the buttons, page, progress bar and timer.
LabWindow::LabWindow(const QStringList& files, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("labWindow"));
    setWindowTitle(tr("Quintaro Labor"));
    setWindowIcon(laborIcon());
    setAcceptDrops(true);
    auto* splitter = new QSplitter;
    splitter->addWidget(makeControls());
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    m_page = new ResultPage;
    scroll->setWidget(m_page);
    splitter->addWidget(scroll);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    makeMenu();
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressInterval);
    connect(m_progressTimer, &QTimer::timeout, this, &LabWindow::showProgress);
    connect(m_page, &ResultPage::saveRequested, this, &LabWindow::save);
    // Files given on the command line, if any, are added before the window shows.
    m_inputPanel->addFiles(files);
    // A player who opens the window without a file starts typing numbers.
    m_inputPanel->setFocus();
    setRunning(false);
    resize(1180, 800);
}

LabWindow::~LabWindow() = default;

QWidget* LabWindow::makeControls() {
    auto* controls = new QWidget;
    auto* layout = new QVBoxLayout(controls);
    m_inputPanel = new PermanenceInput;
    m_settings = new RunSettingsPanel;
    layout->addWidget(m_inputPanel, 1);
    layout->addWidget(m_settings);
    layout->addWidget(makeRunRow());
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, kProgressSteps);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    return controls;
}

QWidget* LabWindow::makeRunRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_run = new QPushButton(tr("R&un"));
    m_run->setObjectName(QStringLiteral("runButton"));
    m_run->setDefault(true);
    m_run->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_run->setToolTip(
        tr("Plays the permanences through the systems and weighs the result "
           "against chance (Ctrl+Return)."));
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    layout->addWidget(m_run, 1);
    layout->addWidget(m_cancel);
    connect(m_run, &QPushButton::clicked, this, &LabWindow::run);
    connect(m_cancel, &QPushButton::clicked, this, &LabWindow::cancel);
    return row;
}

void LabWindow::makeMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open permanences…"), QKeySequence::Open, m_inputPanel,
                    &PermanenceInput::chooseFiles);
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
}

void LabWindow::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is only accepted when droppedFiles finds files in it, so other drops are refused.
    if (!droppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void LabWindow::dropEvent(QDropEvent* event) {
    m_inputPanel->addFiles(droppedFiles(event->mimeData()));
    event->acceptProposedAction();
}

void LabWindow::run() {
    if (m_task.running()) {
        return;
    }
    // The checks stop at the first problem and report it in the status line; nothing is started
    // until input and settings are both valid.
    if (m_inputPanel->isEmpty()) {
        m_status->setText(tr("Open a permanence or type its numbers first."));
        return;
    }
    QString problem;
    const auto settings = m_settings->settings(problem);
    if (!settings) {
        m_status->setText(problem);
        return;
    }
    m_inputPanel->clearProblems();
    // Kept after the run so that save() writes the report from the same inputs that produced the
    // result.
    m_input = {m_inputPanel->files(), m_inputPanel->typed(), PermanenceInput::typedName(),
               *settings};
    // The worker writes through a raw pointer to this object; the window keeps owning it, and
    // finishRun moves it into m_result once the worker is done.
    m_pending = std::make_unique<RunResult>();
    // The lambda copies m_input, so the worker does not share it with the window's thread; `then`
    // runs finishRun on the window's thread.
    m_task.start([input = m_input, result = m_pending.get()](
                     lab::RunControl& control) { *result = runBacktest(input, control); },
                 [this] { finishRun(); });
    m_page->showMessage(tr("Running…"));
    // The answer shown before goes once nothing shows it any more.
    m_result.reset();
    setRunning(true);
    // Shows progress at once instead of waiting for the first 100 ms tick.
    showProgress();
}

void LabWindow::cancel() {
    if (m_task.running()) {
        m_task.cancel();
        // Only the flag is set here; the run ends at its next check and finishRun reports
        // Cancelled.
        m_status->setText(tr("Cancelling…"));
    }
}

void LabWindow::showProgress() {
    const lab::Progress progress = m_task.progress();
    // share() is empty for a phase of unknown length.
    if (const auto share = progress.share()) {
        m_progress->setRange(0, kProgressSteps);
        m_progress->setValue(static_cast<int>(*share * kProgressSteps));
    } else {
        // A phase of unknown length: the bar moves to and fro.
        m_progress->setRange(0, 0);
    }
    QString text = phaseInWords(progress.phase);
    // The time left is appended only when the lab gives an estimate.
    if (progress.left) {
        text = tr("%1: %2 left")
                   .arg(text, QString::fromStdString(lab::describeDuration(*progress.left)));
    }
    m_status->setText(text);
}

void LabWindow::finishRun() {
    setRunning(false);
    m_result = std::move(m_pending);
    const RunResult& result = *m_result;
    // Only Done shows the result on the page; every other status replaces it with a message, and
    // Refused also lists the problems in the input panel.
    switch (result.status) {
        case RunResult::Status::Done:
            m_page->showResult(result);
            m_status->setText(tr("Done."));
            break;
        case RunResult::Status::Refused:
            m_inputPanel->showProblems(result);
            m_page->showMessage(
                tr("Nothing was run: the numbers have errors. They are listed "
                   "under the numbers; choose one to find it."));
            m_status->setText(tr("Refused."));
            break;
        case RunResult::Status::Cancelled:
            m_page->showMessage(tr("The run was cancelled."));
            m_status->setText(tr("Cancelled."));
            break;
        case RunResult::Status::Failed:
            m_page->showMessage(tr("The run failed: %1").arg(result.failure));
            m_status->setText(tr("Failed."));
            break;
    }
    emit runEnded();
}

void LabWindow::save(ReportFormat format) {
    // Only a finished run has an outcome, so nothing is saved after a refusal, a cancel or a
    // failure, or while any job runs.
    if (m_task.running() || !m_result || !m_result->outcome) {
        return;
    }
    const auto [name, filter] = saveProposal(format);
    const QString path = QFileDialog::getSaveFileName(this, tr("Save"), name, filter);
    if (path.isEmpty()) {
        return;
    }
    // The shown answer stays as it is while the worker writes it.
    m_task.start(
        [this, format, path](lab::RunControl& control) {
            // The worker reads m_input and m_result from the window; the page is disabled and Run
            // is refused while the task runs, so neither can change meanwhile. m_saveProblem is
            // read only in finishSave, after the worker has ended.
            m_saveProblem = saveReport(m_input, *m_result, format, path, control);
        },
        [this, path] { finishSave(path); });
    setRunning(true);
    showProgress();
}

void LabWindow::finishSave(const QString& path) {
    setRunning(false);
    if (m_saveProblem) {
        m_status->setText(tr("Not saved."));
        QMessageBox::warning(this, tr("Not saved"), *m_saveProblem);
    } else {
        m_status->setText(tr("Saved %1.").arg(path));
    }
    emit saveEnded();
}

// Disabling the page during a job keeps it from sending further save requests; the timer polls
// progress only while a job runs.
void LabWindow::setRunning(bool running) {
    m_run->setEnabled(!running);
    m_page->setEnabled(!running);
    m_cancel->setEnabled(running);
    m_progress->setVisible(running);
    if (running) {
        m_progressTimer->start();
    } else {
        m_progressTimer->stop();
    }
}

}  // namespace quintaro::labwindow
