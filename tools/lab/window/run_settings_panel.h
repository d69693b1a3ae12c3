#pragma once

// What a run is told, chosen with the mouse: the betting systems under the
// main window's captions, the initial balance, how many fair tables and
// shuffles the result is weighed against and, under "More", their seed.
// The panel only collects the choice; the lab checks and uses it.

#include <QWidget>
#include <optional>

#include "tools/lab/lab_settings.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace quintaro::labwindow {

class RunSettingsPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunSettingsPanel)

public:
    explicit RunSettingsPanel(QWidget* parent = nullptr);
    ~RunSettingsPanel() override = default;

    // The settings as chosen; nothing, and the reason in `problem`, when the
    // choice cannot run (no system ticked, a seed that is no number).
    [[nodiscard]] std::optional<lab::LabSettings> settings(QString& problem) const;

private:
    QWidget* makeSystems();
    QWidget* makeNumbers();
    QWidget* makeMore();

    std::vector<QCheckBox*> m_systemBoxes;
    QSpinBox* m_balance = nullptr;
    QSpinBox* m_fairTables = nullptr;
    QSpinBox* m_shuffles = nullptr;
    QLineEdit* m_seed = nullptr;
};

}  // namespace quintaro::labwindow
