#include "tools/lab/spin_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quintaro::lab {
namespace {

struct CoupCase {
    std::int64_t coup;
    std::optional<int> number;
};

// Two records, 5 8 13 and 21 34: the run's coups go on from one into the
// next, the separator between them taking no coup.
class SpinStoreCoups : public testing::TestWithParam<CoupCase> {};

TEST_P(SpinStoreCoups, namesTheNumberOfTheRunsCoup) {
    SpinStore store;
    store.startRecord("first");
    for (const int number : {5, 8, 13}) {
        store.add(number);
    }
    store.startRecord("second");
    for (const int number : {21, 34}) {
        store.add(number);
    }
    EXPECT_EQ(store.numberOfCoup(GetParam().coup), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(AcrossRecords, SpinStoreCoups,
                         testing::Values(CoupCase{0, std::nullopt}, CoupCase{1, 5}, CoupCase{3, 13},
                                         CoupCase{4, 21}, CoupCase{5, 34},
                                         CoupCase{6, std::nullopt}),
                         [](const auto& tested) {
                             return "coup" + std::to_string(tested.param.coup);
                         });

}  // namespace
}  // namespace quintaro::lab
