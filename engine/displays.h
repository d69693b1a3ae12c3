#pragma once

// What every display of the main window shows, as values: the input box,
// the coup counter, the books panel, the history column, the hidden sleeper
// column and the board. The engine keeps this record beside the state so that
// an action can be taken back display and all, and the headless driver
// writes it out as the window would show it (display_texts.h).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/session_state.h"

namespace quintaro {

// The input box's text as the program starts: OK without typing enters 0.
inline constexpr std::string_view kDesignEingabe = "00";

struct Displays {
    std::string eingabefeld{kDesignEingabe};
    // "Coup:"; its design text "--" until the first press of OK.
    std::optional<std::int64_t> coup;
    // "Anfangssaldo:" as shown: the dialog's text as typed, or a decimal value.
    std::string anfangssaldo{"0"};
    std::int32_t einsatzCoup = 0;
    std::int32_t gewinn = 0;
    std::int64_t saldoNeu = 0;
    // The history as the history column last showed it (slots 1 to 12); its
    // design texts until the first coup.
    std::optional<History> permanenzspalte;
    SleeperColumn restantenspalte{};
    TableauFlags board;

    bool operator==(const Displays&) const = default;
};

}  // namespace quintaro
