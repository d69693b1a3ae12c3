// The speed of the lab's paths: the engine as the lab drives it, a simulated
// session with its figures, parallel simulation, the replays of the chance
// tests, and reading and checking permanences.
//
//   build/release/tools/lab/benchmarks/lab_benchmark

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/lab/chance_tests.h"
#include "tools/lab/data_check.h"
#include "tools/lab/lab_run.h"
#include "tools/lab/lab_session.h"
#include "tools/lab/parallel_for.h"
#include "tools/lab/permanence_reader.h"
#include "tools/lab/repeated_block_search.h"
#include "tools/lab/session_tally.h"
#include "tools/lab/simulation.h"
#include "tools/lab/spin_generator.h"

namespace quintaro::lab {
namespace {

const SystemChoice kAllSystems = SystemChoice::all();

std::vector<int> fairSpins(std::size_t count) {
    SpinGenerator spins(1, SpinPurpose::FairTable, 0);
    std::vector<int> numbers(count);
    for (int& n : numbers) {
        n = spins.next();
    }
    return numbers;
}

// The engine alone, all three systems ticked: one coup per iteration.
void engineAllSystems(benchmark::State& state) {
    const std::vector<int> numbers = fairSpins(1 << 16);
    LabSession session(kAllSystems, 1000);
    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(session.play(numbers[i]));
        i = (i + 1) & (numbers.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(engineAllSystems);

// What --simulate does per coup on one core: draw, play, tally.
void simulatedCoupWithFigures(benchmark::State& state) {
    LabSession session(kAllSystems, 1000);
    SessionTally tally(1000);
    SpinGenerator spins(1, SpinPurpose::SimulatedSession, 0);
    for ([[maybe_unused]] auto _ : state) {
        tally.add(session.play(spins.next()));
    }
    benchmark::DoNotOptimize(tally.figures());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(simulatedCoupWithFigures);

// simulate() over sessions of 100,000 spins on 1 and on all cores.
void parallelSimulation(benchmark::State& state) {
    LabSettings settings;
    settings.mode = LabMode::Simulate;
    settings.simulateSpins = 2'000'000;
    settings.sessions = 20;
    settings.systems = kAllSystems;
    settings.threads = static_cast<int>(state.range(0));
    const std::vector<SystemChoice> variants = {kAllSystems};
    for ([[maybe_unused]] auto _ : state) {
        RunControl control;
        benchmark::DoNotOptimize(simulate(settings, variants, false, nullptr, control));
    }
    state.SetItemsProcessed(state.iterations() * settings.simulateSpins);
}
BENCHMARK(parallelSimulation)
    ->Arg(1)
    ->Arg(availableThreads())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The fair tables and shuffles of a backtest, on 1 and on all cores: 100 of
// each over a record of 200,000 spins. The observed result is set beyond
// reach so that neither test stops early and every table is replayed.
void replayingTheChanceTests(benchmark::State& state) {
    constexpr std::int64_t kSpins = 200'000;
    constexpr std::int64_t kTables = kLeastDraws;
    SpinStore record;
    record.startRecord("fair");
    for (const int n : fairSpins(kSpins)) {
        record.add(n);
    }
    LabSettings settings;
    settings.threads = static_cast<int>(state.range(0));
    ChanceSetup setup;
    setup.variants = {SystemChoice{}};
    setup.observedNets = {std::int64_t{1} << 40};
    setup.sessionLengths = {kSpins};
    setup.records = &record;
    setup.mostFairTables = kTables;
    setup.mostShuffles = kTables;
    for ([[maybe_unused]] auto _ : state) {
        RunControl control;
        benchmark::DoNotOptimize(runChanceTests(settings, setup, control));
    }
    state.SetItemsProcessed(state.iterations() * 2 * kTables * kSpins);
}
BENCHMARK(replayingTheChanceTests)
    ->Arg(1)
    ->Arg(availableThreads())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A permanence of a million numbers as a file holds it, twenty to a line.
std::string permanenceText() {
    std::string text;
    int column = 0;
    for (const int n : fairSpins(1'000'000)) {
        text += std::to_string(n);
        text += ++column % 20 == 0 ? '\n' : ',';
    }
    return text;
}

// Reading and parsing a permanence of a million numbers, and nothing else:
// the cost that the checks below are set against.
void readingAPermanence(benchmark::State& state) {
    const std::string text = permanenceText();
    for ([[maybe_unused]] auto _ : state) {
        std::istringstream in(text);
        PermanenceReader reader(in);
        std::int64_t sum = 0;
        while (const auto entry = reader.next()) {
            sum += entry->number;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(readingAPermanence)->Unit(benchmark::kMillisecond);

// The data check over the same million numbers, read beforehand: what it
// takes as the spins are read.
void checkingTheData(benchmark::State& state) {
    const std::vector<int> spins = fairSpins(1'000'000);
    for ([[maybe_unused]] auto _ : state) {
        DataCheck check;
        MessageList warnings;
        for (std::size_t i = 0; i < spins.size(); ++i) {
            check.add(spins[i], SourcePosition{1, static_cast<std::int64_t>(i) + 1}, warnings);
        }
        benchmark::DoNotOptimize(check.finish(warnings));
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(checkingTheData)->Unit(benchmark::kMillisecond);

// The search for repeated blocks over the same million numbers, kept.
void searchingForRepeatedBlocks(benchmark::State& state) {
    SpinStore store;
    store.startRecord("fair");
    for (const int n : fairSpins(1'000'000)) {
        store.add(n);
    }
    const RunControl control;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(findRepeatedBlocks(store, control));
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(searchingForRepeatedBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintaro::lab

BENCHMARK_MAIN();
