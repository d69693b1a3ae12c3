/*
 * Computes the statistics behind the data check and turns them into rows for a reader.
 * DataCheck::add feeds each spin, in order, to four trackers that share the spin count m_spins:
 * counts per number, a chain of earlier places with the same number, a bitset of the current
 * 50-spin window, and the current run. finish then closes the last run and turns the counts into
 * chi-square values, z scores and p-values. The repeated-block check is built separately from a
 * finished search over the store. checkRows and checkRow give the fifteen rows that kDataChecks
 * counts.
 */
#include "tools/lab/data_check.h"

#include <algorithm>
#include <cmath>

#include "tools/lab/report_format.h"

namespace quintaro::lab {
namespace {

// Pockets of the wheel, as a double for the chance formulas.
constexpr double kNumbers = 37.0;

// The chance that a fair wheel of `spins` spins has a run of at least
// `length` identical numbers somewhere: each spin starts one with chance
// 36/37 * 37^-(length-1).
double runChanceAnywhere(std::int64_t length, std::int64_t spins) {
    // A run of 1 is certain in any non-empty record, and a length of 0 comes from an empty one.
    if (length <= 1) {
        return 1.0;
    }
    // Example: length 7 gives 36/37 * 37^-6, about 3.8e-10 per place, over spins-6 places where
    // such a run can start.
    const double perPlace =
        (kNumbers - 1.0) / kNumbers * std::pow(kNumbers, 1.0 - static_cast<double>(length));
    return chanceAnywhere(perPlace, static_cast<double>(spins - length + 1));
}

// The chance that somewhere among `spins` spins a block of at least
// `length` spins stands twice: each pair of places starts one with chance
// 37^-length, and 36 in 37 of them are not part of a longer one that starts
// earlier.
double repeatedBlockChanceAnywhere(std::int64_t length, std::int64_t spins) {
    const auto n = static_cast<double>(spins);
    const double perPair =
        std::pow(kNumbers, -static_cast<double>(length)) * (kNumbers - 1.0) / kNumbers;
    // Pairs of distinct start places: n(n-1)/2.
    return chanceAnywhere(perPair, n * (n - 1.0) / 2.0);
}

// A number absent from 50 fair spins, and two numbers absent together.
double absentChance() {
    return std::pow((kNumbers - 1.0) / kNumbers, kSpinsPerWindow);
}
double bothAbsentChance() {
    return std::pow((kNumbers - 2.0) / kNumbers, kSpinsPerWindow);
}

std::string spinsBefore(int lag) {
    return std::to_string(lag) + (lag == 1 ? " spin" : " spins");
}

// "spin 64 of a.txt again at spin 1448", naming the second file only when
// it is another.
std::string describeCopies(const BlockPlace& first, const BlockPlace& second) {
    std::string text = "spin " + std::to_string(first.spin) + " of " + first.source +
                       " again at spin " + std::to_string(second.spin);
    return second.source == first.source ? text : text + " of " + second.source;
}

// A record's name, with its place among the files where two share a name.
std::string nameOf(const SpinStore& store, const StoredRecord& record) {
    const auto& records = store.records();
    // The index is added only when another file has the same name. record must be an element of
    // this same vector, or the pointer difference gives no place.
    if (std::ranges::count(records, record.name, &StoredRecord::name) < 2) {
        return record.name;
    }
    const auto index = &record - records.data() + 1;
    return record.name + " (file " + std::to_string(index) + ")";
}

}  // namespace

double expectedDistinctPerWindow() {
    // About 37 * (1 - 0.254) = 27.6 for a fair wheel.
    return kNumbers * (1.0 - absentChance());
}

double distinctPerWindowVariance() {
    // The different numbers are 37 less the absent ones, whose indicators
    // each have variance p(1-p) and, pairwise, covariance p2 - p^2.
    const double p = absentChance();
    return kNumbers * p * (1.0 - p) + kNumbers * (kNumbers - 1.0) * (bothAbsentChance() - p * p);
}

bool DataCheckResult::repeatFails(int lag) const {
    // lag must be between 1 and 50; repeats.at throws otherwise.
    return checkFails(repeats.at(static_cast<std::size_t>(lag - 1)).pValue());
}

bool DataCheckResult::orderFails() const {
    for (int lag = 1; lag <= kLagsTestedAlone; ++lag) {
        if (repeatFails(lag)) {
            return true;
        }
    }
    // Uniformity is left out because a shuffle keeps it.
    return combinedFails() || distinctFails() || runFails();
}

DataCheck::DataCheck() {
    // -1 marks a number not yet seen, which ends the chain walk in countRepeats at once.
    m_lastPlace.fill(-1);
}

void DataCheck::countRepeats(int number) {
    // place is 0-based, because add raises m_spins only after the counters.
    const std::int64_t place = m_spins;
    const auto n = static_cast<std::size_t>(number);
    std::int64_t before = m_lastPlace[n];
    m_previousSame[static_cast<std::size_t>(place) % kRing] = before;
    // Walks back through earlier places of the same number while they lie at most 50 spins back,
    // counting one repeat at each lag. The ring of 64 is longer than 50, so a slot read here has
    // not been overwritten. Example: a number at places 10, 30 and 70 counts lag 40 at place 70,
    // then stops at 10, which is 60 back.
    while (before >= 0 && place - before <= kLagsCombined) {
        ++m_repeats[static_cast<std::size_t>(place - before - 1)];
        before = m_previousSame[static_cast<std::size_t>(before) % kRing];
    }
    m_lastPlace[n] = place;
}

void DataCheck::countDistinct(int number) {
    m_inWindow.set(static_cast<std::size_t>(number));
    // Windows are consecutive blocks of 50 spins, not sliding ones, and a trailing partial window
    // is never counted.
    if ((m_spins + 1) % kSpinsPerWindow == 0) {
        m_distinctSum += static_cast<std::int64_t>(m_inWindow.count());
        ++m_windows;
        m_inWindow.reset();
    }
}

void DataCheck::followRun(int number, const SourcePosition& at, MessageList& warnings) {
    // The length check keeps the first spin from joining the empty default run, whose number is 0.
    if (m_run.length > 0 && number == m_run.number) {
        ++m_run.length;
        return;
    }
    endRun(warnings);
    m_run = {1, number, m_spins + 1, at};
}

void DataCheck::endRun(MessageList& warnings) {
    // Only a strictly longer run replaces the longest, so of equal runs the first is kept.
    if (m_run.length > m_longestRun.length) {
        m_longestRun = m_run;
    }
    if (m_run.length >= kSuspiciousRun) {
        warnings.add(lab::describe(m_run.at) + ": " + std::to_string(m_run.number) + " falls " +
                     std::to_string(m_run.length) + " times in a row");
    }
    // Cleared so a later endRun with no spin in between neither warns nor counts this run again.
    m_run = {};
}

DataCheckResult DataCheck::finish(MessageList& warnings) {
    endRun(warnings);
    DataCheckResult r;
    r.spins = m_spins;
    if (m_spins > 0) {
        // Each number is expected spins/37 times; there are 36 degrees of freedom because the 37
        // counts sum to spins.
        const double expected = static_cast<double>(m_spins) / kNumbers;
        for (const std::int64_t count : m_counts) {
            const double d = static_cast<double>(count) - expected;
            r.chiSquare += d * d / expected;
        }
        r.uniformityP = chiSquarePValue(r.chiSquare, 36);
    }
    int lagsWithPairs = 0;
    for (std::size_t i = 0; i < r.repeats.size(); ++i) {
        const auto lag = static_cast<std::int64_t>(i) + 1;
        // A lag has spins - lag pairs to compare, and none when the record is no longer than the
        // lag.
        const RepeatTest test{static_cast<int>(lag), std::max<std::int64_t>(0, m_spins - lag),
                              m_repeats.at(i)};
        r.repeats.at(i) = test;
        if (test.pairs > 0) {
            // Only lags with pairs add to the sum and to the degrees of freedom, so a short record
            // is tested on fewer lags.
            r.combinedChiSquare += test.z() * test.z();
            ++lagsWithPairs;
        }
    }
    r.combinedP = chiSquarePValue(r.combinedChiSquare, lagsWithPairs);
    if (m_windows > 0) {
        const auto windows = static_cast<double>(m_windows);
        r.distinct.windows = m_windows;
        r.distinct.mean = static_cast<double>(m_distinctSum) / windows;
        // The sum of per-window counts is set against windows times the fair mean and scaled by
        // the standard deviation of a sum of that many independent windows.
        r.distinct.z =
            (static_cast<double>(m_distinctSum) - windows * expectedDistinctPerWindow()) /
            std::sqrt(windows * distinctPerWindowVariance());
        r.distinct.p = twoSidedPValue(r.distinct.z);
    }
    r.longestRun = m_longestRun;
    r.runChanceAnywhere = runChanceAnywhere(r.longestRun.length, m_spins);
    return r;
}

RepeatedBlockCheck checkRepeatedBlocks(const SpinStore& store, const RepeatedBlockSearch& search) {
    RepeatedBlockCheck check;
    check.spins = store.spins();
    check.surelyFoundFrom = search.surelyFoundFrom;
    const RepeatedBlock& longest = search.longest;
    // With no block found, length stays 0 and chanceAnywhere 1.0, so the check never fails.
    if (longest.length == 0) {
        return check;
    }
    check.length = longest.length;
    for (const auto& [place, position] :
         {std::pair{&check.first, longest.first}, std::pair{&check.second, longest.second}}) {
        const StoredRecord& record = store.recordAt(position);
        *place = {nameOf(store, record), position - record.first + 1};
    }
    check.chanceAnywhere = repeatedBlockChanceAnywhere(check.length, check.spins);
    return check;
}

std::vector<CheckRow> checkRows(const DataCheckResult& c) {
    std::vector<CheckRow> rows;
    rows.push_back({"uniformity, chi-square (36 df)", fixed(c.chiSquare, 1),
                    "p " + chance(c.uniformityP), c.uniformityFails(),
                    "how often each number falls (uniformity)"});
    for (int lag = 1; lag <= kLagsTestedAlone; ++lag) {
        const RepeatTest& r = c.repeats.at(static_cast<std::size_t>(lag - 1));
        rows.push_back(
            {"same number as " + spinsBefore(lag) + " before", fixed(r.rate(), 4),
             "z " + signedFixed(r.z(), 2) + ", p " + chance(r.pValue()) + "; 1/37 = 0.0270",
             c.repeatFails(lag), "repeats " + spinsBefore(lag) + " back"});
    }
    rows.push_back({"repeats 1 to 50 spins back (50 df)", fixed(c.combinedChiSquare, 1),
                    "p " + chance(c.combinedP), c.combinedFails(),
                    "repeats 1 to 50 spins back taken together"});
    rows.push_back({"different numbers per 50 spins", fixed(c.distinct.mean, 2),
                    c.distinct.windows == 0
                        ? "fewer than 50 spins"
                        : "z " + signedFixed(c.distinct.z, 2) + ", p " + chance(c.distinct.p) +
                              "; a fair wheel " + fixed(expectedDistinctPerWindow(), 2),
                    c.distinctFails(), "different numbers per 50 spins"});
    rows.push_back({"longest run of one number", std::to_string(c.longestRun.length),
                    "chance of one as long anywhere: " + chance(c.runChanceAnywhere), c.runFails(),
                    "a run of " + std::to_string(c.longestRun.length) + " identical numbers"});
    return rows;
}

CheckRow checkRow(const RepeatedBlockCheck& c) {
    // The search's surely-found length is the bound below which nothing is claimed. The name is
    // empty because this row never fails.
    if (c.length == 0) {
        return {"longest repeated block", "none",
                "no block of " + std::to_string(c.surelyFoundFrom) + " or more spins stands twice",
                false, ""};
    }
    return {"longest repeated block", std::to_string(c.length),
            describeCopies(c.first, c.second) +
                "; chance of one as long anywhere: " + chance(c.chanceAnywhere),
            c.fails(), "a block of " + std::to_string(c.length) + " spins found twice"};
}

}  // namespace quintaro::lab
