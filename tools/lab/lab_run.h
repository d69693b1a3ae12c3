#pragma once

// A lab run from its inputs to its report and plot: what the command line
// and the lab window both do, step by step.
//
// A backtest first reads every permanence in full (readPermanences): each
// value is checked, the spins are kept in a SpinStore, and each file's data
// check is taken as it is read. A run with a refused file stops there, so
// that the user sees every bad value at once. backtest() then
//   1. looks for repeated blocks across all the records,
//   2. replays the records through every variant (the systems together, and
//      each alone when several are ticked), the CSV and the plot's trace
//      following the systems together,
//   3. runs the chance tests, fair tables and shuffles, for every variant,
//   4. and puts it all into the report and the plot.
// A simulation plays seeded fair sessions instead and needs no reading.
//
// Every step looks at the RunControl: it tells how far the run has come and
// stops it with RunCancelled when asked.

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/lab/balance_plot.h"
#include "tools/lab/coup_csv_writer.h"
#include "tools/lab/data_check.h"
#include "tools/lab/lab_report.h"
#include "tools/lab/lab_settings.h"
#include "tools/lab/message_list.h"
#include "tools/lab/run_control.h"
#include "tools/lab/spin_store.h"

namespace quintaro::lab {

// A permanence to read: its name in messages and reports, and its text.
struct PermanenceSource {
    std::string name;
    std::istream* in = nullptr;
    // Its size in bytes, for the progress; 0 when not known.
    std::int64_t size = 0;
};

// What reading one permanence found.
struct SourceReading {
    std::string name;
    MessageList badValues;
    // Suspicious places that are still played, such as a long run of one number.
    MessageList warnings;
    // The value that ended the read because it is no number at all.
    std::optional<std::string> notANumber;
    bool readError = false;
    DataCheckResult check;

    // Refused: not read to its end, or bad values found and not to be skipped.
    [[nodiscard]] bool refused(bool skipBad) const {
        return notANumber || readError || (badValues.count() > 0 && !skipBad);
    }
};

struct ReadPermanences {
    SpinStore store;
    std::vector<SourceReading> sources;

    [[nodiscard]] bool refused(bool skipBad) const;
};

[[nodiscard]] ReadPermanences readPermanences(std::span<const PermanenceSource> sources,
                                              RunControl& control);

struct LabOutcome {
    LabReport report;
    BalancePlot plot;
};

// The CSV and the plot's trace are made only when asked for: `csv` not null,
// `withTrace` set.
[[nodiscard]] LabOutcome backtest(const ReadPermanences& read, const LabSettings& settings,
                                  RunControl& control, CoupCsvWriter* csv, bool withTrace);
[[nodiscard]] LabOutcome simulation(const LabSettings& settings, RunControl& control,
                                    CoupCsvWriter* csv, bool withTrace);

// The coups of a backtest as CSV, written afterwards: the records replayed
// once more, as backtest() writes them.
void writeCoups(const ReadPermanences& read, const LabSettings& settings, CoupCsvWriter& csv,
                RunControl& control);

// The variants of a run: the systems together, then, when several are
// ticked, each alone.
[[nodiscard]] std::vector<SystemChoice> variantsOf(const SystemChoice& systems);

}  // namespace quintaro::lab
