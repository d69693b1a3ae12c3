#include "engine/coup_pipeline.h"

#include "engine/books.h"
#include "engine/favourite_game.h"
#include "engine/integer_conversion.h"
#include "engine/law_of_the_third.h"
#include "engine/run_breaks.h"
#include "engine/twin_tracking.h"

namespace quintaro {
namespace {

// Position 2, "13 Labels ausblenden": empties the favourite game's slots and
// the board. The Zwillingsslot keeps its value.
void LabelsAusblenden(SessionState& s, Displays& shown) {
    s.emptySatzanzeige();
    s.Tableau.reset();
    shown.board = s.Tableau;
}

// Position 3, "16 Zähler weiter": counts every press of OK, failed entries
// included.
void ZaehlerWeiter(SessionState& s, Displays& shown) {
    ++s.CoupZaehler;
    shown.coup = s.CoupZaehler;
}

// Position 5, "18 Zahl 1 ermitteln": stores the typed integer in slot 0 of
// the three histories. Any integer is stored; the rules test for 0..36 where
// it matters.
Outcome Zahl1Ermitteln(SessionState& s, std::string_view eingabe) {
    const auto value = convertInteger(eingabe);
    if (!value) {
        return Outcome::NotAnInteger;
    }
    s.enterNumber(*value);
    return Outcome::Done;
}

// Position 11, "8  Permanenzverschiebung": the record moves what it keeps
// counted of the histories on with them.
void Permanenzverschiebung(SessionState& s) {
    s.shiftHistories();
}

// Position 12, "11  Permanenzanzeige": the history column shows Permanenz
// slots 1 to 12.
void Permanenzanzeige(const SessionState& s, Displays& shown) {
    shown.showPermanenz(s.Permanenz);
}

// Position 13, "35   Abfrage der Spiele": the distinct-run test runs whatever
// is ticked.
void AbfrageDerSpiele(SessionState& s) {
    VergleichDer7Zahlen(s);
}

// Position 19, "23   Edit 1 zurücksetzen".
void Edit1Zuruecksetzen(Displays& shown) {
    shown.eingabefeld.clear();
}

}  // namespace

Outcome CoupPipeline(SessionState& s, Displays& shown, std::string_view eingabe) {
    GewinnZuruecksetzen(s);
    LabelsAusblenden(s, shown);
    ZaehlerWeiter(s, shown);
    // Position 4, "17 Focus in Eingabefeld", is the window's: it gives the
    // input box the focus after every press of OK.
    if (Zahl1Ermitteln(s, eingabe) == Outcome::NotAnInteger) {
        return Outcome::NotAnInteger;
    }
    Gewinnermittlung(s, shown);
    GesamteinsatzErrechnen(s);
    EndsaldoErrechnen(s, shown);
    BeiGewinnZurueckAuf5(s);
    StopBei8Zahlen(s);

    Permanenzverschiebung(s);

    Permanenzanzeige(s, shown);
    AbfrageDerSpiele(s);
    // The switches are read as each system's turn comes.
    if (s.Zwillingsspiel) {
        ZwillingeVerfolgen(s, shown);
    }
    if (s.Favoritenspiel) {
        SiebenerInSatzanzeige(s, shown);
    }
    if (s.Restantenspiel) {
        SatzsignalRestanten(s, shown);
    }
    Einsatzberechnung(s, shown);
    Gewinnvorermittlung(s);
    Edit1Zuruecksetzen(shown);
    return Outcome::Done;
}

}  // namespace quintaro
