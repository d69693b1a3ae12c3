#pragma once

// A value of the books panel: right-aligned in its drawn field. A value too
// wide for the field grows to the left, still ending where the field ends,
// so that every digit and the minus sign show; then it covers what lies to
// its left with the panel's own face.

#include <QLabel>
#include <QRect>

namespace quintaro::ui {

class ValueField final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ValueField)

public:
    // "0" in the drawn rectangle `field` of `parent`.
    ValueField(QWidget* parent, const QRect& field, const QString& objectName);
    ~ValueField() override = default;

    void showValue(const QString& text);

private:
    QRect m_field;
};

}  // namespace quintaro::ui
