#pragma once

// Where the numbers come in: permanence files opened with a file dialog or
// dropped onto the window, and numbers typed or pasted into a text box. Each
// file and the typed numbers are one session of the run, as several files
// are on the command line.
//
// After a run that refused its input the problems are listed with their
// line and column, and those of the typed numbers are marked in the text;
// choosing one selects its value, so the player mends it where it stands.

#include <QStringList>
#include <QWidget>

#include "tools/lab/window/backtest_run.h"

class QListWidget;
class QListWidgetItem;

namespace quintaro::labwindow {

class PermanenceEdit;

class PermanenceInput final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PermanenceInput)

public:
    explicit PermanenceInput(QWidget* parent = nullptr);
    ~PermanenceInput() override = default;

    [[nodiscard]] QStringList files() const;
    [[nodiscard]] QString typed() const;
    // The name the typed numbers go by in the report and the problems.
    [[nodiscard]] static QString typedName();
    [[nodiscard]] bool isEmpty() const;

    void addFiles(const QStringList& files);
    // Opens the file dialog.
    void chooseFiles();
    // Lists what reading found: bad values, values that are no number,
    // files that could not be read, and warnings.
    void showProblems(const RunResult& result);
    void clearProblems();

private:
    QWidget* makeFileRow();
    void goToProblem(const QListWidgetItem* item);

    QListWidget* m_files = nullptr;
    PermanenceEdit* m_edit = nullptr;
    QListWidget* m_problems = nullptr;
};

}  // namespace quintaro::labwindow
