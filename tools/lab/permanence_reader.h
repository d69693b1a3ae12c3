#pragma once

// Reads a permanence file (a spin record) value by value, in bounded memory.
//
// Values are separated by commas, semicolons, white space or line ends;
// blank lines are allowed and '#' starts a comment that runs to the end of
// its line. A value is good when it is a number 0 to 36 written in plain
// decimal without leading zeros. A value written with digits and signs
// only that is no such number ("00", the American double zero, "07", "-1",
// "37"), and an empty value between two commas on one line (a spin that went
// missing), is a bad value: it is reported and reading goes on. Anything
// else, a word, a binary byte or a value longer than any number, means the
// input is no spin record: the reader reports it and reads no further, so
// that /dev/zero or a file of one endless line costs no more than a few
// bytes. A comma at the start or end of a line is just a separator, since
// records are often wrapped after a comma.

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "tools/lab/source_position.h"

namespace quintaro::lab {

enum class EntryKind : std::uint8_t { Number, BadValue, NotANumber };

struct PermanenceEntry {
    SourcePosition at;
    EntryKind kind = EntryKind::Number;
    int number = 0;    // a Number's value
    std::string text;  // the others as written, shortened when long
};

// "line 3, column 7: '37' is not a number from 0 to 36"
[[nodiscard]] std::string describeEntry(const PermanenceEntry& entry);

class PermanenceReader {
public:
    // The longest value read; a longer one is no number.
    static constexpr std::size_t kLongestValue = 20;

    explicit PermanenceReader(std::istream& in) : m_in(in) {}

    // The next value, good or bad; nothing at the end of the input and after
    // a NotANumber.
    [[nodiscard]] std::optional<PermanenceEntry> next();
    // Bytes consumed so far, for a progress indicator.
    [[nodiscard]] std::int64_t bytesRead() const { return m_bytesRead; }

private:
    bool refill();
    void startToken();
    [[nodiscard]] std::optional<PermanenceEntry> endToken();

    std::istream& m_in;
    std::array<char, 1 << 16> m_buffer{};
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
    std::int64_t m_bytesRead = 0;

    SourcePosition m_here;
    SourcePosition m_tokenStart;
    // The value being read, kept up to one character beyond kLongestValue.
    std::string m_token;
    bool m_tokenIsNumeric = true;
    bool m_inComment = false;
    // A comma was read and nothing but blanks since, on the same line.
    bool m_commaPending = false;
    bool m_atStart = true;
    bool m_stopped = false;
};

}  // namespace quintaro::lab
