#include "tools/lab/report_format.h"

#include <array>
#include <cstdio>

namespace quintaro::lab {

std::string fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

std::string signedFixed(double value, int decimals) {
    return (value >= 0 ? "+" : "") + fixed(value, decimals);
}

std::string chance(double p) {
    if (p >= 0.001) {
        return fixed(p, 3);
    }
    // Below this a double holds no more than the fact that it is tiny.
    constexpr double kTiniestShown = 1e-300;
    if (p < kTiniestShown) {
        return "< 1e-300";
    }
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.1e", p);
    return text.data();
}

}  // namespace quintaro::lab
