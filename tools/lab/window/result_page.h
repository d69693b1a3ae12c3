#pragma once

// The answer on one page, in the order a player reads it: the verdict in
// large plain words, the data check with every failed check marked, the
// figures of the result beside chance, and the balance plot with the band
// of chance. Buttons below keep the report as text, JSON, CSV or PNG.

#include <QWidget>

#include "tools/lab/window/backtest_run.h"
#include "tools/lab/window/report_saving.h"

class QLabel;
class QPushButton;

namespace quintaro::labwindow {

class BalancePlotView;
class ReportTable;

class ResultPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultPage)

public:
    explicit ResultPage(QWidget* parent = nullptr);
    ~ResultPage() override = default;

    // A page with no answer, only `message`; forgets the run shown before.
    void showMessage(const QString& message);
    // The answer of a finished run; `result` must outlive its showing.
    void showResult(const RunResult& result);

signals:
    void saveRequested(ReportFormat format);

private:
    QWidget* makeSaveRow();
    void showChecks(const lab::LabReport& report);
    void showFigures(const lab::LabReport& report);
    void showAnswer(bool shown);

    QLabel* m_verdict = nullptr;
    QLabel* m_verdictMore = nullptr;
    QLabel* m_checkHeading = nullptr;
    ReportTable* m_checks = nullptr;
    QLabel* m_figuresHeading = nullptr;
    ReportTable* m_figures = nullptr;
    BalancePlotView* m_plot = nullptr;
    QLabel* m_pointedAt = nullptr;
    QWidget* m_saveRow = nullptr;
};

}  // namespace quintaro::labwindow
