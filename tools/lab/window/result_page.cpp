/*
 * Builds the result page from top to bottom and switches it between two states. showMessage clears
 * both tables and the plot, then hides everything but the verdict label. showResult fills the
 * verdict, the check and figure tables and the plot from a finished run, then shows them. The
 * figures table is filled by writing the lab's text report into a string and splitting it back
 * into sections, so its wording matches the command line's. Each save button only emits
 * saveRequested with its format; writing the file is up to whatever receives that signal.
 */
#include "tools/lab/window/result_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <sstream>

#include "tools/lab/text_report.h"
#include "tools/lab/window/balance_plot_view.h"
#include "tools/lab/window/report_sections.h"
#include "tools/lab/window/report_table.h"

namespace quintaro::labwindow {
namespace {

// Factor on the label's default point size: a 10-point font becomes 16 points.
constexpr double kVerdictScale = 1.6;

QString inWords(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* headingLabel(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Four cells in the order of checkTable's columns. The third cell puts the fails flag into words,
// and showChecks hands the same flag to addRow to mark the row.
QStringList checkCells(const lab::CheckRow& row) {
    return {
        inWords(row.label), inWords(row.value),
        row.fails ? ResultPage::tr("FAILS: not what a fair wheel gives") : ResultPage::tr("passes"),
        inWords(row.remark)};
}

}  // namespace

ResultPage::ResultPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    m_verdict = new QLabel;
    m_verdict->setObjectName(QStringLiteral("verdictLabel"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont large = m_verdict->font();
    large.setPointSizeF(large.pointSizeF() * kVerdictScale);
    m_verdict->setFont(large);
    m_verdictMore = new QLabel;
    m_verdictMore->setObjectName(QStringLiteral("verdictMoreLabel"));
    m_verdictMore->setWordWrap(true);
    m_verdictMore->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_checkHeading = headingLabel(tr("Data check"));
    // These object names, like the ones below, are the names the window tests look up with
    // child<>().
    m_checks = new ReportTable(QStringLiteral("checkTable"),
                               {tr("Check"), tr("Value"), tr("Fair?"), tr("Remark")});
    m_figuresHeading = headingLabel(tr("Result and chance"));
    m_figures =
        new ReportTable(QStringLiteral("resultTable"), {tr("Figure"), tr("Value"), tr("Remark")});
    m_plot = new BalancePlotView;
    m_pointedAt = new QLabel;
    m_pointedAt->setObjectName(QStringLiteral("pointedAtLabel"));
    m_saveRow = makeSaveRow();
    layout->addWidget(m_verdict);
    layout->addWidget(m_verdictMore);
    layout->addWidget(m_checkHeading);
    layout->addWidget(m_checks);
    layout->addWidget(m_figuresHeading);
    layout->addWidget(m_figures);
    // Stretch factor 1 gives the plot the height left over by the labels and tables.
    layout->addWidget(m_plot, 1);
    layout->addWidget(m_pointedAt);
    layout->addWidget(m_saveRow);
    // Keeps a message without an answer at the top of the page.
    layout->addStretch();
    connect(m_plot, &BalancePlotView::pointedAtChanged, m_pointedAt, &QLabel::setText);
    // The page starts in the message state, so the tables, plot and save row stay hidden until the
    // first showResult.
    showMessage(tr("Open a permanence, drop it here or type its numbers, then press Run."));
}

QWidget* ResultPage::makeSaveRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Save:")));
    struct SaveButton {
        ReportFormat format;
        QString caption;
        const char* name;
    };
    const std::array<SaveButton, 4> buttons{{
        {ReportFormat::Text, tr("Report as &text…"), "saveTextButton"},
        {ReportFormat::Json, tr("Report as &JSON…"), "saveJsonButton"},
        {ReportFormat::Csv, tr("Coups as &CSV…"), "saveCsvButton"},
        {ReportFormat::Png, tr("Plot as PN&G…"), "savePngButton"},
    }};
    for (const SaveButton& made : buttons) {
        auto* button = new QPushButton(made.caption);
        button->setObjectName(QLatin1String(made.name));
        // Copied out so the lambda captures the format by value, not a reference into the array
        // that ends with makeSaveRow.
        const ReportFormat format = made.format;
        // Each button carries its own format; the page only reports which one was pressed.
        connect(button, &QPushButton::clicked, this,
                [this, format] { emit saveRequested(format); });
        layout->addWidget(button);
    }
    layout->addStretch();
    return row;
}

void ResultPage::showMessage(const QString& message) {
    m_verdict->setText(message);
    m_verdictMore->clear();
    m_checks->clearRows();
    m_figures->clearRows();
    // Both arguments are null, so the view is given nothing from the previous run.
    m_plot->setPlot(nullptr, nullptr);
    showAnswer(false);
}

void ResultPage::showResult(const RunResult& result) {
    const lab::LabReport& report = result.outcome->report;
    const std::vector<std::string> verdicts = lab::verdictLines(report);
    // The first verdict line is the headline in the large label. The remaining lines go one per
    // line into the smaller label below it, which stays empty when there is only one line.
    m_verdict->setText(inWords(verdicts.front()));
    QStringList more;
    for (std::size_t i = 1; i < verdicts.size(); ++i) {
        more << inWords(verdicts[i]);
    }
    m_verdictMore->setText(more.join(QLatin1Char('\n')));
    showChecks(report);
    showFigures(report);
    m_plot->setPlot(&result.outcome->plot, &result.read.store);
    showAnswer(true);
}

void ResultPage::showChecks(const lab::LabReport& report) {
    m_checks->clearRows();
    // With one source the rows stand alone. With two or more, each source's rows sit under its
    // name, and the repeated-block row gets its own heading because it spans all files. With no
    // sources at all, oneFile is false, so that heading still appears.
    const bool oneFile = report.dataChecks.size() == 1;
    for (const lab::SourceCheck& source : report.dataChecks) {
        if (!oneFile) {
            m_checks->addHeading(inWords(source.source));
        }
        for (const lab::CheckRow& row : lab::checkRows(source.check)) {
            m_checks->addRow(checkCells(row), row.fails);
        }
    }
    // Present only when the report carries a repeated-block check.
    if (report.repeatedBlocks) {
        if (!oneFile) {
            m_checks->addHeading(tr("All files together"));
        }
        const lab::CheckRow blocks = lab::checkRow(*report.repeatedBlocks);
        m_checks->addRow(checkCells(blocks), blocks.fails);
    }
}

// The rows of the text report from its result on: the same figures and
// words as quintaro-lab's.
void ResultPage::showFigures(const lab::LabReport& report) {
    m_figures->clearRows();
    std::ostringstream text;
    lab::writeTextReport(report, text);
    // Turns true at the section headed "Result" and then stays true. That section and every one
    // after it are shown, and the ones before it are skipped. With no such heading the table stays
    // empty.
    bool fromResult = false;
    for (const ReportSection& section : reportSections(text.str())) {
        fromResult = fromResult || section.heading == QLatin1String("Result");
        if (!fromResult) {
            continue;
        }
        m_figures->addHeading(section.heading);
        for (const QStringList& row : section.rows) {
            m_figures->addRow(row);
        }
    }
}

void ResultPage::showAnswer(bool shown) {
    // m_verdict is not in this list, so the message or headline stays visible in both states.
    for (QWidget* part :
         std::initializer_list<QWidget*>{m_verdictMore, m_checkHeading, m_checks, m_figuresHeading,
                                         m_figures, m_plot, m_pointedAt, m_saveRow}) {
        part->setVisible(shown);
    }
}

}  // namespace quintaro::labwindow
