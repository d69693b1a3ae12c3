#include "engine/run_breaks.h"

#include "engine/books.h"

namespace quintaro {
namespace {

constexpr std::int32_t kStakeThatEndsARun = 7;

// "26 Zahl 5 au 0 setzen": the erasure both rules share.
void Zahl5AufNullSetzen(SessionState& s) {
    s.eraseFifthNumber();
}

}  // namespace

void BeiGewinnZurueckAuf5(SessionState& s) {
    if (s.Gewinn == kStraightUpWin) {
        Zahl5AufNullSetzen(s);
    }
}

void StopBei8Zahlen(SessionState& s) {
    // Exactly seven: a larger stake does not break the run.
    if (s.Einsatzanzeige == kStakeThatEndsARun) {
        Zahl5AufNullSetzen(s);
    }
}

}  // namespace quintaro
