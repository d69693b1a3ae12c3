#include "tools/lab/permanence_reader.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quintaro::lab {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// A UTF-8 continuation byte belongs to the character before it.
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// What a value written as a number may hold: bad values such as "-1" or
// "00" are numbers all the same, only not roulette numbers.
bool mayBeInANumber(char c) {
    return isDigit(c) || c == '-' || c == '+';
}

std::optional<int> rouletteNumber(std::string_view text) {
    if (text.size() == 1 && isDigit(text[0])) {
        return text[0] - '0';
    }
    if (text.size() == 2 && text[0] >= '1' && text[0] <= '3' && isDigit(text[1])) {
        const int value = (text[0] - '0') * 10 + (text[1] - '0');
        if (value <= 36) {
            return value;
        }
    }
    return std::nullopt;
}

// The length of the UTF-8 character that starts at `at`, or 0 when the bytes
// there are no whole character or encode a control character (C1 controls
// such as U+009B, which some terminals obey as an escape).
std::size_t printableCharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0x20U && lead < 0x7FU) {
        return 1;
    }
    std::size_t length = 0;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
    }
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0U) != 0x80U) {
            return 0;
        }
    }
    const bool c1Control = lead == 0xC2U && static_cast<unsigned char>(text[at + 1]) < 0xA0U;
    return c1Control ? 0 : length;
}

// The value as a message quotes it: cut at a character boundary when long,
// and with every byte that is not part of a printable UTF-8 character
// written as \xNN, so that a binary file's bytes cannot garble the terminal.
std::string quoted(const std::string& text) {
    std::size_t cut = std::min(text.size(), PermanenceReader::kLongestValue);
    while (cut < text.size() && cut > 0 && !startsCharacter(text[cut])) {
        --cut;
    }
    const std::string_view kept(text.data(), cut);
    std::string shown;
    for (std::size_t i = 0; i < kept.size();) {
        if (const std::size_t length = printableCharacterAt(kept, i); length > 0) {
            shown += kept.substr(i, length);
            i += length;
        } else {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(kept[i]);
            shown += "\\x";
            shown += kHex[byte >> 4U];
            shown += kHex[byte & 0xFU];
            ++i;
        }
    }
    return cut < text.size() ? shown + "..." : shown;
}

}  // namespace

std::string describeEntry(const PermanenceEntry& entry) {
    std::string where = describe(entry.at) + ": ";
    switch (entry.kind) {
        case EntryKind::Number:
            return where + std::to_string(entry.number);
        case EntryKind::BadValue:
            if (entry.text.empty()) {
                return where + "empty value between two commas";
            }
            return where + "'" + quoted(entry.text) + "' is not a number from 0 to 36";
        case EntryKind::NotANumber:
            return where + "'" + quoted(entry.text) + "' " +
                   (std::ranges::all_of(entry.text, mayBeInANumber) ? "is too long to be a number"
                                                                    : "is not a number") +
                   "; the file is read no further";
    }
    return where;
}

std::optional<PermanenceEntry> PermanenceReader::next() {
    while (!m_stopped && (m_pos < m_size || refill())) {
        const char c = m_buffer[m_pos++];
        std::optional<PermanenceEntry> entry;
        if (c == '\n') {
            entry = endToken();
            ++m_here.line;
            m_here.column = 1;
            m_inComment = false;
            m_commaPending = false;
            if (entry) {
                return entry;
            }
            continue;
        }
        if (m_inComment) {
            // Comment text is not counted: columns matter only before it.
            continue;
        }
        if (c == '#') {
            entry = endToken();
            m_inComment = true;
        } else if (c == ',' || c == ';') {
            entry = endToken();
            if (!entry && m_commaPending) {
                entry = PermanenceEntry{m_here, EntryKind::BadValue, 0, {}};
            }
            m_commaPending = true;
        } else if (isBlank(c)) {
            entry = endToken();
        } else {
            if (m_token.empty()) {
                startToken();
            }
            m_token += c;
            m_tokenIsNumeric = m_tokenIsNumeric && mayBeInANumber(c);
            if (m_token.size() > kLongestValue) {
                entry = endToken();
            }
        }
        if (startsCharacter(c)) {
            ++m_here.column;
        }
        if (entry) {
            return entry;
        }
    }
    return m_stopped ? std::nullopt : endToken();
}

bool PermanenceReader::refill() {
    m_in.read(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_size = static_cast<std::size_t>(m_in.gcount());
    m_pos = 0;
    m_bytesRead += static_cast<std::int64_t>(m_size);
    if (m_atStart) {
        m_atStart = false;
        if (std::string_view(m_buffer.data(), m_size).starts_with(kByteOrderMark)) {
            m_pos = kByteOrderMark.size();
        }
    }
    return m_pos < m_size;
}

void PermanenceReader::startToken() {
    m_tokenStart = m_here;
    m_tokenIsNumeric = true;
    m_commaPending = false;
}

std::optional<PermanenceEntry> PermanenceReader::endToken() {
    if (m_token.empty()) {
        return std::nullopt;
    }
    PermanenceEntry entry{m_tokenStart, EntryKind::Number, 0, {}};
    if (!m_tokenIsNumeric || m_token.size() > kLongestValue) {
        entry.kind = EntryKind::NotANumber;
        m_stopped = true;
    } else if (const auto number = rouletteNumber(m_token)) {
        entry.number = *number;
    } else {
        entry.kind = EntryKind::BadValue;
    }
    if (entry.kind != EntryKind::Number) {
        entry.text = m_token;
    }
    m_token.clear();
    return entry;
}

}  // namespace quintaro::lab
