#pragma once

// Everything a person can see of the main window, as texts: what the window
// shows for the engine's record of its displays, so that a replay can be
// written out and compared with the window line for line.

#include <array>
#include <string>

#include "engine/display_texts.h"
#include "engine/displays.h"
#include "engine/session_state.h"

namespace quintaro::replay {

struct DisplaySnapshot {
    std::string eingabefeld;                                  // input box text
    std::string coup;                                         // "Coup:" value
    std::string anfangssaldo;                                 // "Anfangssaldo:" value
    std::string einsatzCoup;                                  // "Einsatz Coup:" value
    std::string gewinn;                                       // "Gewinn:" value
    std::string saldoNeu;                                     // "Saldo Neu:" value
    std::array<HistoryLabel, kHistoryLines> permanenzspalte;  // top line first
    std::array<std::string, kNumberCount> restantenspalte;    // number 0 first
    TableauFlags boardVisible;                                // board label n visible

    bool operator==(const DisplaySnapshot&) const = default;
};

// The texts of `displays` as the window shows them.
[[nodiscard]] DisplaySnapshot snapshotOf(const Displays& displays);

}  // namespace quintaro::replay
