#pragma once

// The history column at the left of the window: the last twelve numbers of
// `Permanenz`, newest at the top, each in its roulette colour. Texts and
// colours come from historyLabel() (engine/display_texts.h), the rule the
// headless driver shows too.

#include <QColor>
#include <array>

#include "engine/display_texts.h"
#include "engine/displays.h"
#include "engine/session_state.h"
#include "ui/panel.h"

class QLabel;

namespace quintaro::ui {

class HistoryColumn final : public Panel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryColumn)

public:
    // A raised panel with twelve labels, each "--" until the first coup.
    explicit HistoryColumn(QWidget* parent);
    ~HistoryColumn() override = default;

    // "11  Permanenzanzeige": the labels show the lines, top line first.
    void showPermanenz(const HistoryLines& lines);
    // Every label as drawn: "--" in the window's text colour.
    void showDesignTexts();

    [[nodiscard]] static QColor colourOf(HistoryColour colour);

private:
    static constexpr int kLabelLeft = 8;
    static constexpr int kLabelWidth = 33;
    // A label too narrow for its number spans the panel but for its bevel.
    static constexpr int kWideLabelLeft = 2;

    void showWhole(QLabel* label, const QString& text);

    std::array<QLabel*, kHistoryLines> m_labels{};
};

}  // namespace quintaro::ui
