#pragma once

// How the lab writes numbers in its reports, its rows and its plot, so that
// each shows a figure the same way.

#include <string>

namespace quintaro::lab {

// `value` with `decimals` decimals: "0.0270".
[[nodiscard]] std::string fixed(double value, int decimals);
// With a sign in front: "+1.38", "-0.40".
[[nodiscard]] std::string signedFixed(double value, int decimals);
// A p-value or chance: fixed above 0.001, else in powers of ten: "0.744", "1.2e-05".
[[nodiscard]] std::string chance(double p);

}  // namespace quintaro::lab
