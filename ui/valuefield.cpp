#include "ui/valuefield.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/fonts.h"

namespace quintaro::ui {
namespace {

// The room a frameless label leaves beside its text.
constexpr int kTextMargin = 2;

}  // namespace

ValueField::ValueField(QWidget* parent, const QRect& field, const QString& objectName)
    : QLabel(QStringLiteral("0"), parent), m_field(field) {
    setObjectName(objectName);
    setGeometry(field);
    setFont(defaultFont());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ValueField::showValue(const QString& text) {
    setText(text);
    const int needed = fontMetrics().horizontalAdvance(text) + kTextMargin;
    const int widest = m_field.right() + 1;
    const int width = std::clamp(needed, m_field.width(), widest);
    setGeometry(m_field.right() + 1 - width, m_field.top(), width, m_field.height());
    // A grown value covers the caption under it with the panel's own face; a
    // value in its drawn field stays clear, as the field overlaps the end of
    // its caption.
    setAutoFillBackground(width > m_field.width());
}

}  // namespace quintaro::ui
