/*
 * A read-only table that grows by one row per heading or report row and asks for a height that
 * fits all of them. addHeading adds a bold row spanning every column; addRow fills cells up to the
 * column count, right-aligns the value column and tints failed rows. Each change calls
 * updateGeometry, so the layout asks sizeHint again.
 */
#include "tools/lab/window/report_table.h"

#include <QHeaderView>
#include <QScrollBar>

namespace quintaro::labwindow {
namespace {

// The mark of a failed row: a red that reads on light and dark palettes.
const QColor kFailBackground(0xd0, 0x30, 0x30, 0x60);
// Figures line up on their last digit, as in the text report.
constexpr int kValueColumn = 1;

}  // namespace

ReportTable::ReportTable(const QString& name, const QStringList& columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent) {
    setObjectName(name);
    setHorizontalHeaderLabels(columns);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A long remark, such as a repeated block's places, wraps in its column.
    setWordWrap(true);
    // No vertical scroll bar: sizeHint asks for every row's height, and the fixed vertical policy
    // holds the table to it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ReportTable::clearRows() {
    setRowCount(0);
    updateGeometry();
}

void ReportTable::addHeading(const QString& text) {
    const int row = rowCount();
    insertRow(row);
    auto* item = new QTableWidgetItem(text);
    QFont bold = font();
    bold.setBold(true);
    item->setFont(bold);
    setItem(row, 0, item);
    // Spanning all columns keeps the heading from being cut to the first column's width.
    setSpan(row, 0, 1, columnCount());
    updateGeometry();
}

void ReportTable::addRow(const QStringList& cells, bool fails) {
    const int row = rowCount();
    insertRow(row);
    // Cells beyond the column count are dropped, and missing cells stay empty.
    for (int column = 0; column < cells.size() && column < columnCount(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        if (fails) {
            item->setBackground(kFailBackground);
        }
        if (column == kValueColumn) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        setItem(row, column, item);
    }
    updateGeometry();
}

QSize ReportTable::sizeHint() const {
    // The height is the header, the frame on both sides and each row's current height; the width
    // is the base class's hint.
    int height = horizontalHeader()->height() + 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row) {
        height += rowHeight(row);
    }
    // A visible horizontal scroll bar adds its height, so no row hides under it.
    if (horizontalScrollBar()->isVisible()) {
        height += horizontalScrollBar()->height();
    }
    return {QTableWidget::sizeHint().width(), height};
}

}  // namespace quintaro::labwindow
