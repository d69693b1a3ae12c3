#pragma once

// The result as the text report writes it, read back into rows for the
// window's result table, so that the window shows the very figures, labels
// and remarks of quintaro-lab's report and no second copy of their wording.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace quintaro::labwindow {

struct ReportSection {
    QString heading;
    // Label, value and remark of each row.
    std::vector<QStringList> rows;
};

// The sections of a text report (lab::writeTextReport) with rows: a heading
// line, then its rows indented by two spaces, the value set off from the
// label by two or more spaces and the remark from the value by three.
[[nodiscard]] std::vector<ReportSection> reportSections(const std::string& report);

}  // namespace quintaro::labwindow
