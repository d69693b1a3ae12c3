#pragma once

// One coup: the fixed list of steps that a confirmed number runs through.
// The steps change the SessionState and write what the window shows into the
// Displays record at the moments their rules name.
//
// Two numberings meet here. A step's position is its place in this list, 1
// to 19, the order in which the pipeline calls it; tests and comments count
// positions. Its caption is the label of the program's own button for that
// step, with the program's own number in front, which follows no order of
// the pipeline ("8  Permanenzverschiebung" is position 11). Each step's
// comment gives its position first, then its caption.
//
//  Pos  Step                     Caption                        What it does
//   1   GewinnZuruecksetzen      "15 Gewinn zurücksetzen"       win := 0
//   2   LabelsAusblenden         "13 Labels ausblenden"         empty the favourite
//                                                               game's slots and the board
//   3   ZaehlerWeiter            "16 Zähler weiter"             count the press of OK
//   4   FocusInEingabefeld       "17 Focus in Eingabefeld"      focus to the input box
//                                                               (the window's own business)
//   5   Zahl1Ermitteln           "18 Zahl 1 ermitteln"          convert the text, store it
//                                                               in slot 0 of every history;
//                                                               a text that is no integer
//                                                               ends the coup here
//   6   Gewinnermittlung         "24 Gewinnermittlung"          judge the win against the
//                                                               marks of the coup before
//   7   GesamteinsatzErrechnen   "19 Gesamteinsatz errechnen"   running total += stake - win
//   8   EndsaldoErrechnen        "20 Endsaldo errechnen"        balance, "Saldo Neu:"
//   9   BeiGewinnZurueckAuf5     "37 bei Gewinnzurück auf 5"    run break after a win
//  10   StopBei8Zahlen           "36 Stop bei 8 Zahlen"         run break after a stake of 7
//  11   Permanenzverschiebung    "8  Permanenzverschiebung"     shift the three histories
//  12   Permanenzanzeige         "11  Permanenzanzeige"         redraw the history column
//  13   AbfrageDerSpiele         "35   Abfrage der Spiele"      the distinct-run test
//  14   ZwillingeVerfolgen       "38 Zwillinge verfolgen"       twins, when ticked
//  15   SiebenerInSatzanzeige    "6   7 er in Satzanzeige"      favourite game, when ticked
//  16   SatzsignalRestanten      "39  Satzsignal Restanten"     law of the third, when ticked
//  17   Einsatzberechnung        "7  Einsatzberechnung"         stake and marks of the next
//                                                               spin, "Einsatz Coup:"
//  18   Gewinnvorermittlung      "14  Gewinnvorermittlung"      the marks once more
//  19   Edit1Zuruecksetzen       "23   Edit 1 zurücksetzen"     empty the input box
//
// Positions 1 to 10 settle the spin that has just fallen against the bets of
// the coup before; 11 shifts the histories; 12 to 19 prepare the next coup.
// The three systems always run in the order twins, favourite, law of the
// third, each only while its switch is set when its turn comes. Two steps
// hand over to steps of their own: 9 and 10 to "26 Zahl 5 au 0 setzen"
// (run_breaks.h), 16 from the 51st coup on to "40 Restanten setzen"
// (law_of_the_third.h).
//
// A text that is no integer ends the coup at position 5: the win is reset,
// the board cleared and the coup counted, nothing else changes.

#include <string_view>

#include "engine/displays.h"
#include "engine/outcome.h"
#include "engine/session_state.h"

namespace quintaro {

Outcome CoupPipeline(SessionState& s, Displays& shown, std::string_view eingabe);

}  // namespace quintaro
