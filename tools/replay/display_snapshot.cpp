/*
 * Converts the engine's display record into the exact strings the window shows, one field per
 * visible element. This lets a replay be written out and compared field by field.
 */
#include "tools/replay/display_snapshot.h"

#include <cstddef>

namespace quintaro::replay {
namespace {

// Line k of the column shows slot k; until the first coup every line shows
// "--", as historyLabel() shows an empty slot.
std::array<HistoryLabel, kHistoryLines> historyColumn(const Displays& displays) {
    std::array<HistoryLabel, kHistoryLines> column;
    for (std::size_t line = 0; line < column.size(); ++line) {
        column.at(line) = historyLabel(
            displays.permanenzspalte ? displays.permanenzspalte->at(line + 1) : KeineZahl);
    }
    return column;
}

std::array<std::string, kNumberCount> sleeperColumn(const Displays& displays) {
    std::array<std::string, kNumberCount> column;
    for (int n = 0; n < kNumberCount; ++n) {
        // Both sides are indexed through numberIndex, so entry n of the snapshot matches entry n
        // of the record; sleeperText also receives n itself.
        column[numberIndex(n)] = sleeperText(displays.restantenspalte[numberIndex(n)], n);
    }
    return column;
}

}  // namespace

DisplaySnapshot snapshotOf(const Displays& displays) {
    return {
        .eingabefeld = displays.eingabefeld,
        .coup = displays.coup ? std::to_string(*displays.coup) : "--",
        .anfangssaldo = displays.anfangssaldo,
        .einsatzCoup = std::to_string(displays.einsatzCoup),
        .gewinn = std::to_string(displays.gewinn),
        .saldoNeu = std::to_string(displays.saldoNeu),
        .permanenzspalte = historyColumn(displays),
        .restantenspalte = sleeperColumn(displays),
        .boardVisible = displays.board,
    };
}

}  // namespace quintaro::replay
