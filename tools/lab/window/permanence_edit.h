#pragma once

// The text box for numbers typed or pasted by the player. Files dropped onto
// it are not pasted as their names but handed on (filesDropped), as a drop
// anywhere else on the window is. The places of bad values can be marked,
// so that the player finds them in his own text, which stays as he typed it.

#include <QPlainTextEdit>
#include <QStringList>
#include <vector>

#include "tools/lab/source_position.h"

namespace quintaro::labwindow {

class PermanenceEdit final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PermanenceEdit)

public:
    explicit PermanenceEdit(QWidget* parent = nullptr);
    ~PermanenceEdit() override = default;

    // Underlines the values at these places; none clears the marks.
    void markBadValues(const std::vector<lab::SourcePosition>& places);
    // Selects the value at `place` and shows it.
    void goTo(const lab::SourcePosition& place);

signals:
    void filesDropped(const QStringList& files);

protected:
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    [[nodiscard]] QTextCursor valueAt(const lab::SourcePosition& place) const;
};

// The local files among dropped data; none when it holds no file.
[[nodiscard]] QStringList droppedFiles(const QMimeData* data);

}  // namespace quintaro::labwindow
