#pragma once

// What every display of the main window shows, as values: the input box, the
// coup counter, the books panel, the history column, the hidden sleeper
// column and the board.
//
// The steps of a coup and the session's other operations write this record at
// the moments their rules name, and only then, so a display keeps its value
// between those moments even when the field behind it changes (after Reset,
// "Einsatz Coup:" still shows the last stake). After each action the window
// draws it, the headless driver writes it out (display_texts.h holds the
// formatting rules both share), and undo puts it back with the state.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/session_state.h"

namespace quintaro {

// The input box's text as the program starts: OK without typing enters 0.
inline constexpr std::string_view kDesignEingabe = "00";

// The history column shows Permanenz slots 1 to 12, newest at the top.
inline constexpr int kHistoryLines = 12;
using HistoryLines = std::array<std::int32_t, kHistoryLines>;

struct Displays {
    std::string eingabefeld{kDesignEingabe};
    // "Coup:"; its design text "--" until the first press of OK.
    std::optional<std::int64_t> coup;
    // "Anfangssaldo:" as shown: the dialog's text as typed, or a decimal value.
    std::string anfangssaldo{"0"};
    std::int32_t einsatzCoup = 0;
    std::int32_t gewinn = 0;
    std::int64_t saldoNeu = 0;
    // The history column, top line first, as it last showed Permanenz slots
    // 1 to 12; its design texts until the first coup.
    std::optional<HistoryLines> permanenzspalte;
    // The hidden sleeper column, written when the sleepers are set.
    SleeperColumn restantenspalte{};  // all NotYetComputed
    TableauFlags board;

    bool operator==(const Displays&) const = default;

    // The history column shows the history as it stands now.
    void showPermanenz(const KeptHistory& permanenz) {
        // One copy of a known size, which the compiler does in a few moves
        // once per coup.
        HistoryLines& lines = permanenzspalte.emplace();
        std::memcpy(lines.data(), permanenz.begin() + 1, sizeof(lines));
    }
};

}  // namespace quintaro
