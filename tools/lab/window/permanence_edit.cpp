/*
 * Drops that carry local files leave the text box through filesDropped instead of being inserted,
 * while other data pastes as text. valueAt turns a reader's one-based line and column into a
 * selection running from that column to the next separator. markBadValues underlines such
 * selections as extra selections, which leave the text untouched, and goTo puts the caret on one.
 */
#include "tools/lab/window/permanence_edit.h"

#include <QMimeData>
#include <QTextBlock>
#include <QUrl>

namespace quintaro::labwindow {
namespace {

// The separators of a permanence, as the file reader takes them.
bool separates(QChar c) {
    // Ending a value at these characters makes a selection stop where the reader's value ends; '#'
    // ends one because it starts a comment.
    return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('#');
}

}  // namespace

QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    // A null source or one without URLs gives an empty list, which callers take as no file drop.
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        // Remote URLs are skipped, so a drop of only remote URLs gives an empty list and is
        // handled as plain data.
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

PermanenceEdit::PermanenceEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("permanenceEdit"));
    setPlaceholderText(
        tr("Type or paste the numbers that fell, one after another: "
           "17 8 22 0 35 …\nCommas, semicolons, spaces, tabs and new lines separate them; "
           "# starts a comment."));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

bool PermanenceEdit::canInsertFromMimeData(const QMimeData* source) const {
    // A drop with a local file is accepted even when it carries no text.
    return !droppedFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void PermanenceEdit::insertFromMimeData(const QMimeData* source) {
    const QStringList files = droppedFiles(source);
    if (files.isEmpty()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Nothing is inserted; the file names go only to the listeners of filesDropped.
    emit filesDropped(files);
}

QTextCursor PermanenceEdit::valueAt(const lab::SourcePosition& place) const {
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(place.line - 1));
    QTextCursor cursor(block);
    if (!block.isValid()) {
        return cursor;
    }
    const QString text = block.text();
    // A column past the line's end is clamped to it: on a 5-character line, column 9 gives start
    // 5.
    const auto start = std::min(static_cast<qsizetype>(place.column - 1), text.size());
    qsizetype end = start;
    // In '17 8x 22', column 4 gives start 3 and end 5, selecting '8x'.
    while (end < text.size() && !separates(text.at(end))) {
        ++end;
    }
    // The anchor sits at the value's start; the next call moves the position with the anchor kept,
    // which makes the selection.
    cursor.setPosition(block.position() + static_cast<int>(start));
    // An empty value, a spin gone missing between two commas, marks the comma after it.
    cursor.setPosition(block.position() + static_cast<int>(std::max(end, start + 1)),
                       QTextCursor::KeepAnchor);
    return cursor;
}

void PermanenceEdit::markBadValues(const std::vector<lab::SourcePosition>& places) {
    QList<QTextEdit::ExtraSelection> marks;
    for (const lab::SourcePosition& place : places) {
        QTextEdit::ExtraSelection mark;
        // Each place becomes its own extra selection.
        mark.cursor = valueAt(place);
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(Qt::red);
        marks << mark;
    }
    // This call replaces the whole former set of marks.
    setExtraSelections(marks);
}

void PermanenceEdit::goTo(const lab::SourcePosition& place) {
    // The caret lands at the value's end with the value selected; scrolling and focus let the
    // player type over it at once.
    setTextCursor(valueAt(place));
    ensureCursorVisible();
    setFocus();
}

}  // namespace quintaro::labwindow
