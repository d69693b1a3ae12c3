#include "engine/session_state.h"

#include <algorithm>
#include <cstddef>

#include "engine/kept_counts.h"

namespace quintaro {

void shiftHistory(History& history) {
    // Slot 0 was written by this coup and is copied on its own: one wide copy
    // that read it too would have to wait until that write reached the cache.
    std::copy_backward(history.begin() + 1, history.end() - 1, history.end());
    history[1] = history[0];
}

History KeptHistory::value() const {
    History history{};
    std::copy(begin(), end(), history.begin());
    return history;
}

bool KeptHistory::operator==(const KeptHistory& other) const {
    return std::equal(begin(), end(), other.begin());
}

void KeptHistory::fill(std::int32_t v) {
    std::fill(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_start),
              m_buffer.begin() + static_cast<std::ptrdiff_t>(m_start + kHistorySlots), v);
}

void KeptHistory::shift() {
    if (m_start == 0) {
        constexpr std::size_t kBack = kBufferSlots - kHistorySlots;
        std::copy(m_buffer.begin(), m_buffer.begin() + kHistorySlots,
                  m_buffer.begin() + static_cast<std::ptrdiff_t>(kBack));
        m_start = kBack;
    }
    // The slots start one place further front; the new slot 0 takes the old
    // one's value, and the old slot 50 falls off the end.
    --m_start;
    m_buffer[m_start] = m_buffer[m_start + 1];
}

void SessionState::enterNumber(std::int32_t v) {
    // Slot 0 lies in no window that the record counts.
    Permanenz.write(0, v);
    ZwillingsPermanenz.write(0, v);
    RestantenPermanenz.write(0, v);
}

void SessionState::shiftHistories() {
    constexpr std::size_t kOldestSlot = kHistorySlots - 1;
    const std::int32_t leavingSleeperWindow = RestantenPermanenz[kOldestSlot];
    Permanenz.shift();
    ZwillingsPermanenz.shift();
    RestantenPermanenz.shift();
    moveCountsOn(m_counts, Permanenz, ZwillingsPermanenz, RestantenPermanenz[1],
                 leavingSleeperWindow);
}

void SessionState::eraseFifthNumber() {
    constexpr std::size_t kFifthSlot = 5;
    Permanenz.write(kFifthSlot, KeineZahl);
    m_counts.differentRun = differentRunAfterErasingTheFifth(Permanenz, m_counts.differentRun);
}

void SessionState::emptyPermanenz() {
    Permanenz.fill(KeineZahl);
    m_counts.differentRun = 1;
}

void SessionState::emptyRestantenPermanenz() {
    RestantenPermanenz.fill(KeineZahl);
    emptySleeperWindow(m_counts);
}

void SessionState::emptySatzanzeige() {
    Satzanzeige.write().fill(Leer);
    m_counts.inSatzanzeige.reset();
}

void SessionState::setSatzanzeige(std::size_t index, std::int32_t v) {
    const bool heldANumber = Satzanzeige[index].holdsNumber();
    Satzanzeige.write()[index] = v;
    if (heldANumber) {
        // The number it held may stand in no other slot: the slots are
        // counted again. The coup writes only empty slots and never comes here.
        m_counts.inSatzanzeige.reset();
        for (const BetSlot& slot : Satzanzeige) {
            m_counts.inSatzanzeige |= numberIn(slot);
        }
    } else {
        m_counts.inSatzanzeige |= numberIn(v);
    }
}

void SessionState::setZwillingsslot(std::int32_t v) {
    Zwillingsslot.write() = v;
    m_counts.inZwillingsslot = numberIn(v);
}

void SessionState::takeMarksFromBoard() {
    Satzmarken.m_set = Tableau;
}

void SessionState::clearMarks() {
    Satzmarken.m_set.reset();
}

void SessionState::takeFallenFromSleeperWindow() {
    GefalleneZahlen.m_set = m_counts.standInSleeperWindow;
}

void SessionState::clearFallen() {
    GefalleneZahlen.m_set.reset();
}

bool SessionState::countsAgree() const {
    return m_counts == countsOf(*this);
}

}  // namespace quintaro
