// A long random session with all three systems, mixed with Resets, failed
// entries, values outside the wheel and switches flipped on the way. After
// every coup the record must agree with the rules that tie its fields
// together: the books follow the marks of the coup before, and the board is
// exactly what the systems that ran put there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display_texts.h"
#include "engine/tests/played_session.h"
#include "engine/tests/random_permanence.h"

namespace quintaro {
namespace {

using testing::PlayedSession;

bool slotsHold(const SessionState& s, int n) {
    return std::ranges::any_of(s.Satzanzeige,
                               [n](const BetSlot& slot) { return slotEquals(slot, n); });
}

// The board a complete coup leaves: each ticked system that ran marks its
// own slots, the favourite game and the sleeper step mark the twin slot too.
TableauFlags boardOfTheSystemsThatRan(const SessionState& s, const Displays& shown) {
    const bool sleepersRan = s.Restantenspiel && s.CoupZaehler > 50;
    const bool twinSlotMarked = s.Zwillingsspiel || s.Favoritenspiel || sleepersRan;
    TableauFlags board{};
    for (std::int32_t n = 0; n < kNumberCount; ++n) {
        const std::size_t i = numberIndex(n);
        board[i] = slotsHold(s, n) || (twinSlotMarked && slotEquals(s.Zwillingsslot, n)) ||
                   (sleepersRan && shown.restantenspalte[i] == SleeperEntry::Sleeper);
    }
    return board;
}

void expectConsistentAfterACoup(const SessionState& before, const SessionState& s,
                                const Displays& shown, std::int32_t entered) {
    const bool hit = isRouletteNumber(entered) &&
                     before.Satzmarken[numberIndex(entered)] == entered && s.CoupZaehler >= 2;
    ASSERT_EQ(s.Gewinn, hit ? 36 : 0);
    ASSERT_EQ(s.Gesamteinsatz, before.Gesamteinsatz + before.Einsatz - s.Gewinn);
    ASSERT_EQ(s.Saldo, s.Anfangssaldo - s.Gesamteinsatz);
    for (const KeptHistory* h : {&s.Permanenz, &s.ZwillingsPermanenz, &s.RestantenPermanenz}) {
        ASSERT_EQ((*h)[0], entered);
        ASSERT_EQ((*h)[1], entered);
    }
    ASSERT_LE(s.AchtVerschiedene, s.SiebenVerschiedene);
    ASSERT_LE(s.SiebenVerschiedene, s.SechsVerschiedene);
    if (!s.Favoritenspiel) {
        ASSERT_EQ(testing::slotsOf(s), std::vector<BetSlot>(kBetSlots, Leer));
    }
    ASSERT_EQ(s.Tableau, boardOfTheSystemsThatRan(s, shown));
    ASSERT_EQ(s.Einsatz, static_cast<std::int32_t>(testing::numbersOn(s.Tableau).size()));
    ASSERT_EQ(s.Einsatzanzeige, s.Einsatz);
    for (std::int32_t n = 0; n < kNumberCount; ++n) {
        const std::size_t i = numberIndex(n);
        ASSERT_EQ(s.Satzmarken[i], s.Tableau[i] ? n : KeineZahl);
    }
}

TEST(SystemsTogether, keepBooksAndBoardConsistentOverALongRandomSession) {
    PlayedSession p;
    p.tick(BettingSystem::Twins);
    p.tick(BettingSystem::LawOfTheThird);
    testing::SeededRandom random(7);
    std::array<bool, kBettingSystems.size()> ticked{};
    ticked.fill(true);

    for (int action = 0; action < 20000; ++action) {
        const std::uint64_t roll = random.below(200);
        if (roll == 0) {
            p.session.reset();
        } else if (roll == 1) {
            ASSERT_EQ(p.enterText("x"), Outcome::NotAnInteger);
        } else if (roll == 2) {
            const auto i = random.below(3);
            ticked[i] = !ticked[i];
            p.tick(kBettingSystems.at(i).system, ticked[i]);
        } else if (roll == 3) {
            p.session.confirmAnfangssaldo(std::to_string(random.below(5000)));
        } else {
            // Now and then a value outside the wheel: 37, 38, 39 or 40.
            const std::uint64_t limit = roll < 8 ? 41 : kNumberCount;
            const auto entered = static_cast<std::int32_t>(random.below(limit));
            const SessionState before = p.state();
            ASSERT_EQ(p.enterText(std::to_string(entered)), Outcome::Done);
            SCOPED_TRACE("action " + std::to_string(action));
            expectConsistentAfterACoup(before, p.state(), p.displays(), entered);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

// Plays the three systems together from session start, one number at a time.
class SystemsInterplay : public ::testing::Test {
protected:
    // `count` numbers cycling through 1 to `length`.
    static std::vector<std::int32_t> cycle(std::int32_t length, int count) {
        std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            numbers[i] = static_cast<std::int32_t>(i % static_cast<std::size_t>(length)) + 1;
        }
        return numbers;
    }

    [[nodiscard]] std::vector<std::int32_t> favouriteNumbers() const {
        std::vector<std::int32_t> numbers;
        for (const BetSlot& slot : p.state().Satzanzeige) {
            if (slot) {
                numbers.push_back(*slot);
            }
        }
        std::ranges::sort(numbers);
        return numbers;
    }

    [[nodiscard]] int filledSlots() const { return static_cast<int>(favouriteNumbers().size()); }

    PlayedSession p;
};

TEST_F(SystemsInterplay, aWinOnASleeperBreaksTheRun) {
    p.tick(BettingSystem::LawOfTheThird);
    p.enter(cycle(20, 51));
    ASSERT_TRUE(p.state().Tableau[0]);
    const std::int32_t stake = p.state().Einsatz;
    const std::int64_t total = p.state().Gesamteinsatz;

    p.enter({0});
    EXPECT_EQ(p.state().Gewinn, 36);
    EXPECT_EQ(p.state().Gesamteinsatz, total + stake - 36);
    EXPECT_EQ(p.state().Permanenz[6], KeineZahl);
    EXPECT_EQ(historyLabel(p.displays().permanenzspalte.value()[5]).text, "--");
}

// Twin tracking proposes 20, the last of 40 numbers without a twin, then is
// switched off; Reset empties the main history but not the twin slot.
class StaleTwinNumber : public SystemsInterplay {
protected:
    void SetUp() override {
        p.tick(BettingSystem::Twins);
        p.enter(cycle(20, 40));
        p.tick(BettingSystem::Twins, false);
        p.session.reset();
        ASSERT_EQ(p.state().Zwillingsslot, 20);
    }
};

TEST_F(StaleTwinNumber, levelSevenWithItMakesAStakeOfEightThatKeepsTheRun) {
    // With the favourite game off the board stays empty, so no stake of seven
    // breaks the run while it grows.
    p.tick(BettingSystem::Favourite, false);
    p.enter({1, 2, 3, 4, 5, 6, 7});
    p.tick(BettingSystem::Favourite);
    p.enter({8});
    EXPECT_EQ(p.state().Einsatz, 8);
    for (const std::int32_t n : {9, 10}) {
        p.enter({n});
        EXPECT_EQ(p.state().Gewinn, 0);
        EXPECT_EQ(p.state().AchtVerschiedene, 1);
        EXPECT_EQ(filledSlots(), 7);
        EXPECT_EQ(p.state().Einsatz, 8);
        const auto* const newest = p.state().Permanenz.begin();
        EXPECT_TRUE(std::find(newest, newest + 9, KeineZahl) == newest + 9);
    }
}

}  // namespace
}  // namespace quintaro
