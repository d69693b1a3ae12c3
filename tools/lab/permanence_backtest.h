#pragma once

// A backtest of one permanence file: every value is read and checked, and
// the good ones are played through the engine as one session.
//
// A file with bad values is refused unless the user asked to skip them: its
// figures are then worthless, but reading goes on to the end so that every
// bad value is reported at once. Suspicious places are warned about and
// still played, and the data check looks at the record as a whole. Memory
// stays bounded whatever the file's length.

#include <cstdint>
#include <istream>

#include "tools/lab/backtest_figures.h"
#include "tools/lab/data_check.h"
#include "tools/lab/lab_settings.h"
#include "tools/lab/message_list.h"
#include "tools/lab/progress_indicator.h"
#include "tools/lab/session_outputs.h"

namespace quintaro::lab {

struct PermanenceBacktest {
    BacktestFigures figures;
    DataCheckResult dataCheck;
    MessageList badValues;
    MessageList warnings;

    // Refused: bad values found and not to be skipped.
    [[nodiscard]] bool refused(const LabSettings& settings) const {
        return badValues.count() > 0 && !settings.skipBad;
    }
};

// Reads `in` to its end; `progress` follows the bytes read.
[[nodiscard]] PermanenceBacktest backtestPermanence(std::istream& in, const LabSettings& settings,
                                                    const SessionOutputs& outputs,
                                                    ProgressIndicator& progress);

}  // namespace quintaro::lab
