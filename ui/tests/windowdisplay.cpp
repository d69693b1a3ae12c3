/*
 * Writes what the displays show as lines of text, once from the engine's Displays record
 * (describe) and once from the live window's widgets (describeWindow), in one format, so that a
 * test can compare the two as QStringLists or compare two windows with each other. Both lists
 * start with the six value lines, then the history lines numbered from 1 with their colour names,
 * then one sleeper line for each number from 0 up to kNumberCount, and end with one board line.
 * The window side gets a history colour back by matching the label's palette against
 * HistoryColumn::colourOf.
 */
#include "ui/tests/windowdisplay.h"

#include <QColor>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QString>
#include <cstddef>
#include <string>

#include "engine/display_texts.h"
#include "engine/session_state.h"
#include "ui/historycolumn.h"

namespace quintaro::checks {
namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

QString colourName(HistoryColour colour) {
    switch (colour) {
        case HistoryColour::Red:
            return QStringLiteral("red");
        case HistoryColour::BrightGreen:
            return QStringLiteral("green");
        case HistoryColour::Black:
            // Black leaves the switch for the shared return below it, so any value that no case
            // takes also reads as "black".
            break;
    }
    return QStringLiteral("black");
}

// The history colour a label is drawn in; black unless it is one of the others.
HistoryColour historyColour(const QLabel& label) {
    const QColor colour = label.palette().color(QPalette::WindowText);
    // Only red and bright green are tried; any other text colour a label has reads as black.
    for (const HistoryColour candidate : {HistoryColour::Red, HistoryColour::BrightGreen}) {
        if (colour == ui::HistoryColumn::colourOf(candidate)) {
            return candidate;
        }
    }
    return HistoryColour::Black;
}

// The lines of the six value displays, in this order.
QStringList valueLines(const QString& eingabefeld, const QString& coup, const QString& anfangssaldo,
                       const QString& einsatzCoup, const QString& gewinn, const QString& saldoNeu) {
    // Both sides build their first six lines here, so a value line differs only when its text
    // differs.
    return {"Eingabefeld " + eingabefeld,  "Coup " + coup,     "Anfangssaldo " + anfangssaldo,
            "Einsatz Coup " + einsatzCoup, "Gewinn " + gewinn, "Saldo Neu " + saldoNeu};
}

// Line `line` of the history column, 1 at the top.
QString historyLine(int line, const QString& text, HistoryColour colour) {
    return QStringLiteral("history %1: %2 %3").arg(line).arg(text, colourName(colour));
}

QString sleeperLine(int n, const QString& text) {
    return QStringLiteral("sleeper %1: %2").arg(n).arg(text);
}

// The numbers the board shows, ascending.
QString boardLine(const QList<int>& numbers) {
    QStringList texts;
    for (const int n : numbers) {
        texts.append(QString::number(n));
    }
    // Numbers 0, 4 and 19 give "board 0 4 19"; an empty board gives "board " with its trailing
    // space on both sides.
    return "board " + texts.join(QLatin1Char(' '));
}

}  // namespace

QStringList describe(const Displays& displays) {
    // The three money values are printed with QString::number, so they match the window only when
    // its labels show plain decimal digits.
    QStringList lines =
        valueLines(fromStd(displays.eingabefeld), fromStd(coupText(displays)),
                   fromStd(displays.anfangssaldo), QString::number(displays.einsatzCoup),
                   QString::number(displays.gewinn), QString::number(displays.saldoNeu));
    int line = 1;
    // Lines are numbered in the order historyLabels() returns them, 1 first.
    for (const HistoryLabel& label : historyLabels(displays)) {
        lines.append(historyLine(line++, fromStd(label.text), label.colour));
    }
    QList<int> board;
    // One walk over the numbers gives both the sleeper lines and the board numbers, so the board
    // line comes out ascending.
    for (int n = 0; n < kNumberCount; ++n) {
        lines.append(
            sleeperLine(n, fromStd(sleeperText(displays.restantenspalte[numberIndex(n)], n))));
        if (displays.board[numberIndex(n)]) {
            board.append(n);
        }
    }
    lines.append(boardLine(board));
    return lines;
}

QStringList describeWindow(const ui::test::TestWindow& window) {
    QStringList lines = valueLines(
        window.child<QLineEdit>(QStringLiteral("eingabefeld"))->text(),
        window.text(QStringLiteral("coupValue")), window.text(QStringLiteral("anfangssaldoValue")),
        window.text(QStringLiteral("einsatzValue")), window.text(QStringLiteral("gewinnValue")),
        window.text(QStringLiteral("saldoValue")));
    // The window side always reads kHistoryLines labels, from history1 down, so the lists match
    // only when the record yields that many history lines.
    for (int line = 1; line <= kHistoryLines; ++line) {
        const auto* label = window.child<QLabel>(QStringLiteral("history%1").arg(line));
        lines.append(historyLine(line, label->text(), historyColour(*label)));
    }
    for (int n = 0; n < kNumberCount; ++n) {
        lines.append(sleeperLine(n, window.text(QStringLiteral("sleeper%1").arg(n))));
    }
    lines.append(boardLine(window.visibleNumbers()));
    return lines;
}

}  // namespace quintaro::checks
