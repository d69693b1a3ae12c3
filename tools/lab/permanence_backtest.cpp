/*
 * Reads the values one by one and passes each number to the suspicious-record check and the data
 * check. Unless bad values have refused the run, it also plays each one through one LabSession and
 * its SessionTally. Values that carry no number are only collected in badValues.
 */
#include "tools/lab/permanence_backtest.h"

#include "tools/lab/lab_session.h"
#include "tools/lab/permanence_reader.h"
#include "tools/lab/session_tally.h"
#include "tools/lab/suspicious_record_check.h"

namespace quintaro::lab {
namespace {

constexpr std::int64_t kProgressStep = 1 << 14;

}  // namespace

PermanenceBacktest backtestPermanence(std::istream& in, const LabSettings& settings,
                                      const SessionOutputs& outputs, ProgressIndicator& progress) {
    PermanenceBacktest result;
    PermanenceReader reader(in);
    SuspiciousRecordCheck check;
    DataCheck dataCheck;
    LabSession session(settings.systems, settings.initialBalance);
    SessionTally tally(settings.initialBalance);
    std::int64_t values = 0;
    while (const auto entry = reader.next()) {
        // Progress is updated once every 16384 values, and it is measured in bytes read rather
        // than values.
        if (++values % kProgressStep == 0) {
            progress.setDone(reader.bytesRead());
        }
        if (!entry->number) {
            result.badValues.add(describeBadValue(*entry));
            continue;
        }
        check.add(*entry->number, entry->at, result.warnings);
        dataCheck.add(*entry->number);
        // Once the run is refused, reading goes on so that later bad values are reported too, but
        // nothing more is played.
        if (result.refused(settings)) {
            continue;
        }
        const CoupRecord record = session.play(*entry->number);
        tally.add(record);
        outputs.record(record, session);
    }
    check.finish(result.warnings);
    result.dataCheck = dataCheck.result(check);
    result.figures = tally.figures();
    return result;
}

}  // namespace quintaro::lab
