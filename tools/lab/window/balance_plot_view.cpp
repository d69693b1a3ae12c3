/*
 * Draws the lab's balance plot scaled to the widget's rectangle and follows the mouse over it.
 * Each move maps the x position to a span of the trace and keeps that span's last coup. pointAt
 * turns the coup into text, which becomes the tooltip and the pointedAtChanged signal. paint then
 * marks the coup with a dashed vertical line and a circle at its balance.
 */
#include "tools/lab/window/balance_plot_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace quintaro::labwindow {
namespace {

constexpr int kMarkRadius = 4;
const QColor kMarkColour(0xe0, 0x80, 0x00);

}  // namespace

BalancePlotView::BalancePlotView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("balancePlot"));
    // Without tracking, move events arrive only while a button is held, so the pointer text would
    // not follow the mouse.
    setMouseTracking(true);
    setMinimumHeight(320);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BalancePlotView::setPlot(const lab::BalancePlot* plot, const lab::SpinStore* spins) {
    m_plot = plot;
    m_spins = spins;
    // Clears the pointed coup left over from the previous plot before repainting.
    pointAt(std::nullopt);
    update();
}

QSize BalancePlotView::sizeHint() const {
    return {760, 440};
}

void BalancePlotView::paintEvent(QPaintEvent* /*event*/) {
    if (m_plot == nullptr) {
        return;
    }
    QPainter painter(this);
    const QRectF page = rect();
    lab::drawBalancePlot(painter, *m_plot, page);
    if (!m_coup || !m_plot->trace) {
        return;
    }
    // The layout is built from the current rectangle each time, so the mark lands on the same
    // scale as the plot just drawn.
    const lab::BalancePlotLayout layout(*m_plot, page);
    const lab::BalanceSpan* span = m_plot->trace->spanAt(*m_coup);
    const QPointF at(layout.x(static_cast<double>(*m_coup)),
                     layout.y(static_cast<double>(span->last)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColour, 1, Qt::DashLine));
    painter.drawLine(QPointF(at.x(), layout.area().top()), QPointF(at.x(), layout.area().bottom()));
    painter.setPen(QPen(kMarkColour, 2));
    painter.drawEllipse(at, kMarkRadius, kMarkRadius);
}

void BalancePlotView::mouseMoveEvent(QMouseEvent* event) {
    if (m_plot == nullptr || !m_plot->trace) {
        return;
    }
    const lab::BalancePlotLayout layout(*m_plot, rect());
    // coupAt may yield nothing, for example when x lies outside the plotted coups; no span is then
    // pointed at.
    const auto coup = layout.coupAt(event->position().x());
    const lab::BalanceSpan* span = coup ? m_plot->trace->spanAt(*coup) : nullptr;
    // The span's last coup: its balance is known exactly, and it lies
    // within a pixel or two of the mouse.
    pointAt(span != nullptr ? std::optional(span->lastCoup) : std::nullopt);
}

void BalancePlotView::leaveEvent(QEvent* /*event*/) {
    pointAt(std::nullopt);
}

void BalancePlotView::pointAt(std::optional<std::int64_t> coup) {
    // Moves that stay within one span map to the same last coup and stop here, so there is no new
    // text, signal or repaint for each pixel.
    if (coup == m_coup) {
        return;
    }
    m_coup = coup;
    // Only reached with a coup from mouseMoveEvent, which has already checked m_plot and its
    // trace; a call with no coup never dereferences them.
    const lab::BalanceSpan* span = coup ? m_plot->trace->spanAt(*coup) : nullptr;
    m_pointedAt = span != nullptr ? describeCoup(*span) : QString();
    setToolTip(m_pointedAt);
    emit pointedAtChanged(m_pointedAt);
    update();
}

QString BalancePlotView::describeCoup(const lab::BalanceSpan& span) const {
    // The number that fell is only named when a spin store was given and it knows that coup;
    // otherwise the shorter wording without it is used.
    const auto number = m_spins != nullptr ? m_spins->numberOfCoup(span.lastCoup) : std::nullopt;
    QString text = number ? tr("Spin %L1: %2 fell, balance %L3 after it")
                                .arg(span.lastCoup)
                                .arg(*number)
                                .arg(span.last)
                          : tr("Spin %L1: balance %L2 after it").arg(span.lastCoup).arg(span.last);
    // A span of several coups, as when many spins share a pixel, adds its range and its lowest and
    // highest balance, for example "spins 100 to 140".
    if (span.firstCoup < span.lastCoup) {
        text += tr(" (spins %L1 to %L2: lowest %L3, highest %L4)")
                    .arg(span.firstCoup)
                    .arg(span.lastCoup)
                    .arg(span.low)
                    .arg(span.high);
    }
    return text;
}

}  // namespace quintaro::labwindow
