/*
 * Gathers a run's input from a list of files and a PermanenceEdit, and after a refused run lists
 * what reading found. showProblems turns each read source's bad values, the count of those not
 * kept, a non-number, a read error and warnings into lines, pulling a line and column out of the
 * reader's message text. Only problems of the typed numbers keep that place on their item and are
 * marked in the edit; choosing such an item selects the value through goToProblem. Both lists are
 * hidden while empty, and clearProblems empties the problems and removes the marks.
 */
#include "tools/lab/window/permanence_input.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "tools/lab/window/permanence_edit.h"

namespace quintaro::labwindow {
namespace {

// Item data role that holds a typed problem's place as a QPoint, the column in x and the line in
// y.
constexpr int kPlaceRole = Qt::UserRole;

// Where a message of the reader places its value: "line 3, column 7: ...".
std::optional<lab::SourcePosition> placeIn(const std::string& message) {
    // Static, so the pattern is compiled once; it matches anywhere in the message and takes the
    // first pair, and a message without one has no place.
    static const QRegularExpression place(QStringLiteral("line (\\d+), column (\\d+)"));
    const auto match = place.match(QString::fromStdString(message));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // toLongLong gives 0 for a number too large for a long long, so such a line or column becomes
    // 0.
    return lab::SourcePosition{match.captured(1).toLongLong(), match.captured(2).toLongLong()};
}

QString inWords(const std::string& text) {
    return QString::fromStdString(text);
}

// The problems of one permanence as the list shows them, each with its
// place when it has one.
std::vector<std::pair<QString, std::optional<lab::SourcePosition>>> problemsOf(
    const lab::SourceReading& source) {
    std::vector<std::pair<QString, std::optional<lab::SourcePosition>>> problems;
    const QString name = inWords(source.name);
    const auto located = [&name](const std::string& message) {
        return std::pair(name + QStringLiteral(": ") + inWords(message), placeIn(message));
    };
    for (const std::string& message : source.badValues.kept()) {
        problems.push_back(located(message));
    }
    // Messages beyond those kept are only counted and become one line without a place, as 'a.txt:
    // and 12 more bad values'.
    if (source.badValues.notKept() > 0) {
        problems.emplace_back(PermanenceInput::tr("%1: and %2 more bad values")
                                  .arg(name)
                                  .arg(source.badValues.notKept()),
                              std::nullopt);
    }
    if (source.notANumber) {
        problems.push_back(located(*source.notANumber));
    }
    // A read error shows only the source's name, with no message and no place.
    if (source.readError) {
        problems.emplace_back(PermanenceInput::tr("%1: read error").arg(name), std::nullopt);
    }
    for (const std::string& message : source.warnings.kept()) {
        // Warnings keep their place too, so a warning in the typed numbers is also marked and can
        // be jumped to.
        problems.emplace_back(PermanenceInput::tr("%1: warning: %2").arg(name, inWords(message)),
                              placeIn(message));
    }
    return problems;
}

}  // namespace

PermanenceInput::PermanenceInput(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeFileRow());
    // Filled by addFiles and shown only while it holds a file.
    m_files = new QListWidget;
    m_files->setObjectName(QStringLiteral("fileList"));
    m_files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A long path shows its end, where the file's name is.
    m_files->setTextElideMode(Qt::ElideLeft);
    m_files->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Capped at the height of five text lines; more files scroll.
    m_files->setMaximumHeight(m_files->fontMetrics().height() * 5);
    m_files->hide();
    layout->addWidget(m_files);
    auto* typedLabel = new QLabel(tr("&Numbers:"));
    m_edit = new PermanenceEdit;
    typedLabel->setBuddy(m_edit);
    layout->addWidget(typedLabel);
    layout->addWidget(m_edit, 1);
    m_problems = new QListWidget;
    m_problems->setObjectName(QStringLiteral("problemList"));
    m_problems->setWordWrap(true);
    m_problems->hide();
    layout->addWidget(m_problems);
    // Focused, the input takes the player's typing in its text box.
    setFocusProxy(m_edit);
    connect(m_edit, &PermanenceEdit::filesDropped, this, &PermanenceInput::addFiles);
    // Both activation and a single click jump to the problem.
    connect(m_problems, &QListWidget::itemActivated, this, &PermanenceInput::goToProblem);
    connect(m_problems, &QListWidget::itemClicked, this, &PermanenceInput::goToProblem);
}

QWidget* PermanenceInput::makeFileRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* open = new QPushButton(tr("&Open files…"));
    open->setObjectName(QStringLiteral("openButton"));
    auto* remove = new QPushButton(tr("&Remove file"));
    remove->setObjectName(QStringLiteral("removeButton"));
    auto* paste = new QPushButton(tr("&Paste"));
    paste->setObjectName(QStringLiteral("pasteButton"));
    paste->setToolTip(tr("Pastes numbers copied from a casino's page or a spreadsheet."));
    layout->addWidget(open);
    layout->addWidget(remove);
    layout->addStretch();
    layout->addWidget(paste);
    connect(open, &QPushButton::clicked, this, &PermanenceInput::chooseFiles);
    // qDeleteAll frees the selected items, which takes them out of the list; several may be
    // selected at once.
    connect(remove, &QPushButton::clicked, this, [this] { qDeleteAll(m_files->selectedItems()); });
    connect(paste, &QPushButton::clicked, this, [this] {
        // paste() goes through insertFromMimeData, so copied files are added to the list rather
        // than pasted as text.
        m_edit->paste();
        m_edit->setFocus();
    });
    return row;
}

QStringList PermanenceInput::files() const {
    QStringList files;
    for (int i = 0; i < m_files->count(); ++i) {
        // The paths as given, in the order they were added.
        files << m_files->item(i)->text();
    }
    return files;
}

QString PermanenceInput::typed() const {
    return m_edit->toPlainText();
}

QString PermanenceInput::typedName() {
    // Translated, so it follows the language; showProblems recognises the typed numbers' source by
    // comparing its name with this string.
    return tr("typed numbers");
}

bool PermanenceInput::isEmpty() const {
    // Whitespace alone counts as empty, but a text holding only a comment does not.
    return m_files->count() == 0 && typed().trimmed().isEmpty();
}

void PermanenceInput::addFiles(const QStringList& files) {
    for (const QString& file : files) {
        // A path already listed with exactly the same text is not added twice; two spellings of
        // one file both stay.
        if (m_files->findItems(file, Qt::MatchExactly).isEmpty()) {
            m_files->addItem(file);
        }
    }
    m_files->setVisible(m_files->count() > 0);
}

void PermanenceInput::chooseFiles() {
    // A cancelled dialog returns no names and changes nothing.
    addFiles(QFileDialog::getOpenFileNames(this, tr("Open permanences"), QString(),
                                           tr("Permanences (*.txt *.csv);;All files (*)")));
}

void PermanenceInput::showProblems(const RunResult& result) {
    // Starts with an empty list and no marks, so problems of an earlier run never linger.
    clearProblems();
    for (const QString& unreadable : result.unreadable) {
        // Unreadable inputs come first, as ready-made texts without a place.
        m_problems->addItem(unreadable);
    }
    std::vector<lab::SourcePosition> typedPlaces;
    const std::string typedSource = typedName().toStdString();
    for (const lab::SourceReading& source : result.read.sources) {
        for (const auto& [text, place] : problemsOf(source)) {
            m_problems->addItem(text);
            // A place in a file names a line of that file, not of the text box, so only places in
            // the typed numbers are kept.
            if (place && source.name == typedSource) {
                QListWidgetItem* item = m_problems->item(m_problems->count() - 1);
                // goToProblem reads this back, taking y as the line and x as the column.
                item->setData(kPlaceRole, QPoint(static_cast<int>(place->column),
                                                 static_cast<int>(place->line)));
                typedPlaces.push_back(*place);
            }
        }
    }
    // One call for all marks, since markBadValues replaces the former set.
    m_edit->markBadValues(typedPlaces);
    m_problems->setVisible(m_problems->count() > 0);
}

void PermanenceInput::clearProblems() {
    m_problems->clear();
    m_problems->hide();
    m_edit->markBadValues({});
}

void PermanenceInput::goToProblem(const QListWidgetItem* item) {
    const QVariant place = item->data(kPlaceRole);
    // Items without a place, such as problems in files or summary lines, do nothing when chosen.
    if (place.isValid()) {
        const QPoint at = place.toPoint();
        m_edit->goTo({at.y(), at.x()});
    }
}

}  // namespace quintaro::labwindow
