/*
 * Builds the JSON form of a lab report with nlohmann's ordered_json, so keys come out in the order
 * they are set. reportJson is the entry point. It writes the run's settings, one object per source
 * from dataCheckJson, the repeated-block check or null, and the failed checks. It then copies the
 * figures and chance of the combined variant to the top level and lists each other variant under
 * eachAlone with its verdict. Each helper maps one result type to one object, and absent values
 * become JSON null rather than being left out.
 */
#include "tools/lab/json_report.h"

namespace quintaro::lab {
namespace {

using nlohmann::ordered_json;

// An absent value is written as null so the key is always present.
ordered_json optionalJson(const std::optional<double>& value) {
    return value ? ordered_json(*value) : ordered_json(nullptr);
}

ordered_json pTest(double statistic, int degreesOfFreedom, double p, bool fails) {
    return {{"chiSquare", statistic},
            {"degreesOfFreedom", degreesOfFreedom},
            {"p", p},
            {"fails", fails}};
}

ordered_json dataCheckJson(const SourceCheck& source) {
    const DataCheckResult& c = source.check;
    ordered_json j;
    j["source"] = source.source;
    j["spins"] = c.spins;
    // The uniformity test has 36 degrees of freedom, one fewer than the 37 numbers 0 to 36.
    j["uniformity"] = pTest(c.chiSquare, 36, c.uniformityP, c.uniformityFails());
    ordered_json repeats = ordered_json::array();
    // One entry per lag from 1 to kLagsTestedAlone. at() throws if the check holds fewer repeat
    // tests than that.
    for (int lag = 1; lag <= kLagsTestedAlone; ++lag) {
        const RepeatTest& r = c.repeats.at(static_cast<std::size_t>(lag - 1));
        repeats.push_back({{"spinsBefore", r.lag},
                           {"pairs", r.pairs},
                           {"repeats", r.repeats},
                           {"rate", r.rate()},
                           {"expectedRate", kHouseEdge},
                           {"z", r.z()},
                           {"p", r.pValue()},
                           {"fails", c.repeatFails(lag)}});
    }
    j["repeats"] = repeats;
    j["repeatsOneToFifty"] =
        pTest(c.combinedChiSquare, kLagsCombined, c.combinedP, c.combinedFails());
    j["differentPerFifty"] = {{"windows", c.distinct.windows},
                              {"mean", c.distinct.mean},
                              {"expected", expectedDistinctPerWindow()},
                              {"z", c.distinct.z},
                              {"p", c.distinct.p},
                              {"fails", c.distinctFails()}};
    j["longestRun"] = {{"length", c.longestRun.length},
                       {"number", c.longestRun.number},
                       {"spin", c.longestRun.spin},
                       {"line", c.longestRun.at.line},
                       {"column", c.longestRun.at.column},
                       {"chanceAnywhere", c.runChanceAnywhere},
                       {"fails", c.runFails()}};
    return j;
}

ordered_json placeJson(const BlockPlace& place) {
    return {{"source", place.source}, {"spin", place.spin}};
}

ordered_json repeatedBlocksJson(const RepeatedBlockCheck& c) {
    ordered_json j;
    j["spins"] = c.spins;
    j["length"] = c.length;
    j["surelyFoundFrom"] = c.surelyFoundFrom;
    // The two places of the block are only written when a repeated block was found; with length 0
    // the keys are absent.
    if (c.length > 0) {
        j["first"] = placeJson(c.first);
        j["second"] = placeJson(c.second);
    }
    j["chanceAnywhere"] = c.chanceAnywhere;
    j["fails"] = c.fails();
    return j;
}

ordered_json figuresJson(const BacktestFigures& f) {
    ordered_json j;
    j["sessions"] = f.sessions;
    j["spins"] = f.spins();
    j["spinsWithBet"] = f.spinsWithBet;
    j["unitsStaked"] = f.booked.staked;
    j["unitsWon"] = f.booked.won;
    j["net"] = f.net();
    const auto interval = f.returnInterval();
    j["returnPerUnitStaked"] = optionalJson(f.returnPerUnit());
    // The 95 percent interval becomes a two-element array [low, high], or null when there is none.
    j["returnCi95"] = interval ? ordered_json{interval->low, interval->high} : nullptr;
    j["hits"] = f.booked.hits;
    j["longestLosingRun"] = f.longestLosingRun;
    j["largestDrawdown"] = f.largestDrawdown;
    j["lowestBalance"] = f.lowestBalance;
    j["sessionsRuined"] = f.sessionsRuined;
    // An earliestRuin of 0 means no session was ruined and is written as null.
    j["firstRuinSpin"] = f.earliestRuin > 0 ? ordered_json(f.earliestRuin) : nullptr;
    j["finalBalance"] = {{"mean", f.meanFinalBalance()},
                         {"lowest", f.lowestFinalBalance},
                         {"highest", f.highestFinalBalance}};
    return j;
}

ordered_json chanceTestJson(const ChanceTest& test, const BacktestFigures& figures) {
    // A test that was not run reports zero draws and the reason, and no counts.
    if (!test.rank) {
        return {{"drawn", 0}, {"whyNotRun", test.whyNotRun}};
    }
    const RankResult& rank = *test.rank;
    // When no unit was staked, the percentile, its text and the p value are written as null; the
    // draw counts are kept.
    const bool anyBet = figures.booked.staked > 0;
    return {{"drawn", rank.draws},
            {"below", rank.below},
            {"ties", rank.ties},
            {"above", rank.above},
            {"stoppedEarly", rank.stoppedEarly},
            {"percentile", anyBet ? ordered_json(rank.percentile()) : nullptr},
            {"percentileShown", anyBet ? ordered_json(describePercentile(rank)) : nullptr},
            {"twoSidedP", anyBet ? ordered_json(rank.twoSidedP()) : nullptr}};
}

ordered_json variantJson(const VariantResult& variant) {
    ordered_json j;
    j["systems"] = wordsOf(variant.systems);
    j["figures"] = figuresJson(variant.figures);
    j["chance"] = {{"houseEdge", kHouseEdge},
                   {"expectedLoss", variant.figures.expectedLoss()},
                   {"fairTables", chanceTestJson(variant.fairTables, variant.figures)},
                   {"shuffles", chanceTestJson(variant.shuffles, variant.figures)}};
    return j;
}

}  // namespace

ordered_json reportJson(const LabReport& report) {
    ordered_json j;
    // Any kind other than Backtest is written as "simulation".
    j["kind"] = report.kind == LabRunKind::Backtest ? "backtest" : "simulation";
    j["sources"] = report.sources;
    j["systems"] = wordsOf(report.systems());
    j["initialBalance"] = report.initialBalance;
    j["seed"] = report.seed;
    j["skippedValues"] = report.skippedValues;
    ordered_json checks = ordered_json::array();
    for (const SourceCheck& source : report.dataChecks) {
        checks.push_back(dataCheckJson(source));
    }
    j["dataChecks"] = checks;
    j["repeatedBlocks"] =
        report.repeatedBlocks ? repeatedBlocksJson(*report.repeatedBlocks) : nullptr;
    j["checks"] = kDataChecks;
    j["strictLevel"] = kStrictLevel;
    j["failedChecks"] = failedChecks(report, false);
    // The combined variant is built once and only its figures and chance are copied; its systems
    // are written above from report.systems().
    const ordered_json together = variantJson(report.together());
    j["figures"] = together["figures"];
    j["chance"] = together["chance"];
    ordered_json alone = ordered_json::array();
    const auto verdicts = verdictLines(report);
    // Variants from index 1 on go under eachAlone. verdicts[v] belongs to variant v and
    // verdicts.front() is the top-level verdict; at() throws if there are fewer verdicts than
    // variants.
    for (std::size_t v = 1; v < report.variants.size(); ++v) {
        ordered_json variant = variantJson(report.variants[v]);
        variant["verdict"] = verdicts.at(v);
        alone.push_back(std::move(variant));
    }
    j["eachAlone"] = alone;
    j["verdict"] = verdicts.front();
    return j;
}

}  // namespace quintaro::lab
