/*
 * Lays out three blocks in a column: the system check boxes, the play numbers and a folding "More"
 * area holding the seed. The widgets hold the player's choice until settings() reads them all at
 * once into a LabSettings. Only two things are refused there: no system ticked, and a seed that
 * does not parse. m_systemBoxes is filled in the order of kBettingSystems, and settings() depends
 * on that index match.
 */
#include "tools/lab/window/run_settings_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

#include "tools/lab/parallel_for.h"

namespace quintaro::labwindow {
namespace {

// A count of draws: none (0) or from the least the lab takes to the most;
// a count in between is raised to the least once the player leaves the box.
QSpinBox* drawsBox(const QString& name) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    // 0 shows as "none" through the special value text. Any other value is meant to lie from
    // kLeastDraws up to kMostDraws.
    box->setRange(0, static_cast<int>(lab::kMostDraws));
    box->setValue(static_cast<int>(lab::kDefaultDraws));
    // The arrows step by the least count, so one step up from 0 lands exactly on it.
    box->setSingleStep(static_cast<int>(lab::kLeastDraws));
    box->setSpecialValueText(RunSettingsPanel::tr("none"));
    // Typing kLeastDraws − 1 and leaving the box turns it into kLeastDraws. Values of 0, or at or
    // above the least, are left alone.
    QObject::connect(box, &QSpinBox::editingFinished, box, [box] {
        if (box->value() > 0 && box->value() < lab::kLeastDraws) {
            box->setValue(static_cast<int>(lab::kLeastDraws));
        }
    });
    return box;
}

}  // namespace

RunSettingsPanel::RunSettingsPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeSystems());
    layout->addWidget(makeNumbers());
    layout->addWidget(makeMore());
}

QWidget* RunSettingsPanel::makeSystems() {
    auto* group = new QGroupBox(tr("Systems"));
    auto* layout = new QVBoxLayout;
    group->setLayout(layout);
    // A default-constructed choice gives the ticks the main window starts with, and the boxes copy
    // them.
    const lab::SystemChoice asTheWindowStarts;
    // The main window's captions, not translated: the player knows the
    // systems by these names.
    for (const BettingSystemName& name : kBettingSystems) {
        // The length is passed explicitly, so the caption needs no terminating null.
        auto* box = new QCheckBox(
            QString::fromUtf8(name.caption.data(), static_cast<qsizetype>(name.caption.size())));
        // The object name is the system's word plus "Box", as in the "twinsBox" the tests click.
        box->setObjectName(
            QString::fromUtf8(name.word.data(), static_cast<qsizetype>(name.word.size())) +
            QStringLiteral("Box"));
        box->setChecked(asTheWindowStarts.ticks(name.system));
        layout->addWidget(box);
        m_systemBoxes.push_back(box);
    }
    return group;
}

QWidget* RunSettingsPanel::makeNumbers() {
    auto* group = new QGroupBox(tr("Play"));
    auto* form = new QFormLayout(group);
    m_balance = new QSpinBox;
    m_balance->setObjectName(QStringLiteral("balanceBox"));
    // The whole int range is allowed, so a zero or negative start balance can be typed.
    m_balance->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_balance->setValue(kStartAnfangssaldo);
    form->addRow(tr("&Initial balance:"), m_balance);
    m_fairTables = drawsBox(QStringLiteral("fairTablesBox"));
    form->addRow(tr("F&air tables:"), m_fairTables);
    m_shuffles = drawsBox(QStringLiteral("shufflesBox"));
    form->addRow(tr("S&huffles:"), m_shuffles);
    return group;
}

QWidget* RunSettingsPanel::makeMore() {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new QToolButton;
    toggle->setObjectName(QStringLiteral("moreButton"));
    toggle->setText(tr("&More"));
    toggle->setCheckable(true);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setAutoRaise(true);
    auto* more = new QWidget;
    auto* form = new QFormLayout(more);
    // Starts at 1. The validator admits one to twenty digits, which still lets through an empty
    // box and values above the unsigned 64-bit maximum; settings() refuses both.
    m_seed = new QLineEdit(QStringLiteral("1"));
    m_seed->setObjectName(QStringLiteral("seedEdit"));
    m_seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), m_seed));
    m_seed->setToolTip(
        tr("The seed of the fair tables and shuffles: the same seed gives the "
           "same figures."));
    form->addRow(tr("S&eed:"), m_seed);
    // Hidden until the toggle is checked; the lambda turns the arrow down and shows the area
    // together.
    more->hide();
    connect(toggle, &QToolButton::toggled, more, [toggle, more](bool open) {
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        more->setVisible(open);
    });
    layout->addWidget(toggle);
    layout->addWidget(more);
    return holder;
}

std::optional<lab::LabSettings> RunSettingsPanel::settings(QString& problem) const {
    lab::LabSettings settings;
    settings.systems = lab::SystemChoice::none();
    // Box i belongs to kBettingSystems[i] because makeSystems pushed the boxes in that order.
    for (std::size_t i = 0; i < m_systemBoxes.size(); ++i) {
        settings.systems.tick(kBettingSystems[i].system, m_systemBoxes[i]->isChecked());
    }
    // A choice equal to none means no box was ticked.
    if (settings.systems == lab::SystemChoice::none()) {
        problem = tr("Tick at least one system.");
        return std::nullopt;
    }
    bool isNumber = false;
    // toULongLong fails on an empty text or on one beyond the 64-bit range, such as twenty nines,
    // and either leads to the seed message.
    settings.seed = m_seed->text().toULongLong(&isNumber);
    if (!isNumber) {
        problem = tr("The seed must be a whole number from 0 to 18446744073709551615.");
        return std::nullopt;
    }
    settings.initialBalance = m_balance->value();
    settings.fairTables = m_fairTables->value();
    settings.shuffles = m_shuffles->value();
    // The thread count is not a panel choice; it is read from the machine on every call.
    settings.threads = lab::availableThreads();
    return settings;
}

}  // namespace quintaro::labwindow
