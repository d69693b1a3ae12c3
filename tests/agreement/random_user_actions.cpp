/*
 * Builds each action from the seeded generator: a roll of 0..99 picks the kind by range, further
 * draws fill that kind's fields, and typedText() and balanceText() draw the texts. Every call to
 * below() consumes the generator in turn, so a change to the order or number of draws changes
 * every later action for the same seed.
 */
#include "tests/agreement/random_user_actions.h"

#include <array>

namespace quintaro::checks {
namespace {

// Texts a person may type by mistake, among them words of the driver's
// script language, which the window must take as text like any other.
const std::array<QString, 14> kJunk = {
    QStringLiteral("abc"),   QStringLiteral("1.5"),        QStringLiteral("17 "),
    QStringLiteral(" "),     QStringLiteral("$"),          QStringLiteral("0x"),
    QStringLiteral("+-1"),   QStringLiteral("\u00e4"),     QStringLiteral("\u0661\u0667"),
    QStringLiteral("#5"),    QStringLiteral("reset"),      QStringLiteral("twins on"),
    QStringLiteral("enter"), QStringLiteral("2147483648"),
};

// Returned for 5 of every 100 typed texts, those rolled 80..84.
const std::array<QString, 6> kOutOfRange = {
    QStringLiteral("37"), QStringLiteral("38"),        QStringLiteral("99"),
    QStringLiteral("-3"), QStringLiteral("$FFFFFFFF"), QStringLiteral("-2147483648"),
};

}  // namespace

UserAction RandomUserActions::next() {
    // Out of every 100 actions.
    const std::uint32_t roll = below(100);
    UserAction action;
    // Shares per 100: Type 55, Enter 13, Tab 5, Space 3, ClickReset 3, KeyboardReset 3,
    // ClickCheckBox 7, Undo 4, Redo 3, Balance 4; a roll of 70 falls in 68..72 and gives Tab.
    if (roll < 55) {
        action.kind = UserAction::Kind::Type;
        action.text = typedText();
        // Types over the old text 3 times in 4 and presses Enter afterwards 4 times in 5.
        action.typeOver = below(4) != 0;
        action.thenEnter = below(5) != 0;
    } else if (roll < 68) {
        action.kind = UserAction::Kind::Enter;
    } else if (roll < 73) {
        action.kind = UserAction::Kind::Tab;
    } else if (roll < 76) {
        action.kind = UserAction::Kind::Space;
    } else if (roll < 79) {
        action.kind = UserAction::Kind::ClickReset;
    } else if (roll < 82) {
        action.kind = UserAction::Kind::KeyboardReset;
        action.withSpace = below(2) == 0;
    } else if (roll < 89) {
        action.kind = UserAction::Kind::ClickCheckBox;
        action.checkBox = static_cast<int>(below(3));
    } else if (roll < 93) {
        action.kind = UserAction::Kind::Undo;
        // Bursts of 1 to 4 presses; redo below takes 1 to 3.
        action.times = static_cast<int>(below(4)) + 1;
    } else if (roll < 96) {
        action.kind = UserAction::Kind::Redo;
        action.times = static_cast<int>(below(3)) + 1;
        action.shiftZ = below(2) == 0;
    } else {
        action.kind = UserAction::Kind::Balance;
        action.text = balanceText();
        // below(3) yields 0..2, cast onto the three values in their declared order: Ok,
        // OkThenRetry, CloseWithoutOk.
        action.balanceEnd = static_cast<UserAction::BalanceEnd>(below(3));
        action.retryText = QString::number(static_cast<int>(below(5000)));
    }
    return action;
}

// Mostly a number 0..36, as typed at the table; now and then another form,
// a number outside 0..36 or junk.
QString RandomUserActions::typedText() {
    const std::uint32_t roll = below(100);
    // Drawn before the branch even when junk is returned, so every call uses the same draws up to
    // this point.
    QString number = QString::number(below(37));
    if (roll < 70) {
        return number;
    }
    if (roll < 80) {
        // The two hex forms draw a fresh number; a draw of 31 gives "$1f" and "0X1f".
        const std::array<QString, 5> forms = {" " + number, "+" + number, "0" + number,
                                              "$" + QString::number(below(37), 16),
                                              "0X" + QString::number(below(37), 16)};
        return forms[below(forms.size())];
    }
    if (roll < 85) {
        return kOutOfRange[below(kOutOfRange.size())];
    }
    return kJunk[below(kJunk.size())];
}

QString RandomUserActions::balanceText() {
    if (below(4) == 0) {
        return kJunk[below(kJunk.size())];
    }
    // A draw of 0..4000 minus 1000 gives -1000..3000; a draw of 0 yields "-1000".
    return QString::number(static_cast<int>(below(4001)) - 1000);
}

}  // namespace quintaro::checks
