#pragma once

// The balance plot on the answer page: the lab's own painting (the same as
// quintaro-lab --plot draws into its file) sized to the widget. Under the
// mouse it names the spin, the balance after it and the number that fell,
// from the run's trace and its spins.

#include <QWidget>
#include <optional>

#include "tools/lab/balance_plot.h"
#include "tools/lab/spin_store.h"

namespace quintaro::labwindow {

class BalancePlotView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BalancePlotView)

public:
    explicit BalancePlotView(QWidget* parent = nullptr);
    ~BalancePlotView() override = default;

    // Both must outlive the view's showing them; nothing clears the plot.
    void setPlot(const lab::BalancePlot* plot, const lab::SpinStore* spins);
    // What the mouse points at, in words; empty when at no coup.
    [[nodiscard]] const QString& pointedAt() const { return m_pointedAt; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void pointedAtChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void pointAt(std::optional<std::int64_t> coup);
    [[nodiscard]] QString describeCoup(const lab::BalanceSpan& span) const;

    const lab::BalancePlot* m_plot = nullptr;
    const lab::SpinStore* m_spins = nullptr;
    // The last coup of the span under the mouse.
    std::optional<std::int64_t> m_coup;
    QString m_pointedAt;
};

}  // namespace quintaro::labwindow
