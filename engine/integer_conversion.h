#pragma once

// The conversion of typed text to a signed 32-bit integer.
//
// The accepted syntax: leading spaces (spaces only), an optional "-" or "+",
// then decimal digits or a hexadecimal prefix ("$", "x", "X", "0x", "0X")
// followed by hexadecimal digits in either case, and nothing after the digits.
// A decimal value must lie in the 32-bit range; a hexadecimal value must fit in
// 32 bits and is read as a 32-bit pattern ("$FFFFFFFF" is -1). A sign negates
// either form in two's complement, so "-$FFFFFFFF" is 1 and "-$80000000" is
// -2147483648. Leading zeros are allowed in both forms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintaro {

namespace detail {

// What a text that is no integer converts to: a value outside the 32-bit range.
inline constexpr std::int64_t kNotAnInteger = std::int64_t{1} << 32;

// The value of `text` by the rules above, or kNotAnInteger.
[[nodiscard]] std::int64_t integerValue(std::string_view text);

}  // namespace detail

// The value of `text`, or nothing when it is no integer. The common case, one
// or two decimal digits as a player types the number that fell, is worked
// out here where every coup can inline it. The value is carried as one plain
// integer and the optional made once, at the end: an optional built on
// several paths is assembled in memory, and reading it back at once stalls
// the processor on every coup.
[[nodiscard]] inline std::optional<std::int32_t> convertInteger(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::int64_t value = 0;
    if (text.size() == 1 && digit(text[0])) {
        value = text[0] - '0';
    } else if (text.size() == 2 && digit(text[0]) && digit(text[1])) {
        value = (text[0] - '0') * 10 + (text[1] - '0');
    } else {
        value = detail::integerValue(text);
    }
    if (value == detail::kNotAnInteger) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// The message a failed conversion raises: "'<text>' ist kein gültiger Integerwert".
[[nodiscard]] std::string conversionErrorMessage(std::string_view text);

}  // namespace quintaro
