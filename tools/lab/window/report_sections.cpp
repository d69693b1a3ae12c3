/*
 * Parses the text report line by line: an unindented line opens a section, and each indented line
 * matching the row pattern adds a row to the latest one.
 */
#include "tools/lab/window/report_sections.h"

#include <QRegularExpression>

namespace quintaro::labwindow {

std::vector<ReportSection> reportSections(const std::string& report) {
    // '  Spins   1200   long run' gives label 'Spins', value '1200' and remark 'long run'; without
    // a remark the third cell is empty.
    static const QRegularExpression row(QStringLiteral("^  (\\S.*?) {2,}(\\S.*?)(?: {3}(.*))?$"));
    std::vector<ReportSection> sections;
    for (const QString& line : QString::fromStdString(report).split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            continue;
        }
        if (!line.startsWith(QLatin1Char(' '))) {
            sections.push_back({line, {}});
            continue;
        }
        const auto match = row.match(line);
        if (match.hasMatch() && !sections.empty()) {
            sections.back().rows.push_back(
                {match.captured(1), match.captured(2), match.captured(3)});
        }
    }
    // Headings without any rows are dropped.
    std::erase_if(sections, [](const ReportSection& s) { return s.rows.empty(); });
    return sections;
}

}  // namespace quintaro::labwindow
