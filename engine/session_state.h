#pragma once

// The one record of everything a session knows.
//
// SessionState holds the three copies of the spin history, the bet board, the
// bet slots, the books, the coup counter, the flags of the betting systems and
// the three system switches. Every change is made by a step of the coup
// pipeline (coup_pipeline.h) or by an operation of the Session (session.h).
// Most fields are plain data. The histories, the bet slots and the two
// per-number tables are written only through the record's own operations.
// Those of the histories and slots move what the record keeps counted of
// them (the number of different numbers in a window, where the newest twin
// lies, ...) along with the slot they write, so that no rule has to count
// them again at every coup; the tables keep only the set of numbers whose
// entry is set.
//
// Field names follow the program's own German vocabulary so that a step reads
// like the rule it implements.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string_view>

namespace quintaro {

// "No number": the fill value of the histories and of the per-number tables.
// A stored 37 behaves exactly like an empty history slot.
inline constexpr std::int32_t KeineZahl = 37;

// The roulette numbers are 0 to 36.
inline constexpr int kNumberCount = 37;
inline constexpr int kHistorySlots = 51;
inline constexpr int kBetSlots = 7;

// The initial-balance dialog's text before the player first changes it: the
// initial balance as typed when the program starts.
inline constexpr std::string_view kDesignAnfangssaldo = "1000";

// The value of a text of decimal digits.
constexpr std::int32_t decimalValue(std::string_view digits) {
    std::int32_t value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    return value;
}

// The initial balance as the program starts, before the player changes it.
inline constexpr std::int32_t kStartAnfangssaldo = decimalValue(kDesignAnfangssaldo);

// Any typed integer may reach a history, so the rules test for 0..36 before a
// value is ever used to pick a per-number entry.
constexpr bool isRouletteNumber(std::int32_t v) {
    return v >= 0 && v < kNumberCount;
}

// The index of number v in a per-number table; only for v with isRouletteNumber(v).
constexpr std::size_t numberIndex(std::int32_t v) {
    return static_cast<std::size_t>(v);
}

// Slot 0 receives the number of the coup; see shiftHistory() for the layout.
using History = std::array<std::int32_t, kHistorySlots>;

// A set of roulette numbers, bit n for number n. The board is one: flag n set
// means one unit on n in the next coup.
using NumberSet = std::bitset<kNumberCount>;
using TableauFlags = NumberSet;

// A per-number table of integers, indexed by the number a rule examines.
using NumberTable = std::array<std::int32_t, kNumberCount>;

// A bet slot holds nothing (`Leer`) or one integer. Leer is kept as a value
// outside the 32-bit range, so that it equals no number, differs from 37, and
// a slot is one word that the rules read without a test for emptiness.
class BetSlot {
public:
    constexpr BetSlot() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a slot takes a number as it is written.
    constexpr BetSlot(std::int32_t value) : m_value(value) {}

    [[nodiscard]] constexpr bool has_value() const { return m_value != kLeer; }
    constexpr explicit operator bool() const { return has_value(); }
    // The integer held; only for a slot that holds one.
    [[nodiscard]] constexpr std::int32_t operator*() const {
        return static_cast<std::int32_t>(m_value);
    }
    // Whether the slot holds a roulette number: Leer and values outside
    // 0..36 do not.
    [[nodiscard]] constexpr bool holdsNumber() const {
        return m_value >= 0 && m_value < kNumberCount;
    }

    bool operator==(const BetSlot&) const = default;

private:
    static constexpr std::int64_t kLeer = std::int64_t{1} << 32;
    std::int64_t m_value = kLeer;
};
inline constexpr BetSlot Leer{};

// A slot equals n exactly when it holds n; Leer equals no number.
constexpr bool slotEquals(const BetSlot& slot, int n) {
    return slot.has_value() && *slot == n;
}

// One entry of the hidden sleeper column: its design text until the sleeper
// bet first runs, then empty ("--"), a sleeper ("0") or a number that fell ("1").
enum class SleeperEntry : std::uint8_t { NotYetComputed, Empty, Sleeper, Fallen };
using SleeperColumn = std::array<SleeperEntry, kNumberCount>;

constexpr History filledHistory(std::int32_t value) {
    History h{};
    h.fill(value);
    return h;
}

// Moves slot k-1 into slot k for k = 50 down to 1 and keeps slot 0, so that
// afterwards slots 0 and 1 both hold the newest number and slot i holds the
// number entered i-1 coups before it.
void shiftHistory(History& history);

// A per-number table whose every entry is one of two values, chosen by
// whether the number is in a set: `EntryOf(n, inSet)` gives entry n. The
// record keeps only the set and reads the entries from it, so that writing
// the table is one copy of a set. Only the record's own operations write it.
template <std::int32_t (*EntryOf)(std::int32_t n, bool inSet)>
class SetTable {
public:
    [[nodiscard]] constexpr std::int32_t operator[](std::size_t n) const {
        return EntryOf(static_cast<std::int32_t>(n), m_set[n]);
    }
    // The numbers in the set.
    [[nodiscard]] const NumberSet& numbers() const { return m_set; }
    // The 37 entries, number 0 first.
    [[nodiscard]] NumberTable value() const {
        NumberTable table{};
        for (std::size_t n = 0; n < table.size(); ++n) {
            table[n] = (*this)[n];
        }
        return table;
    }

    bool operator==(const SetTable&) const = default;
    friend bool operator==(const SetTable& set, const NumberTable& table) {
        return set.value() == table;
    }

private:
    friend struct SessionState;
    NumberSet m_set;
};

constexpr std::int32_t markEntry(std::int32_t n, bool marked) {
    return marked ? n : KeineZahl;
}
constexpr std::int32_t fallenEntry(std::int32_t /*n*/, bool fell) {
    return fell ? 1 : 0;
}

// `Satzmarken`: entry n is n where a unit stood on n when the number fell,
// and KeineZahl elsewhere.
using MarkTable = SetTable<markEntry>;
// `GefalleneZahlen`: entry n is 1 where n fell in the last 50 coups, and 0
// elsewhere.
using FallenTable = SetTable<fallenEntry>;

// A field of the record that only the record's own operations write, so
// that what the record keeps counted of it moves with every write. It reads
// like the value it holds.
template <class T>
class Kept {
public:
    constexpr explicit Kept(const T& value) : m_value(value) {}
    constexpr Kept(const Kept&) = default;
    constexpr Kept(Kept&&) noexcept = default;
    constexpr ~Kept() = default;

    [[nodiscard]] constexpr const T& value() const { return m_value; }
    // NOLINTNEXTLINE(google-explicit-constructor): read wherever a T is read.
    constexpr operator const T&() const { return m_value; }
    // For the histories and the slots: their entries.
    [[nodiscard]] constexpr decltype(auto) operator[](
        std::size_t i) const requires std::ranges::range<T> {
        return m_value[i];
    }
    [[nodiscard]] constexpr auto begin() const requires std::ranges::range<T> {
        return m_value.begin();
    }
    [[nodiscard]] constexpr auto end() const requires std::ranges::range<T> {
        return m_value.end();
    }

    bool operator==(const Kept&) const = default;
    friend constexpr bool operator==(const Kept& kept, const T& value) {
        return kept.m_value == value;
    }

private:
    friend struct SessionState;
    constexpr Kept& operator=(const Kept&) = default;
    constexpr Kept& operator=(Kept&&) noexcept = default;
    [[nodiscard]] constexpr T& write() { return m_value; }

    T m_value;
};

// A history as the record keeps it. Its 51 slots lie at the back of a
// longer buffer, and the history shift moves where they start instead of
// moving every slot; only when the start reaches the front of the buffer are
// the slots moved back to its end, once in many coups. Only the record's own
// operations write it; it reads like a History.
class KeptHistory {
public:
    constexpr explicit KeptHistory(std::int32_t fill) { m_buffer.fill(fill); }
    constexpr KeptHistory(const KeptHistory&) = default;
    constexpr KeptHistory(KeptHistory&&) noexcept = default;
    constexpr ~KeptHistory() = default;

    [[nodiscard]] constexpr std::int32_t operator[](std::size_t slot) const {
        return m_buffer[m_start + slot];
    }
    [[nodiscard]] constexpr const std::int32_t* begin() const { return m_buffer.data() + m_start; }
    [[nodiscard]] constexpr const std::int32_t* end() const { return begin() + kHistorySlots; }
    // A copy of the 51 slots.
    [[nodiscard]] History value() const;
    // NOLINTNEXTLINE(google-explicit-constructor): read wherever a History is read.
    operator History() const { return value(); }

    [[nodiscard]] bool operator==(const KeptHistory& other) const;
    friend bool operator==(const KeptHistory& kept, const History& history) {
        return kept.value() == history;
    }

private:
    friend struct SessionState;
    constexpr KeptHistory& operator=(const KeptHistory&) = default;
    constexpr KeptHistory& operator=(KeptHistory&&) noexcept = default;

    void write(std::size_t slot, std::int32_t v) { m_buffer[m_start + slot] = v; }
    void fill(std::int32_t v);
    // The history shift: slot k takes slot k-1 for k = 50 down to 1, slot 0
    // stays.
    void shift();

    static constexpr std::size_t kBufferSlots = 128;
    std::array<std::int32_t, kBufferSlots> m_buffer{};
    std::size_t m_start = kBufferSlots - kHistorySlots;
};

// What the rules would otherwise count in the histories and the bet slots
// at every coup. Each coup moves only one number into a window and
// one out of it, so the record moves the counts on with every write instead
// of taking them again. Each rule says what it reads of them; they are not
// part of what the program shows or the trace writes.
struct KeptCounts {
    std::array<std::uint8_t, kNumberCount> inSleeperWindow{};
    NumberSet standInSleeperWindow;
    std::int32_t differentInSleeperWindow = 0;
    std::int32_t newestTwin = 1;
    std::int32_t differentRun = 1;
    NumberSet inSatzanzeige;
    NumberSet inZwillingsslot;

    bool operator==(const KeptCounts&) const = default;
};

struct SessionState {
    // The three histories receive the same number at the same moment; they
    // differ in their fill values and in who resets them.
    KeptHistory Permanenz{KeineZahl};
    KeptHistory ZwillingsPermanenz{0};  // never reset
    KeptHistory RestantenPermanenz{KeineZahl};

    TableauFlags Tableau{};
    Kept<std::array<BetSlot, kBetSlots>> Satzanzeige{{}};  // index 0 is slot 1
    Kept<BetSlot> Zwillingsslot{Leer};

    // Books. The running total and the balance are 64-bit so that no session,
    // however long, can wrap them.
    MarkTable Satzmarken;
    std::int32_t Einsatz = 0;
    std::int32_t Einsatzanzeige = 0;
    std::int32_t Gewinn = 0;
    std::int32_t Anfangssaldo = kStartAnfangssaldo;
    std::int64_t Gesamteinsatz = 0;
    std::int64_t Saldo = kStartAnfangssaldo;
    // Counts every press of OK; 64-bit so that the thresholds that read it
    // stay right in replays of any length.
    std::int64_t CoupZaehler = 0;

    // Results of the distinct-run test, each 0 or 1.
    std::int32_t SechsVerschiedene = 0;
    std::int32_t SiebenVerschiedene = 0;
    std::int32_t AchtVerschiedene = 0;

    // Law of the third: which numbers fell in the last 50 coups, and how many.
    FallenTable GefalleneZahlen;
    std::int32_t AnzahlGefallene = 0;

    // The three system switches, read by the pipeline at every coup.
    bool Favoritenspiel = true;
    bool Zwillingsspiel = false;
    bool Restantenspiel = false;

    // --- The histories ---------------------------------------------------

    // `v` goes into slot 0 of the three histories.
    void enterNumber(std::int32_t v);
    // The history shift of all three histories.
    void shiftHistories();
    // `Permanenz` slot 5 becomes KeineZahl.
    void eraseFifthNumber();
    // Every slot of `Permanenz`, or of `RestantenPermanenz`, becomes KeineZahl.
    void emptyPermanenz();
    void emptyRestantenPermanenz();

    // --- The bet slots -----------------------------------------------------

    // All seven `Satzanzeige` slots become Leer.
    void emptySatzanzeige();
    // `Satzanzeige` slot `index` (0 for slot 1) takes `v`.
    void setSatzanzeige(std::size_t index, std::int32_t v);
    void setZwillingsslot(std::int32_t v);

    // --- The tables --------------------------------------------------------

    // `Satzmarken` entry n becomes n where the board's flag of n is set, and
    // KeineZahl elsewhere.
    void takeMarksFromBoard();
    // Every `Satzmarken` entry becomes KeineZahl.
    void clearMarks();
    // `GefalleneZahlen` entry n becomes 1 where n stands in `RestantenPermanenz`
    // slots 1 to 50, and 0 elsewhere.
    void takeFallenFromSleeperWindow();
    // Every `GefalleneZahlen` entry becomes 0.
    void clearFallen();

    // --- What the record keeps counted -------------------------------------

    // The distinct-run length of `Permanenz` (differentRunOf() in
    // kept_counts.h), at most 8.
    [[nodiscard]] std::int32_t differentRun() const { return m_counts.differentRun; }
    // The smallest i from 1 to 35 for which `ZwillingsPermanenz` slots i and
    // i+1 are equal, or 36 when there is none.
    [[nodiscard]] std::int32_t newestTwin() const { return m_counts.newestTwin; }
    // The numbers that stand in `RestantenPermanenz` slots 1 to 50, and how
    // many different ones they are.
    [[nodiscard]] const NumberSet& inSleeperWindow() const { return m_counts.standInSleeperWindow; }
    [[nodiscard]] std::int32_t differentInSleeperWindow() const {
        return m_counts.differentInSleeperWindow;
    }
    // The numbers 0..36 that one of the seven `Satzanzeige` slots or the
    // `Zwillingsslot` holds.
    [[nodiscard]] NumberSet onBetSlots() const {
        return m_counts.inSatzanzeige | m_counts.inZwillingsslot;
    }

    // Whether the counts are what counting the histories and slots afresh
    // gives; debug builds check it after every action.
    [[nodiscard]] bool countsAgree() const;

    bool operator==(const SessionState&) const = default;

private:
    KeptCounts m_counts;
};

}  // namespace quintaro
