/*
 * Tests that PermanenceReader turns text into numbers from 0 to 36, one entry per value, and
 * reports each bad value with its line and column. readAll calls next() until it yields nothing,
 * sorting Number entries from the rest, which describeEntry renders as messages. A table of rows
 * checks these cases: separators, comments, out-of-range values that are skipped while reading
 * goes on, and words that end the read. Two further tests check that an endless value stops the
 * reader after a bounded number of bytes, and that values split by the read buffer still come
 * through whole.
 */
#include "tools/lab/permanence_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quintaro::lab {
namespace {

// Numbers in the order read; each message keeps its place among the bad values.
struct ReadResult {
    std::vector<int> numbers;
    // Bad values, and the value that ended the read.
    std::vector<std::string> badValues;
};

// The read ends when next() yields an empty result. The entry that stopped the read comes before
// that empty result, so its message is the last one in badValues.
ReadResult readAll(const std::string& text) {
    std::istringstream in(text);
    PermanenceReader reader(in);
    ReadResult result;
    // An entry that is not a Number, whether skipped or final, goes through describeEntry, so the
    // expected strings must match its wording exactly.
    while (const auto entry = reader.next()) {
        if (entry->kind == EntryKind::Number) {
            result.numbers.push_back(entry->number);
        } else {
            result.badValues.push_back(describeEntry(*entry));
        }
    }
    return result;
}

// name becomes the test's name through the lambda at the end of the instantiation. It must
// therefore be unique and a valid identifier.
struct ReaderCase {
    std::string name;
    std::string text;
    std::vector<int> numbers;
    std::vector<std::string> badValues;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class PermanenceReading : public ::testing::TestWithParam<ReaderCase> {};

// Both vectors are compared whole, so order matters as well as content.
TEST_P(PermanenceReading, readsNumbersAndReportsBadValuesWhereTheyStand) {
    const ReaderCase& c = GetParam();
    const ReadResult result = readAll(c.text);
    EXPECT_EQ(result.numbers, c.numbers);
    EXPECT_EQ(result.badValues, c.badValues);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PermanenceReading,
    ::testing::Values(
        ReaderCase{"separators", "1,2 3\t4\n5\r\n6", {1, 2, 3, 4, 5, 6}, {}},
        ReaderCase{"commentsAndBlankLines", "# table 7\n\n0, 36 # end\n#12\n", {0, 36}, {}},
        ReaderCase{"commaAtLineEnds", "1,2,\n,3,", {1, 2, 3}, {}},
        ReaderCase{"byteOrderMark",
                   "\xEF\xBB\xBF"
                   "17,4",
                   {17, 4},
                   {}},
        ReaderCase{"outOfRange",
                   "1,37\n -1,2",
                   {1, 2},
                   {"line 1, column 3: '37' is not a number from 0 to 36",
                    "line 2, column 2: '-1' is not a number from 0 to 36"}},
        ReaderCase{"doubleZeroAndLeadingZeros",
                   "00,07,0",
                   {0},
                   {"line 1, column 1: '00' is not a number from 0 to 36",
                    "line 1, column 4: '07' is not a number from 0 to 36"}},
        ReaderCase{"aWordEndsTheRead",
                   "12, seven,3",
                   {12},
                   {"line 1, column 5: 'seven' is not a number; the file is read no further"}},
        ReaderCase{"aLetterAfterDigits",
                   "1,2\n3x,4",
                   {1, 2},
                   {"line 2, column 1: '3x' is not a number; the file is read no further"}},
        ReaderCase{"binaryBytesAreShownAsCodes",
                   std::string("5,\0\x01\x7F\x9B\xC2\x9B\xE4", 9),
                   {5},
                   {"line 1, column 3: '\\x00\\x01\\x7F\\x9B\\xC2\\x9B\\xE4' is not a number; "
                    "the file is read no further"}},
        ReaderCase{"semicolonsAsASpreadsheetWritesThem",
                   "1;2\n3;;4",
                   {1, 2, 3, 4},
                   {"line 2, column 3: empty value between two commas"}},
        ReaderCase{"emptyValueBetweenCommas",
                   "4,,5, ,6",
                   {4, 5, 6},
                   {"line 1, column 3: empty value between two commas",
                    "line 1, column 7: empty value between two commas"}},
        ReaderCase{"columnsCountCharacters",
                   "# \xC3\xA4\n40 \xC3\xA4\xC3\xB6",
                   {},
                   {"line 2, column 1: '40' is not a number from 0 to 36",
                    "line 2, column 4: '\xC3\xA4\xC3\xB6' is not a number; the file is read no "
                    "further"}},
        ReaderCase{"aValueLongerThanANumberEndsTheRead",
                   "7 123456789012345678901234567890 8",
                   {7},
                   {"line 1, column 3: '12345678901234567890...' is too long to be a number; the "
                    "file is read no further"}}),
    [](const ::testing::TestParamInfo<ReaderCase>& rowInfo) { return rowInfo.param.name; });

// However long a line of digits or of zero bytes, the reader stops after a
// few of them: /dev/zero or a file of one endless line costs nothing.
TEST(PermanenceReader, stopsEarlyInAnEndlessValue) {
    // Each input is 1 << 20 = 1,048,576 bytes of one character with no separator: one value of
    // about a million digits, or of zero bytes.
    for (const char c : {'1', '\0'}) {
        std::istringstream in(std::string(1 << 20, c));
        PermanenceReader reader(in);
        const auto entry = reader.next();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->kind, EntryKind::NotANumber);
        // After the value that ends the read, the reader yields nothing more.
        EXPECT_FALSE(reader.next());
        // The limit is 1 << 16 = 65,536 bytes, far less than the input, so the reader must stop
        // well before the end.
        EXPECT_LE(reader.bytesRead(), 1 << 16);
    }
}

TEST(PermanenceReader, readsValuesAcrossItsBufferBoundary) {
    std::string text;
    std::vector<int> expected;
    // Enough values that some straddle the end of the read buffer.
    for (int i = 0; i < 40000; ++i) {
        // i % 37 cycles through every number from 0 to 36. Every tenth value ends a line, so both
        // a comma and a newline fall at buffer edges. For example, i = 9 gives "9\n" and i = 37
        // gives "0,".
        text += std::to_string(i % 37) + (i % 10 == 9 ? "\n" : ",");
        expected.push_back(i % 37);
    }
    const ReadResult result = readAll(text);
    EXPECT_TRUE(result.badValues.empty());
    EXPECT_EQ(result.numbers, expected);
}

}  // namespace
}  // namespace quintaro::lab
