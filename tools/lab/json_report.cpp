#include "tools/lab/json_report.h"

namespace quintaro::lab {
namespace {

using nlohmann::ordered_json;

ordered_json optionalJson(const std::optional<double>& value) {
    return value ? ordered_json(*value) : ordered_json(nullptr);
}

ordered_json findingJson(const SuspiciousRecordCheck::Finding& finding, double chance, bool fails) {
    ordered_json j;
    j["length"] = finding.length;
    if (finding.length > 0) {
        j["line"] = finding.at.line;
        j["column"] = finding.at.column;
    }
    j["chanceAnywhere"] = chance;
    j["fails"] = fails;
    return j;
}

ordered_json dataCheckJson(const SourceCheck& source) {
    const DataCheckResult& c = source.check;
    ordered_json j;
    j["source"] = source.source;
    j["spins"] = c.spins;
    j["uniformity"] = {{"chiSquare", c.chiSquare},
                       {"degreesOfFreedom", 36},
                       {"p", c.uniformityP},
                       {"fails", c.uniformityFails()}};
    ordered_json repeats = ordered_json::array();
    for (std::size_t i = 0; i < c.repeats.size(); ++i) {
        const RepeatTest& r = c.repeats.at(i);
        repeats.push_back({{"spinsBefore", r.lag},
                           {"pairs", r.pairs},
                           {"repeats", r.repeats},
                           {"rate", r.rate()},
                           {"expectedRate", kHouseEdge},
                           {"z", r.z()},
                           {"p", r.pValue()},
                           {"fails", c.repeatFails(i)}});
    }
    j["repeats"] = repeats;
    j["longestRun"] = findingJson(c.longestRun, c.runChanceAnywhere, c.runFails());
    j["longestRun"]["number"] = c.longestRun.number;
    j["longestRepeatedBlock"] =
        findingJson(c.longestRepeat, c.repeatChanceAnywhere, c.repeatedBlockFails());
    j["checks"] = kDataChecks;
    j["strictLevel"] = kStrictLevel;
    j["deviates"] = c.anyFails();
    j["recentNumbersFavoured"] = c.recentNumbersFavoured();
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
    j["returnCi95"] = interval ? ordered_json{interval->low, interval->high} : nullptr;
    j["hits"] = f.booked.hits;
    j["longestLosingRun"] = f.longestLosingRun;
    j["largestDrawdown"] = f.largestDrawdown;
    j["lowestBalance"] = f.lowestBalance;
    j["sessionsRuined"] = f.sessionsRuined;
    j["firstRuinSpin"] = f.earliestRuin > 0 ? ordered_json(f.earliestRuin) : nullptr;
    j["finalBalance"] = {{"mean", f.meanFinalBalance()},
                         {"lowest", f.lowestFinalBalance},
                         {"highest", f.highestFinalBalance}};
    return j;
}

ordered_json chanceJson(const LabReport& report) {
    const ChanceView& chance = report.chance;
    ordered_json j;
    j["houseEdge"] = kHouseEdge;
    j["expectedLoss"] = report.figures.expectedLoss();
    j["fairTables"] = chance.fairTables;
    j["percentile"] = optionalJson(chance.percentile);
    if (chance.fairTables == 0) {
        j["whyNoFairTables"] = chance.whyNoFairTables;
    }
    return j;
}

}  // namespace

ordered_json reportJson(const LabReport& report) {
    ordered_json j;
    j["kind"] = report.kind == LabRunKind::Backtest ? "backtest" : "simulation";
    j["sources"] = report.sources;
    j["systems"] = wordsOf(report.systems);
    j["initialBalance"] = report.initialBalance;
    j["seed"] = report.seed;
    j["skippedValues"] = report.skippedValues;
    ordered_json checks = ordered_json::array();
    for (const SourceCheck& source : report.dataChecks) {
        checks.push_back(dataCheckJson(source));
    }
    j["dataChecks"] = checks;
    j["figures"] = figuresJson(report.figures);
    j["chance"] = chanceJson(report);
    j["verdict"] = verdictOf(report);
    return j;
}

}  // namespace quintaro::lab
