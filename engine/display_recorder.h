#pragma once

// A view in front of another: it writes down what each display shows, as
// values (displays.h), and hands every call on unchanged.

#include <string_view>

#include "engine/displays.h"
#include "engine/session_view.h"

namespace quintaro {

class DisplayRecorder final : public SessionView {
public:
    explicit DisplayRecorder(SessionView& shown) : m_shown(shown) {}

    [[nodiscard]] const Displays& displays() const { return m_displays; }

    // The player typed into the input box; the view behind shows it already.
    void typeEingabefeld(std::string_view text) { m_displays.eingabefeld = text; }

    void showTableau(const TableauFlags& tableau) override;
    void showCoup(std::int64_t coupZaehler) override;
    void showAnfangssaldoText(std::string_view text) override;
    void showAnfangssaldo(std::int32_t anfangssaldo) override;
    void showEinsatz(std::int32_t einsatzanzeige) override;
    void showGewinn(std::int32_t gewinn) override;
    void showSaldo(std::int64_t saldo) override;
    void showPermanenz(const KeptHistory& permanenz) override;
    void showRestantenspalte(const SleeperColumn& column) override;
    void showStartDate() override;
    void focusEingabefeld() override;
    void clearEingabefeld() override;
    void showEingabefeld(std::string_view text) override;
    void stayOnTop() override;
    void showDisplays(const Displays& displays) override;

private:
    Displays m_displays;
    SessionView& m_shown;
};

}  // namespace quintaro
