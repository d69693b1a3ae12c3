// Plays a given number of coups with all three betting systems ticked, for
// counting instructions: under
// valgrind --tool=callgrind, the difference between two counts divided by
// the difference of their coups is the engine's cost of one coup.
//
//   coup_count COUPS

#include <cstdio>
#include <cstdlib>

#include "engine/session.h"
#include "engine/tests/random_permanence.h"

int main(int argc, char** argv) {
    using namespace quintaro;
    const long coups = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    constexpr std::size_t kSpins = std::size_t{1} << 16U;
    const auto permanence = testing::randomPermanence(kSpins, 20240611);
    Session session;
    session.start();
    for (const BettingSystemName& system : kBettingSystems) {
        session.setSystem(system.system, true);
    }
    std::size_t next = 0;
    for (long i = 0; i < coups; ++i) {
        session.confirm(permanence[next]);
        next = (next + 1) & (kSpins - 1);
    }
    // The balance, so that the coups cannot be left out.
    std::printf("%lld\n", static_cast<long long>(session.state().Saldo));
    return 0;
}
