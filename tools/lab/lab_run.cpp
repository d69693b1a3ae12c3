/*
 * Takes a lab run from its inputs to a LabReport and a BalancePlot. readPermanences reads every
 * source in turn into one shared SpinStore and keeps each file's data check. backtest then
 * searches the store for repeated blocks, replays the stored records through every variant from
 * variantsOf, runs the chance tests on each variant's net result, and fills the report and plot
 * from these. simulation skips the reading and takes its figures and session lengths from simulate
 * instead. Every step reports progress to the same RunControl and checks it for cancellation, at
 * spaced intervals rather than on each item.
 */
#include "tools/lab/lab_run.h"

#include <algorithm>

#include "tools/lab/chance_tests.h"
#include "tools/lab/permanence_reader.h"
#include "tools/lab/repeated_block_search.h"
#include "tools/lab/session_tally.h"
#include "tools/lab/simulation.h"
#include "tools/lab/variant_sessions.h"

namespace quintaro::lab {
namespace {

// Progress and cancellation are looked at once every 16384 values read and once every 4096 coups
// replayed, which keeps the cost per item small.
constexpr std::int64_t kValuesBetweenChecks = 1 << 14;
constexpr std::int64_t kCoupsBetweenChecks = 4096;

// Numbers go both to the data check and into the store, under a record named after the source; bad
// values and a value that is no number are only described. bytesBefore is the byte size of the
// earlier sources, so the progress counts across the whole run.
SourceReading readPermanence(const PermanenceSource& source, SpinStore& store,
                             std::int64_t bytesBefore, RunControl& control) {
    SourceReading reading;
    reading.name = source.name;
    store.startRecord(source.name);
    PermanenceReader reader(*source.in);
    DataCheck check;
    std::int64_t values = 0;
    while (const auto entry = reader.next()) {
        // Every entry is counted, bad ones included, so the progress moves on the 16384th,
        // 32768th, ... entry; checkCancelled is where the read can stop with RunCancelled.
        if (++values % kValuesBetweenChecks == 0) {
            control.setDone(bytesBefore + reader.bytesRead());
            control.checkCancelled();
        }
        switch (entry->kind) {
            case EntryKind::Number:
                check.add(entry->number, entry->at, reading.warnings);
                store.add(entry->number);
                break;
            case EntryKind::BadValue:
                reading.badValues.add(describeEntry(*entry));
                break;
            case EntryKind::NotANumber:
                reading.notANumber = describeEntry(*entry);
                break;
        }
    }
    // bad() marks an input failure, as against reaching the end of the text.
    reading.readError = source.in->bad();
    // The check is closed after the last value, with the same warnings list that add() wrote to.
    reading.check = check.finish(reading.warnings);
    // A last progress update, because the periodic one only fires every 16384 entries.
    control.setDone(bytesBefore + reader.bytesRead());
    return reading;
}

// Replays every record of the store through every variant; the figures of
// each variant. The CSV and the trace follow the first.
std::vector<BacktestFigures> replayRecords(const SpinStore& store,
                                           std::span<const SystemChoice> variants,
                                           std::int32_t initialBalance, CoupCsvWriter* csv,
                                           BalanceTrace* trace, RunControl& control) {
    // The replay's progress is counted in spins over the whole store.
    control.startPhase("replaying", store.spins());
    std::vector<BacktestFigures> figures(variants.size());
    std::vector<std::uint8_t> spins;
    for (std::size_t r = 0; r < store.records().size(); ++r) {
        const StoredRecord& record = store.records()[r];
        // One buffer serves every record; it is resized to the record's length before copyRecord
        // fills it.
        spins.resize(static_cast<std::size_t>(record.length));
        store.copyRecord(record, spins);
        // Each record is a session of its own: new sessions and tallies at the initial balance, so
        // no balance carries over from one record to the next.
        VariantSessions sessions(variants, initialBalance);
        std::vector<SessionTally> tallies(variants.size(), SessionTally(initialBalance));
        // The trace runs across all records: coupsBefore and netBefore continue it from where the
        // last record ended. With an initial balance of 1000 and a last record ending at 1030,
        // netBefore is 30, and a coup of the next record with balance 1010 is traced as 1040.
        const std::int64_t coupsBefore = trace != nullptr ? trace->coups() : 0;
        const std::int64_t netBefore =
            trace != nullptr ? trace->lastBalance() - trace->initialBalance() : 0;
        for (std::size_t i = 0; i < spins.size(); ++i) {
            const auto coups = sessions.play(spins[i]);
            for (std::size_t v = 0; v < coups.size(); ++v) {
                tallies[v].add(coups[v]);
            }
            // Only the first variant, the systems together, feeds the CSV and the trace; the CSV
            // numbers the records from 1.
            const CoupRecord& first = coups.front();
            if (csv != nullptr) {
                csv->write(static_cast<std::int64_t>(r) + 1, first,
                           sessions.session(0).session().state().Tableau);
            }
            if (trace != nullptr) {
                trace->add(coupsBefore + first.coup, netBefore + first.balance, first.stake);
            }
            if ((i + 1) % kCoupsBetweenChecks == 0) {
                control.advance(kCoupsBetweenChecks);
                control.checkCancelled();
            }
        }
        // The part of the record not yet counted: for 10000 spins, two advances of 4096 inside the
        // loop and 10000 % 4096 = 1808 here, 10000 in all.
        control.advance(record.length % kCoupsBetweenChecks);
        // Each record's tallies are merged into the variant's totals once the record is done.
        for (std::size_t v = 0; v < variants.size(); ++v) {
            figures[v].merge(tallies[v].figures());
        }
    }
    return figures;
}

// Only what both kinds of run share; sources, checks and variants are filled in later.
LabReport reportHead(LabRunKind kind, const LabSettings& settings) {
    LabReport report;
    report.kind = kind;
    report.initialBalance = settings.initialBalance;
    report.seed = settings.seed;
    return report;
}

// Picks the reason shown for a chance test that gave no rank. In a simulation, shuffles always get
// the first text and fair tables with a most of 0 get the hint; every other case is worded as
// switched off.
std::string whyNoDraws(std::int64_t most, LabRunKind kind, const std::string& option) {
    if (kind == LabRunKind::Simulation && option == "--shuffles") {
        return "a simulation's spins are in chance's order already";
    }
    if (kind == LabRunKind::Simulation && most == 0) {
        return "a simulation plays fair tables itself; ask for them with --fair-tables " +
               std::to_string(kDefaultDraws);
    }
    return "switched off with " + option + " 0";
}

// The observed nets keep the order of the variants, so the results come back indexed the same way.
// Without records there is nothing to shuffle, so the most shuffles is forced to 0.
ChanceResults runChance(const LabSettings& settings, const std::vector<SystemChoice>& variants,
                        const std::vector<BacktestFigures>& figures,
                        std::vector<std::int64_t> sessionLengths, const SpinStore* records,
                        bool withBand, RunControl& control) {
    ChanceSetup setup;
    setup.variants = variants;
    for (const BacktestFigures& f : figures) {
        setup.observedNets.push_back(f.net());
    }
    setup.sessionLengths = std::move(sessionLengths);
    setup.records = records;
    setup.mostFairTables = mostFairTables(settings);
    setup.mostShuffles = records != nullptr ? mostShuffles(settings) : 0;
    setup.withBand = withBand;
    return runChanceTests(settings, setup, control);
}

// The variants' figures and chance tests, into the report.
void addVariants(LabReport& report, const LabSettings& settings,
                 const std::vector<SystemChoice>& variants,
                 const std::vector<BacktestFigures>& figures, const ChanceResults& chance) {
    for (std::size_t v = 0; v < variants.size(); ++v) {
        // chance.fair and chance.order are indexed like variants; the reasons stay empty unless a
        // rank is missing.
        VariantResult variant{variants[v], figures[v], {chance.fair[v], {}}, {chance.order[v], {}}};
        if (!variant.fairTables.rank) {
            variant.fairTables.whyNotRun =
                whyNoDraws(mostFairTables(settings), report.kind, "--fair-tables");
        }
        if (!variant.shuffles.rank) {
            variant.shuffles.whyNotRun =
                whyNoDraws(mostShuffles(settings), report.kind, "--shuffles");
        }
        report.variants.push_back(std::move(variant));
    }
}

// The plot follows the systems together, the report's first variant, so addVariants must have run.
// The percentile is shown only when the fair tables gave a rank and anything was staked.
BalancePlot plotOf(const LabReport& report, std::optional<BalanceTrace> trace,
                   ChanceResults chance) {
    BalancePlot plot;
    const VariantResult& together = report.together();
    plot.title = "Balance over the coups: " + describe(together.systems);
    plot.initialBalance = report.initialBalance;
    plot.trace = std::move(trace);
    plot.sessions = together.figures.sessions;
    plot.band = std::move(chance.band);
    if (chance.fair.front()) {
        plot.fairTables = chance.fair.front()->draws;
    }
    plot.netResult = together.figures.net();
    plot.returnPerUnit = together.figures.returnPerUnit();
    if (together.fairTables.rank && together.figures.booked.staked > 0) {
        plot.percentile = describePercentile(*together.fairTables.rank);
    }
    // false: every failed check is named, not only the ones about the order of the spins.
    plot.failedChecks = failedChecks(report, false);
    return plot;
}

}  // namespace

// Refused when any one source is; with no sources, not refused.
bool ReadPermanences::refused(bool skipBad) const {
    return std::ranges::any_of(sources,
                               [skipBad](const SourceReading& s) { return s.refused(skipBad); });
}

// The sizes are summed first so the reading phase has its total; an unknown size of 0 adds
// nothing.
ReadPermanences readPermanences(std::span<const PermanenceSource> sources, RunControl& control) {
    std::int64_t bytes = 0;
    for (const PermanenceSource& source : sources) {
        bytes += source.size;
    }
    control.startPhase("reading", bytes);
    ReadPermanences read;
    std::int64_t bytesBefore = 0;
    for (const PermanenceSource& source : sources) {
        read.sources.push_back(readPermanence(source, read.store, bytesBefore, control));
        // The offset moves on by the stated size, not by the bytes actually read.
        bytesBefore += source.size;
    }
    return read;
}

// The first variant is always the choice as given. Only when wordsOf gives more than one word is
// one single-system choice added for each ticked system, in kBettingSystems order; two ticked give
// three variants.
std::vector<SystemChoice> variantsOf(const SystemChoice& systems) {
    std::vector<SystemChoice> variants{systems};
    if (wordsOf(systems).size() > 1) {
        for (const BettingSystemName& name : kBettingSystems) {
            if (systems.ticks(name.system)) {
                SystemChoice alone = SystemChoice::none();
                alone.tick(name.system);
                variants.push_back(alone);
            }
        }
    }
    return variants;
}

LabOutcome backtest(const ReadPermanences& read, const LabSettings& settings, RunControl& control,
                    CoupCsvWriter* csv, bool withTrace) {
    LabReport report = reportHead(LabRunKind::Backtest, settings);
    for (const SourceReading& source : read.sources) {
        report.sources.push_back(source.name);
        report.skippedValues += source.badValues.count();
        report.dataChecks.push_back({source.name, source.check});
    }
    // A phase of size 0: its progress has no known total.
    control.startPhase("looking for repeated blocks", 0);
    report.repeatedBlocks =
        checkRepeatedBlocks(read.store, findRepeatedBlocks(read.store, control));

    const std::vector<SystemChoice> variants = variantsOf(settings.systems);
    std::optional<BalanceTrace> trace;
    if (withTrace) {
        trace.emplace(settings.initialBalance);
    }
    const std::vector<BacktestFigures> figures = replayRecords(
        read.store, variants, settings.initialBalance, csv, trace ? &*trace : nullptr, control);
    std::vector<std::int64_t> lengths;
    for (const StoredRecord& record : read.store.records()) {
        lengths.push_back(record.length);
    }
    // withTrace also asks the chance tests for the plot's band.
    ChanceResults chance =
        runChance(settings, variants, figures, lengths, &read.store, withTrace, control);
    addVariants(report, settings, variants, figures, chance);
    BalancePlot plot = plotOf(report, std::move(trace), std::move(chance));
    return {std::move(report), std::move(plot)};
}

// No records are passed to runChance, so no shuffles are drawn and the simulation's reason is
// given for them.
LabOutcome simulation(const LabSettings& settings, RunControl& control, CoupCsvWriter* csv,
                      bool withTrace) {
    LabReport report = reportHead(LabRunKind::Simulation, settings);
    const std::vector<SystemChoice> variants = variantsOf(settings.systems);
    SimulationResult simulated = simulate(settings, variants, withTrace, csv, control);
    ChanceResults chance = runChance(settings, variants, simulated.figures,
                                     simulated.sessionLengths, nullptr, withTrace, control);
    addVariants(report, settings, variants, simulated.figures, chance);
    BalancePlot plot = plotOf(report, std::move(simulated.trace), std::move(chance));
    return {std::move(report), std::move(plot)};
}

void writeCoups(const ReadPermanences& read, const LabSettings& settings, CoupCsvWriter& csv,
                RunControl& control) {
    const SystemChoice systems = settings.systems;
    // A single variant over a local copy and no trace; the figures are thrown away.
    replayRecords(read.store, std::span(&systems, 1), settings.initialBalance, &csv, nullptr,
                  control);
}

}  // namespace quintaro::lab
