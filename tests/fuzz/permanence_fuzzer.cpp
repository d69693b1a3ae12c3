// Fuzz target: the lab reading a permanence and checking its data. Whatever
// the bytes, the read ends, every spin kept is a number from 0 to 36, and a
// repeated block found by anchors truly stands twice.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "tools/lab/data_check.h"
#include "tools/lab/lab_run.h"
#include "tools/lab/repeated_block_search.h"

namespace {

using quintaro::checks::failFuzzCheck;
namespace lab = quintaro::lab;

void checkSpinsAreNumbers(const lab::SpinStore& store) {
    constexpr std::uint8_t kHighestNumber = 36;
    for (std::int64_t i = 0; i < store.size(); ++i) {
        if (lab::SpinStore::isSpin(store.at(i)) && store.at(i) > kHighestNumber) {
            failFuzzCheck("spin " + std::to_string(i) + " is " + std::to_string(store.at(i)));
        }
    }
}

// The block found by anchors stands twice in the store, and is never
// longer than the longest that comparing every lag finds.
void checkFoundBlock(const lab::SpinStore& store, const lab::RunControl& control) {
    const lab::RepeatedBlock found =
        lab::findRepeatedBlocks(store, control, lab::RepeatSearchMethod::Anchored).longest;
    const lab::RepeatedBlock longest =
        lab::findRepeatedBlocks(store, control, lab::RepeatSearchMethod::Exhaustive).longest;
    if (found.length > longest.length) {
        failFuzzCheck("a block of " + std::to_string(found.length) + " found by anchors, at most " +
                      std::to_string(longest.length) + " there");
    }
    if (found.length == 0) {
        return;
    }
    const bool inside = found.first >= 0 && found.first < found.second &&
                        found.second + found.length <= store.size();
    if (!inside) {
        failFuzzCheck("a block found by anchors lies outside the store");
    }
    for (std::int64_t i = 0; i < found.length; ++i) {
        const std::uint8_t spin = store.at(found.first + i);
        if (!lab::SpinStore::isSpin(spin) || spin != store.at(found.second + i)) {
            failFuzzCheck("the copies of a block found by anchors differ at " + std::to_string(i));
        }
    }
    (void)lab::checkRepeatedBlocks(store, {found, 1});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const lab::PermanenceSource source{"fuzz", &in, static_cast<std::int64_t>(size)};
    lab::RunControl control;
    const lab::ReadPermanences read = lab::readPermanences({&source, 1}, control);
    checkSpinsAreNumbers(read.store);
    checkFoundBlock(read.store, control);
    return 0;
}
