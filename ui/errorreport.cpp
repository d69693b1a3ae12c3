#include "ui/errorreport.h"

#include <QMessageBox>
#include <string>

#include "engine/error_report.h"
#include "engine/integer_conversion.h"

namespace quintaro::ui {
namespace {

// A longer text shows only its start and its end, so that the box appears at
// once and fits on the screen however much was pasted.
constexpr qsizetype kShownEnd = 32;

QString shortened(const QString& text) {
    if (text.size() <= 2 * kShownEnd + 1) {
        return text;
    }
    // Never cut a character in two.
    const qsizetype head = text.at(kShownEnd - 1).isHighSurrogate() ? kShownEnd - 1 : kShownEnd;
    const qsizetype tail =
        text.at(text.size() - kShownEnd).isLowSurrogate() ? kShownEnd - 1 : kShownEnd;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

// Closes the box at the first key that types a character, and keeps the key.
class TypeAhead final : public QObject {
public:
    explicit TypeAhead(QMessageBox& box) : m_box(box) {
        box.installEventFilter(this);
        for (QWidget* child : box.findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
    }

    [[nodiscard]] const std::optional<TypedKey>& typed() const { return m_typed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && !m_typed &&
            typesACharacter(*static_cast<QKeyEvent*>(event))) {
            m_typed = typedKeyOf(*static_cast<QKeyEvent*>(event));
            m_box.done(QMessageBox::Ok);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox& m_box;
    std::optional<TypedKey> m_typed;
};

}  // namespace

std::optional<TypedKey> reportConversionError(QWidget* parent, std::string_view text) {
    const QString typed =
        shortened(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const std::string message = errorReportText(conversionErrorMessage(typed.toStdString()));
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, QString::fromStdString(message),
                    QMessageBox::Ok, parent);
    // Whatever was typed shows as typed, markup included.
    box.setTextFormat(Qt::PlainText);
    const TypeAhead typeAhead(box);
    box.exec();
    // Back to the window the box came from, with or without a window manager
    // that would do so by itself.
    if (parent != nullptr) {
        parent->window()->activateWindow();
    }
    return typeAhead.typed();
}

}  // namespace quintaro::ui
