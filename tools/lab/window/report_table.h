#pragma once

// A table of the answer page: rows of a label, a value and remarks under
// headings, every row shown at once (the page scrolls, not the table). A row
// that fails is marked in colour and says so in words, for a reader who
// does not tell the colours apart.

#include <QStringList>
#include <QTableWidget>

namespace quintaro::labwindow {

class ReportTable final : public QTableWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportTable)

public:
    // The column captions; the last column takes the width left.
    ReportTable(const QString& name, const QStringList& columns, QWidget* parent = nullptr);
    ~ReportTable() override = default;

    void clearRows();
    void addHeading(const QString& text);
    void addRow(const QStringList& cells, bool fails = false);

    [[nodiscard]] QSize sizeHint() const override;
};

}  // namespace quintaro::labwindow
