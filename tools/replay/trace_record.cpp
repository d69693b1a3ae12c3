/*
 * Turns the driver, after an action, into one JSON object. traceRecord() pairs the action text and
 * the error text, or null, with two parts. "state" is built field by field from the session
 * record, and "view" is built from the displays as text. Bet slots, the tableau and the two
 * display columns each have a helper that fixes the order of their array and its empty case.
 */
#include "tools/replay/trace_record.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display_texts.h"
#include "engine/displays.h"
#include "engine/session_state.h"

namespace quintaro::replay {
namespace {

using nlohmann::json;

// Leer is null; a slot that holds a value is that integer.
json slotJson(const BetSlot& slot) {
    // A slot that holds a value becomes that integer, so a slot holding 0 is written as 0 rather
    // than null.
    return slot ? json(*slot) : json(nullptr);
}

json satzanzeigeJson(const std::array<BetSlot, kBetSlots>& satzanzeige) {
    json slots = json::array();
    // One entry per slot in array order, kBetSlots in all.
    for (const BetSlot& slot : satzanzeige) {
        slots.push_back(slotJson(slot));
    }
    return slots;
}

// The numbers whose flag is set, ascending.
json tableauJson(const TableauFlags& tableau) {
    std::vector<int> numbers;
    // Walks the numbers from 0 to kNumberCount - 1 and looks each up through numberIndex, so the
    // list follows number order whatever order the flags are stored in.
    for (int n = 0; n < kNumberCount; ++n) {
        if (tableau[numberIndex(n)]) {
            numbers.push_back(n);
        }
    }
    // A tableau with no flag set gives an empty list.
    return numbers;
}

json stateJson(const SessionState& s) {
    // Satzmarken and GefalleneZahlen are written through value() and the other fields directly;
    // the keys are the record's field names, so traces can be compared field by field.
    return {
        {"Permanenz", s.Permanenz},
        {"ZwillingsPermanenz", s.ZwillingsPermanenz},
        {"RestantenPermanenz", s.RestantenPermanenz},
        {"Tableau", tableauJson(s.Tableau)},
        {"Satzanzeige", satzanzeigeJson(s.Satzanzeige)},
        {"Zwillingsslot", slotJson(s.Zwillingsslot)},
        {"Satzmarken", s.Satzmarken.value()},
        {"Einsatz", s.Einsatz},
        {"Einsatzanzeige", s.Einsatzanzeige},
        {"Gewinn", s.Gewinn},
        {"Anfangssaldo", s.Anfangssaldo},
        {"Gesamteinsatz", s.Gesamteinsatz},
        {"Saldo", s.Saldo},
        {"CoupZaehler", s.CoupZaehler},
        {"SechsVerschiedene", s.SechsVerschiedene},
        {"SiebenVerschiedene", s.SiebenVerschiedene},
        {"AchtVerschiedene", s.AchtVerschiedene},
        {"GefalleneZahlen", s.GefalleneZahlen.value()},
        {"AnzahlGefallene", s.AnzahlGefallene},
        {"Favoritenspiel", s.Favoritenspiel},
        {"Zwillingsspiel", s.Zwillingsspiel},
        {"Restantenspiel", s.Restantenspiel},
    };
}

// Top line first.
json permanenzspalteJson(const Displays& displays) {
    // Starting from json::array() makes a column with no labels come out as [] rather than null.
    json lines = json::array();
    for (const HistoryLabel& label : historyLabels(displays)) {
        lines.push_back(label.text);
    }
    return lines;
}

// Number 0 first.
json restantenspalteJson(const Displays& displays) {
    json lines = json::array();
    for (int n = 0; n < kNumberCount; ++n) {
        // Each line is the text that sleeperText builds from that number's entry and the number
        // itself.
        lines.push_back(sleeperText(displays.restantenspalte[numberIndex(n)], n));
    }
    return lines;
}

// Every display as the window shows it.
json viewJson(const Displays& displays) {
    // Numbers go out as std::to_string text and the coup through coupText, so every field is a
    // string or a list of strings.
    return {
        {"Eingabefeld", displays.eingabefeld},
        {"Coup", coupText(displays)},
        {"Anfangssaldo", displays.anfangssaldo},
        {"EinsatzCoup", std::to_string(displays.einsatzCoup)},
        {"Gewinn", std::to_string(displays.gewinn)},
        {"SaldoNeu", std::to_string(displays.saldoNeu)},
        {"Permanenzspalte", permanenzspalteJson(displays)},
        {"Restantenspalte", restantenspalteJson(displays)},
    };
}

}  // namespace

json traceRecord(std::string_view action, const ReplayDriver::Result& result,
                 const ReplayDriver& driver) {
    // Reads the driver after perform() has run, so state and view are what the action left behind.
    return {
        {"action", std::string(action)},
        {"error", result.error ? json(*result.error) : json(nullptr)},
        {"state", stateJson(driver.session().state())},
        {"view", viewJson(driver.displays())},
    };
}

}  // namespace quintaro::replay
