/*
 * Each of the twelve labels sits 16 pixels below the last. showPermanenz() takes text and colour
 * for each label from historyLabel(), and showDesignTexts() puts back "--" with the default
 * palette. Both go through showWhole(), which shrinks the font until a wide number fits.
 */
#include "ui/historycolumn.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <cstddef>

#include "ui/fonts.h"
#include "ui/placedlabel.h"

namespace quintaro::ui {

HistoryColumn::HistoryColumn(QWidget* parent) : Panel(parent) {
    for (std::size_t k = 0; k < m_labels.size(); ++k) {
        // k = 0 gives top 8, k = 11 gives top 184.
        const int top = 8 + 16 * static_cast<int>(k);
        m_labels[k] = placeLabel(this, QRect(kLabelLeft, top, kLabelWidth, 13),
                                 QStringLiteral("--"), boldFont(), Qt::AlignCenter);
        m_labels[k]->setObjectName(QStringLiteral("history%1").arg(k + 1));
    }
}

void HistoryColumn::showPermanenz(const HistoryLines& lines) {
    for (std::size_t k = 0; k < m_labels.size(); ++k) {
        const HistoryLabel line = historyLabel(lines[k]);
        showWhole(m_labels[k], QString::fromStdString(line.text));
        setTextColour(m_labels[k], colourOf(line.colour));
    }
}

// A number wider than its label, as a typed negative one can be, takes the
// column's whole width and a font just small enough to show all of it.
void HistoryColumn::showWhole(QLabel* label, const QString& text) {
    // Every call first restores the narrow rectangle and bold font, so a short text after a wide
    // one gets its design size back.
    const QRect design = label->geometry();
    label->setText(text);
    label->setFont(boldFont());
    label->setGeometry(kLabelLeft, design.top(), kLabelWidth, design.height());
    if (QFontMetrics(boldFont()).horizontalAdvance(text) <= kLabelWidth) {
        return;
    }
    // A panel 49 pixels wide gives 45.
    const int wide = width() - 2 * kWideLabelLeft;
    label->setGeometry(kWideLabelLeft, design.top(), wide, design.height());
    QFont smaller = boldFont();
    // The font never shrinks below one pixel, even if the text is still too wide.
    while (smaller.pixelSize() > 1 && QFontMetrics(smaller).horizontalAdvance(text) > wide) {
        smaller.setPixelSize(smaller.pixelSize() - 1);
    }
    label->setFont(smaller);
}

void HistoryColumn::showDesignTexts() {
    for (QLabel* label : m_labels) {
        showWhole(label, QStringLiteral("--"));
        // A default palette drops any colour a coup set.
        label->setPalette(QPalette());
    }
}

QColor HistoryColumn::colourOf(HistoryColour colour) {
    switch (colour) {
        case HistoryColour::Red:
            return {255, 0, 0};
        case HistoryColour::BrightGreen:
            return {0, 255, 0};
        case HistoryColour::Black:
            // Black leaves the switch and is returned black below.
            break;
    }
    return {0, 0, 0};
}

}  // namespace quintaro::ui
