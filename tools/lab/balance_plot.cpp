#include "tools/lab/balance_plot.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace quintaro::lab {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 560;
// Left for the balance labels, top for the title and caption, right for a
// little air; the bottom holds the coup axis and the legend's rows.
constexpr double kLeft = 84;
constexpr double kTop = 64;
constexpr double kRight = 24;
constexpr double kBelowAxis = 44;
constexpr double kLegendRow = 18;
constexpr double kBottom = 10;
constexpr int kTargetTicks = 6;

const std::array<QColor, 6> kTraceColours = {QColor(0x1f, 0x4e, 0x9c), QColor(0xc0, 0x39, 0x2b),
                                             QColor(0x27, 0x8e, 0x4a), QColor(0x8e, 0x44, 0xad),
                                             QColor(0xd3, 0x8b, 0x00), QColor(0x2c, 0x3e, 0x50)};
const QColor kBandColour(0xd6, 0xe6, 0xf5);
const QColor kGridColour(0xe4, 0xe4, 0xe4);
const QColor kBrokeColour(0xb0, 0x00, 0x20);

bool endsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

// The axes' ranges and the mapping of coups and balances to the page. The
// range always holds 0, where the player is broke.
class PlotFrame {
public:
    PlotFrame(const BalancePlot& plot, int legendRows) {
        m_area = QRectF(
            QPointF(kLeft, kTop),
            QPointF(kWidth - kRight, kHeight - kBottom - kBelowAxis - legendRows * kLegendRow));
        double low = std::min(0.0, static_cast<double>(plot.initialBalance));
        double high = std::max(0.0, static_cast<double>(plot.initialBalance));
        for (const BalanceTrace& trace : plot.traces) {
            m_lastCoup = std::max(m_lastCoup, trace.coups());
            for (const BalanceSpan& span : trace.spans()) {
                low = std::min({low, static_cast<double>(span.low), span.expected});
                high = std::max({high, static_cast<double>(span.high), span.expected});
            }
        }
        if (plot.band) {
            m_lastCoup = std::max(m_lastCoup, plot.band->coups.back());
            low = std::min(low, *std::min_element(plot.band->low.begin(), plot.band->low.end()));
            high =
                std::max(high, *std::max_element(plot.band->high.begin(), plot.band->high.end()));
        }
        const double pad = std::max(1.0, (high - low) * 0.05);
        m_low = low - pad;
        m_high = high + pad;
        m_lastCoup = std::max<std::int64_t>(m_lastCoup, 1);
    }

    [[nodiscard]] double x(double coup) const {
        return m_area.left() + coup / static_cast<double>(m_lastCoup) * m_area.width();
    }
    [[nodiscard]] double y(double balance) const {
        return m_area.bottom() - (balance - m_low) / (m_high - m_low) * m_area.height();
    }
    [[nodiscard]] const QRectF& area() const { return m_area; }
    [[nodiscard]] std::int64_t lastCoup() const { return m_lastCoup; }
    [[nodiscard]] double low() const { return m_low; }
    [[nodiscard]] double high() const { return m_high; }

private:
    QRectF m_area;
    std::int64_t m_lastCoup = 0;
    double m_low = 0;
    double m_high = 0;
};

// A step of 1, 2 or 5 times a power of ten that cuts `range` into about kTargetTicks.
double tickStep(double range) {
    const double raw = range / kTargetTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) {
            return factor * power;
        }
    }
    return 10.0 * power;
}

// The multiples of a tick step between `from` and `to`.
std::vector<double> ticks(double from, double to) {
    const double step = tickStep(to - from);
    std::vector<double> values;
    const auto last = static_cast<std::int64_t>(std::floor(to / step));
    for (auto k = static_cast<std::int64_t>(std::ceil(from / step)); k <= last; ++k) {
        values.push_back(static_cast<double>(k) * step);
    }
    return values;
}

void drawCoupAxis(QPainter& painter, const PlotFrame& frame) {
    const QRectF& area = frame.area();
    for (const double coup : ticks(0, static_cast<double>(frame.lastCoup()))) {
        const double px = frame.x(coup);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(px - 60, area.bottom() + 4, 120, 18), Qt::AlignHCenter,
                         QString::number(static_cast<qlonglong>(coup)));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + 24, area.width(), 20), Qt::AlignHCenter,
                     QStringLiteral("coup"));
}

void drawBalanceAxis(QPainter& painter, const PlotFrame& frame) {
    const QRectF& area = frame.area();
    for (const double balance : ticks(frame.low(), frame.high())) {
        const double py = frame.y(balance);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, py - 9, area.left() - 8, 18), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(balance, 'g', 12));
    }
    painter.save();
    painter.translate(16, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -10, area.height(), 20), Qt::AlignHCenter,
                     QStringLiteral("balance (units)"));
    painter.restore();
}

void drawBand(QPainter& painter, const PlotFrame& frame, const BalancePlot& plot) {
    const BalanceBand& band = *plot.band;
    QPolygonF outline;
    outline << QPointF(frame.x(0), frame.y(static_cast<double>(plot.initialBalance)));
    for (std::size_t c = 0; c < band.coups.size(); ++c) {
        outline << QPointF(frame.x(static_cast<double>(band.coups[c])), frame.y(band.high[c]));
    }
    for (std::size_t c = band.coups.size(); c-- > 0;) {
        outline << QPointF(frame.x(static_cast<double>(band.coups[c])), frame.y(band.low[c]));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBandColour);
    painter.drawPolygon(outline);
    painter.setBrush(Qt::NoBrush);
}

// The line through the last balance of each span, and for spans that
// cover several coups a stroke from their lowest to their highest balance;
// then, dashed, the balance the house edge alone would have left.
void drawTrace(QPainter& painter, const PlotFrame& frame, const BalanceTrace& trace,
               const QColor& colour) {
    const QPointF start(frame.x(0), frame.y(static_cast<double>(trace.initialBalance())));
    QPainterPath line(start);
    QPainterPath strokes;
    QPainterPath expected(start);
    for (const BalanceSpan& span : trace.spans()) {
        const double px = frame.x(static_cast<double>(span.lastCoup));
        line.lineTo(px, frame.y(static_cast<double>(span.last)));
        expected.lineTo(px, frame.y(span.expected));
        if (span.low != span.high) {
            strokes.moveTo(px, frame.y(static_cast<double>(span.low)));
            strokes.lineTo(px, frame.y(static_cast<double>(span.high)));
        }
    }
    painter.setPen(QPen(colour, 1.2));
    painter.drawPath(line);
    painter.drawPath(strokes);
    painter.setPen(QPen(colour, 1.2, Qt::DashLine));
    painter.drawPath(expected);
}

QFont legendFont() {
    return {QStringLiteral("DejaVu Sans"), 9};
}

// One entry of the legend: a sample of its line or area, then its label.
struct LegendEntry {
    QString text;
    std::function<void(QPainter&, const QRectF&)> drawSample;
};

std::vector<LegendEntry> legendEntries(const BalancePlot& plot) {
    std::vector<LegendEntry> entries;
    const auto line = [](QColor colour, Qt::PenStyle style) {
        return [colour, style](QPainter& painter, const QRectF& r) {
            painter.setPen(QPen(colour, 2, style));
            painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        };
    };
    for (std::size_t i = 0; i < plot.traces.size(); ++i) {
        entries.push_back({QString::fromStdString(plot.traceLabels[i]),
                           line(kTraceColours[i % kTraceColours.size()], Qt::SolidLine)});
    }
    if (!plot.traces.empty()) {
        entries.push_back(
            {QStringLiteral("dashed: the balance the house edge of 1/37 alone leaves"),
             line(Qt::darkGray, Qt::DashLine)});
    }
    if (plot.band) {
        entries.push_back(
            {QStringLiteral("fair tables, 5th to 95th percentile (%1 tables)").arg(plot.fairTables),
             [](QPainter& painter, const QRectF& r) { painter.fillRect(r, kBandColour); }});
    }
    entries.push_back({QStringLiteral("initial balance"), line(Qt::gray, Qt::DotLine)});
    entries.push_back({QStringLiteral("0: broke"), line(kBrokeColour, Qt::SolidLine)});
    return entries;
}

// The rows the legend takes: its entries flow from left to right and wrap
// before the right edge, so that nothing is cut off.
std::vector<std::vector<const LegendEntry*>> legendRows(const std::vector<LegendEntry>& entries) {
    const QFontMetricsF metrics(legendFont());
    const double width = kWidth - kLeft - kRight;
    std::vector<std::vector<const LegendEntry*>> rows(1);
    double used = 0;
    for (const LegendEntry& entry : entries) {
        const double needed = 28 + metrics.horizontalAdvance(entry.text) + 18;
        if (used > 0 && used + needed > width) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(&entry);
        used += needed;
    }
    return rows;
}

void drawLegend(QPainter& painter, const PlotFrame& frame,
                const std::vector<std::vector<const LegendEntry*>>& rows) {
    painter.setFont(legendFont());
    const QFontMetricsF metrics(painter.font());
    double y = frame.area().bottom() + kBelowAxis + kLegendRow / 2;
    for (const auto& row : rows) {
        double x = frame.area().left();
        for (const LegendEntry* entry : row) {
            entry->drawSample(painter, QRectF(x, y - 5, 22, 10));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x + 28, y + 4), entry->text);
            x += 28 + metrics.horizontalAdvance(entry->text) + 18;
        }
        y += kLegendRow;
    }
}

// A horizontal line across the plot at `balance`.
void drawLevel(QPainter& painter, const PlotFrame& frame, double balance, const QPen& pen) {
    const double py = frame.y(balance);
    painter.setPen(pen);
    painter.drawLine(QPointF(frame.area().left(), py), QPointF(frame.area().right(), py));
}

// `value` with `decimals` decimals, rounded as the text report rounds it.
QString fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return QString::fromLatin1(text.data());
}

// The result, beside chance, and how many sessions the lines show.
QString caption(const BalancePlot& plot) {
    QString text = QStringLiteral("net result %1 units").arg(plot.netResult);
    if (plot.returnPerUnit) {
        text += QStringLiteral(", %1 per unit staked").arg(fixed(*plot.returnPerUnit, 4));
    }
    if (plot.percentile) {
        text += QStringLiteral("; percentile %1 among %2 fair tables")
                    .arg(fixed(*plot.percentile, 1))
                    .arg(plot.fairTables);
    }
    const auto drawn = static_cast<std::int64_t>(plot.traces.size());
    if (drawn < plot.sessions) {
        text += QStringLiteral("; %1 of %2 sessions drawn").arg(drawn).arg(plot.sessions);
    }
    return text;
}

void drawPlot(QPainter& painter, const BalancePlot& plot) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    const std::vector<LegendEntry> entries = legendEntries(plot);
    const auto rows = legendRows(entries);
    const PlotFrame frame(plot, static_cast<int>(rows.size()));
    if (plot.band) {
        drawBand(painter, frame, plot);
    }
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    drawCoupAxis(painter, frame);
    drawBalanceAxis(painter, frame);
    drawLevel(painter, frame, static_cast<double>(plot.initialBalance),
              QPen(Qt::gray, 1, Qt::DotLine));
    drawLevel(painter, frame, 0, QPen(kBrokeColour, 1.2));
    for (std::size_t i = 0; i < plot.traces.size(); ++i) {
        drawTrace(painter, frame, plot.traces[i], kTraceColours[i % kTraceColours.size()]);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.area());
    drawLegend(painter, frame, rows);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
    painter.drawText(QRectF(frame.area().left(), 10, frame.area().width(), 22), Qt::AlignLeft,
                     QString::fromStdString(plot.title));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    painter.drawText(QRectF(frame.area().left(), 34, frame.area().width(), 20), Qt::AlignLeft,
                     caption(plot));
}

QtMessageHandler previousMessageHandler = nullptr;

// The offscreen platform's start-up remarks (no runtime directory and the
// like) mean nothing to someone who asked for a plot; errors still pass.
void dropStartUpRemarks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && previousMessageHandler != nullptr) {
        previousMessageHandler(type, context, text);
    }
}

// Text needs a QGuiApplication; a command-line tool makes one that needs no display.
std::unique_ptr<QGuiApplication> guiForPainting() {
    if (QGuiApplication::instance() != nullptr) {
        return nullptr;
    }
    static int argc = 3;
    static std::array<char, 16> name{"quintaro-lab"};
    static std::array<char, 10> option{"-platform"};
    static std::array<char, 10> platform{"offscreen"};
    static std::array<char*, 4> argv{name.data(), option.data(), platform.data(), nullptr};
    previousMessageHandler = qInstallMessageHandler(dropStartUpRemarks);
    auto gui = std::make_unique<QGuiApplication>(argc, argv.data());
    qInstallMessageHandler(previousMessageHandler);
    return gui;
}

}  // namespace

bool isPlotFileName(const std::string& path) {
    return endsWith(path, ".png") || endsWith(path, ".svg");
}

std::optional<std::string> saveBalancePlot(const BalancePlot& plot, const std::string& writePath,
                                           const std::string& path) {
    const auto gui = guiForPainting();
    const QString fileName = QString::fromStdString(writePath);
    if (endsWith(path, ".svg")) {
        QSvgGenerator svg;
        svg.setFileName(fileName);
        svg.setSize(QSize(kWidth, kHeight));
        svg.setViewBox(QRect(0, 0, kWidth, kHeight));
        svg.setTitle(QString::fromStdString(plot.title));
        QPainter painter;
        if (!painter.begin(&svg)) {
            return "cannot write " + path;
        }
        drawPlot(painter, plot);
        if (!painter.end()) {
            return "cannot write " + path;
        }
        return std::nullopt;
    }
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        drawPlot(painter, plot);
    }
    if (!image.save(fileName, "PNG")) {
        return "cannot write " + path;
    }
    return std::nullopt;
}

}  // namespace quintaro::lab
