#include <algorithm>
#include <string>

#include "tools/lab/lab_report.h"

namespace quintaro::lab {
namespace {

// The band of chance: the middle 95% of fair tables.
constexpr double kBandLow = 2.5;
constexpr double kBandHigh = 97.5;

constexpr std::string_view kManyTries =
    " Trying many systems and tables turns up results like this by luck alone";

bool dataFavourRecentNumbers(const LabReport& report) {
    return std::ranges::any_of(report.dataChecks, [](const SourceCheck& source) {
        return source.check.recentNumbersFavoured();
    });
}

bool dataDeviate(const LabReport& report) {
    return std::ranges::any_of(report.dataChecks,
                               [](const SourceCheck& source) { return source.check.anyFails(); });
}

// Where the result lies against chance: below, within or above its band;
// nothing when there is too little to tell.
std::optional<int> sideOfChance(const LabReport& report) {
    if (report.chance.percentile) {
        if (*report.chance.percentile < kBandLow) {
            return -1;
        }
        return *report.chance.percentile > kBandHigh ? 1 : 0;
    }
    if (const auto interval = report.figures.returnInterval()) {
        if (interval->contains(-kHouseEdge)) {
            return 0;
        }
        return interval->low > -kHouseEdge ? 1 : -1;
    }
    return std::nullopt;
}

}  // namespace

std::string verdictOf(const LabReport& report) {
    if (report.figures.booked.staked == 0) {
        return "No bet was placed, so there is nothing to judge.";
    }
    const std::optional<int> side = sideOfChance(report);
    const std::string data =
        dataFavourRecentNumbers(report)
            ? " The data repeat recent numbers more often than a fair wheel does; a system "
              "that bets recent numbers owes its result to that, not to itself."
        : dataDeviate(report) ? " The data do not look like a fair wheel's spins; check them first."
                              : "";
    if (!side) {
        return "Too few bets to tell this result from chance." + data;
    }
    if (*side == 0) {
        return "The result lies within what chance gives at the house edge of 1/37: nothing "
               "here beats chance." +
               data;
    }
    if (*side > 0) {
        return "The result is better than chance usually gives." + data + std::string(kManyTries) +
               ", so it is no proof that the system beats the house edge of 1/37.";
    }
    return "The result is worse than chance usually gives." + data + std::string(kManyTries) + ".";
}

}  // namespace quintaro::lab
