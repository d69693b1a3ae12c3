#pragma once

// Keeping a run's answer: the report as text or JSON, the coups as CSV and
// the balance plot as PNG, each with the same contents as quintaro-lab
// writes them. Every file is written whole or not at all (lab::OutputFile,
// through QSaveFile), and never over one of the run's inputs: the files are
// compared, not their names, so that a link to an input counts too.

#include <QString>
#include <optional>

#include "tools/lab/window/backtest_run.h"

namespace quintaro::labwindow {

enum class ReportFormat { Text, Json, Csv, Png };

// Writes what `result` found in `format` to `path`; the reason, in words
// for the player, when it could not or `control` cancelled it (the coups
// of a long record take a while to write).
[[nodiscard]] std::optional<QString> saveReport(const RunInput& input, const RunResult& result,
                                                ReportFormat format, const QString& path,
                                                lab::RunControl& control);

}  // namespace quintaro::labwindow
