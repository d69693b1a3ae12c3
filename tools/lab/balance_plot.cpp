/*
 * Lays out and paints the balance plot with Qt, and writes it as a PNG or SVG file.
 * BalancePlotLayout first measures the legend rows and the caption to size the drawing area. It
 * then fixes the balance range and the last coup that x, y and coupAt map through. drawBalancePlot
 * rebuilds the same legend rows for the same width and paints back to front, so the layout and the
 * painting must measure text with the same font and the same width formula. saveBalancePlot
 * creates an offscreen QGuiApplication when none exists, because measuring text needs one, and
 * paints into an SVG generator or an image.
 */
#include "tools/lab/balance_plot.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "tools/lab/report_format.h"

namespace quintaro::lab {
namespace {

// saveBalancePlot paints into a page of this size; drawBalancePlot itself works on whatever page
// it is given.
constexpr int kFileWidth = 960;
constexpr int kFileHeight = 560;
// Left for the balance labels and right for a little air; above the area
// the title and the caption, below it the coup axis and the legend's rows.
constexpr double kLeft = 84;
constexpr double kRight = 28;
constexpr double kMargin = 10;
constexpr double kTitleHeight = 22;
constexpr double kBelowAxis = 44;
constexpr double kLegendRow = 18;
constexpr double kLegendSample = 22;
constexpr double kLegendGap = 18;
// tickStep divides the range by this and rounds the step up to 1, 2 or 5 times a power of ten, so
// an axis gets at most seven ticks.
constexpr int kTargetTicks = 6;
// The share of the balance range added above and below the data, with at least one unit (see the
// layout), so the extremes do not touch the frame.
constexpr double kRangePad = 0.05;

const QColor kBalanceColour(0x1f, 0x4e, 0x9c);
const QColor kHouseEdgeColour(0x70, 0x70, 0x70);
const QColor kInitialColour(0x70, 0x70, 0x70);
const QColor kBandColour(0xd6, 0xe6, 0xf5);
const QColor kGridColour(0xe4, 0xe4, 0xe4);
const QColor kBrokeColour(0xb0, 0x00, 0x20);
const QColor kCreditColour(0xf0, 0xb4, 0xbc);
// Mostly opaque white behind the level names, so the lines underneath stay faintly visible.
const QColor kLabelBackground(0xff, 0xff, 0xff, 0xd0);

QPen balancePen() {
    return {kBalanceColour, 1.4};
}
QPen houseEdgePen() {
    return {kHouseEdgeColour, 1.2, Qt::DashLine};
}
QPen initialPen() {
    return {kInitialColour, 1.2, Qt::DotLine};
}
QPen brokePen() {
    return {kBrokeColour, 1.2};
}

// Play on credit is hatched, so that it shows over the band as over the
// white alike.
QBrush creditBrush() {
    return {kCreditColour, Qt::BDiagPattern};
}

QFont textFont() {
    return {QStringLiteral("DejaVu Sans"), 9};
}
QFont titleFont() {
    return {QStringLiteral("DejaVu Sans"), 11, QFont::Bold};
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The result beside chance, and what the line shows.
QString caption(const BalancePlot& plot) {
    // Each later clause is appended only when its figure exists, and the sessions clause only for
    // more than one session.
    QString text = QStringLiteral("net result %1 units").arg(plot.netResult);
    if (plot.returnPerUnit) {
        text += QStringLiteral(", %1 per unit staked").arg(fromStd(fixed(*plot.returnPerUnit, 4)));
    }
    if (plot.percentile) {
        text += QStringLiteral("; percentile %1 among %2 fair tables")
                    .arg(fromStd(*plot.percentile))
                    .arg(plot.fairTables);
    }
    if (plot.sessions > 1) {
        text += QStringLiteral("; %1 sessions one after another").arg(plot.sessions);
    }
    return text;
}

QString failedChecksLine(const BalancePlot& plot) {
    // One lead-in, then every check separated by commas: checks a and b give "The data fail: a,
    // b.".
    QString text = QStringLiteral("The data fail: ");
    for (std::size_t i = 0; i < plot.failedChecks.size(); ++i) {
        text += (i > 0 ? QStringLiteral(", ") : QString()) + fromStd(plot.failedChecks[i]);
    }
    return text + QStringLiteral(".");
}

// One entry of the legend: a sample drawn as its line or area is, then its label.
struct LegendEntry {
    QString text;
    std::function<void(QPainter&, const QRectF&)> drawSample;
};

std::function<void(QPainter&, const QRectF&)> lineSample(const QPen& pen) {
    return [pen](QPainter& painter, const QRectF& r) {
        painter.setPen(pen);
        painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    };
}

std::function<void(QPainter&, const QRectF&)> areaSample(const QBrush& brush) {
    return [brush](QPainter& painter, const QRectF& r) { painter.fillRect(r, brush); };
}

// The trace brings two entries and the band one, and the last three always appear, so the list is
// never empty.
std::vector<LegendEntry> legendEntries(const BalancePlot& plot) {
    std::vector<LegendEntry> entries;
    if (plot.trace) {
        entries.push_back({QStringLiteral("balance"), lineSample(balancePen())});
        entries.push_back({QStringLiteral("what the house edge of 1/37 alone leaves"),
                           lineSample(houseEdgePen())});
    }
    if (plot.band) {
        entries.push_back({QStringLiteral("fair tables, 2.5th to 97.5th percentile (%1 tables)")
                               .arg(plot.fairTables),
                           areaSample(QBrush(kBandColour))});
    }
    entries.push_back({QStringLiteral("initial balance"), lineSample(initialPen())});
    entries.push_back({QStringLiteral("0: broke"), lineSample(brokePen())});
    entries.push_back({QStringLiteral("below 0: play on credit"), areaSample(creditBrush())});
    return entries;
}

// The legend's entries flow from left to right and wrap before the right
// edge, so that nothing is cut off.
std::vector<std::vector<const LegendEntry*>> legendRows(const std::vector<LegendEntry>& entries,
                                                        double width) {
    // This uses the same font and the same per-entry width as drawLegend, so the rows counted here
    // for the layout are the rows that get drawn.
    const QFontMetricsF metrics(textFont());
    std::vector<std::vector<const LegendEntry*>> rows(1);
    double used = 0;
    for (const LegendEntry& entry : entries) {
        const double needed =
            kLegendSample + 6 + metrics.horizontalAdvance(entry.text) + kLegendGap;
        // A row is broken only once it holds an entry, so an entry wider than the area gets a row
        // of its own rather than an empty row before it. With a width of 848 and entries of 300,
        // two fit (600) and the third (900) starts a new row.
        if (used > 0 && used + needed > width) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(&entry);
        used += needed;
    }
    return rows;
}

double captionHeightFor(const BalancePlot& plot, double width) {
    const QFontMetricsF metrics(textFont());
    // A box 1000 units high is taller than any caption wraps to, so the bounding height is the
    // wrapped text's own height at this width.
    const QRectF wide(0, 0, width, 1000);
    double height = metrics.boundingRect(wide, Qt::TextWordWrap, caption(plot)).height();
    if (!plot.failedChecks.empty()) {
        // The failed checks line is measured on its own because drawHeading draws it separately,
        // below where the caption ends.
        height += metrics.boundingRect(wide, Qt::TextWordWrap, failedChecksLine(plot)).height();
    }
    return height;
}

// A step of 1, 2 or 5 times a power of ten that cuts `range` into about kTargetTicks.
double tickStep(double range) {
    const double raw = range / kTargetTicks;
    // power is the largest power of ten not above raw, and the first of 1, 2 or 5 times it that
    // reaches raw is taken. A range of 1000 gives raw 166.7, power 100 and a step of 200.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) {
            return factor * power;
        }
    }
    // Reached when raw is above five times power: raw 700 gives a step of 1000.
    return 10.0 * power;
}

// The multiples of a tick step between `from` and `to`.
std::vector<double> ticks(double from, double to) {
    const double step = tickStep(to - from);
    std::vector<double> values;
    // Only whole multiples of the step inside from..to are kept. From -53 to 1053 the step is 200
    // and k runs from 0 to 5, giving ticks 0 to 1000.
    const auto last = static_cast<std::int64_t>(std::floor(to / step));
    for (auto k = static_cast<std::int64_t>(std::ceil(from / step)); k <= last; ++k) {
        values.push_back(static_cast<double>(k) * step);
    }
    return values;
}

void drawCoupAxis(QPainter& painter, const BalancePlotLayout& layout) {
    const QRectF& area = layout.area();
    const QRectF& page = layout.page();
    constexpr double kLabelWidth = 120;
    for (const double coup : ticks(0, static_cast<double>(layout.lastCoup()))) {
        const double px = layout.x(coup);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        // A label near an edge is moved inside the page rather than cut.
        const double left =
            std::clamp(px - kLabelWidth / 2, page.left(), page.right() - kLabelWidth);
        // offset is how far the tick lies from the centre of the clamped box. The text is aligned
        // toward the side the tick lies on, so it stays near its tick. With page.left 0 and a tick
        // at 30, the box's left clamps from -30 to 0, the offset is -30 and the text is aligned
        // left.
        const double offset = px - (left + kLabelWidth / 2);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, area.bottom() + 4, kLabelWidth, 18),
                         offset > 0   ? Qt::AlignRight
                         : offset < 0 ? Qt::AlignLeft
                                      : Qt::AlignHCenter,
                         QString::number(static_cast<qlonglong>(coup)));
    }
    // The axis name sits below the tick labels, which take area.bottom()+4 to +22.
    painter.drawText(QRectF(area.left(), area.bottom() + 24, area.width(), 20), Qt::AlignHCenter,
                     QStringLiteral("coup"));
}

void drawBalanceAxis(QPainter& painter, const BalancePlotLayout& layout) {
    const QRectF& area = layout.area();
    for (const double balance : ticks(layout.lowest(), layout.highest())) {
        const double py = layout.y(balance);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(Qt::black);
        // Labels are right-aligned in the strip from the page's left edge to 8 units short of the
        // area. 'g' with 12 digits writes balances of up to twelve digits in plain form, without
        // an exponent.
        painter.drawText(
            QRectF(layout.page().left(), py - 9, area.left() - layout.page().left() - 8, 18),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(balance, 'g', 12));
    }
    // The axis name is drawn in a rotated coordinate system centred 16 units in from the page edge
    // at the area's middle height; restore undoes the rotation for what follows.
    painter.save();
    painter.translate(layout.page().left() + 16, area.center().y());
    painter.rotate(-90);
    // After rotate(-90), x runs up the page, so a box from -height/2 to +height/2 centres the text
    // on the area and it reads from bottom to top.
    painter.drawText(QRectF(-area.height() / 2, -10, area.height(), 20), Qt::AlignHCenter,
                     QStringLiteral("balance (units)"));
    painter.restore();
}

void drawCredit(QPainter& painter, const BalancePlotLayout& layout) {
    const QRectF& area = layout.area();
    // The layout's range always contains 0, so this line lies inside the area and the hatch covers
    // exactly the part below 0.
    const double zero = layout.y(0);
    painter.fillRect(QRectF(QPointF(area.left(), zero), area.bottomRight()), creditBrush());
}

void drawBand(QPainter& painter, const BalancePlotLayout& layout, const BalancePlot& plot) {
    const BalanceBand& band = *plot.band;
    QPolygonF outline;
    // The outline starts at coup 0 at the initial balance, runs forward along the high percentiles
    // and back along the low ones, so the polygon closes by itself. high and low are read at the
    // same index as coups.
    outline << QPointF(layout.x(0), layout.y(static_cast<double>(plot.initialBalance)));
    for (std::size_t c = 0; c < band.coups.size(); ++c) {
        outline << QPointF(layout.x(static_cast<double>(band.coups[c])), layout.y(band.high[c]));
    }
    for (std::size_t c = band.coups.size(); c-- > 0;) {
        outline << QPointF(layout.x(static_cast<double>(band.coups[c])), layout.y(band.low[c]));
    }
    // The band is only filled, with no outline, and the brush is reset afterwards so that later
    // shapes are not filled.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBandColour);
    painter.drawPolygon(outline);
    painter.setBrush(Qt::NoBrush);
}

// A level across the area with its name beside its left end: the initial
// balance above its line, 0 below its own, so that the two stay apart
// where the scale draws them on top of each other.
void drawLevel(QPainter& painter, const BalancePlotLayout& layout, double balance, const QPen& pen,
               const QString& name, bool nameAbove) {
    const QRectF& area = layout.area();
    const double py = layout.y(balance);
    painter.setPen(pen);
    painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(name) + 6;
    // The name's 13-high box runs from 15 to 2 above the line, or from 2 to 15 below it, so the
    // two levels' boxes do not overlap even when both lines coincide.
    const QRectF label(area.left() + 4, nameAbove ? py - 15 : py + 2, width, 13);
    painter.fillRect(label, kLabelBackground);
    painter.setPen(pen.color());
    painter.drawText(label, Qt::AlignCenter, name);
}

// The line through the last balance of each span, and for spans that cover
// several coups a stroke from their lowest to their highest balance; then
// the balance the house edge alone would have left.
void drawTrace(QPainter& painter, const BalancePlotLayout& layout, const BalanceTrace& trace) {
    // All three paths start at coup 0 at the initial balance, and each span adds one point at its
    // last coup.
    const QPointF start(layout.x(0), layout.y(static_cast<double>(trace.initialBalance())));
    QPainterPath line(start);
    QPainterPath strokes;
    QPainterPath expected(start);
    for (const BalanceSpan& span : trace.spans()) {
        const double px = layout.x(static_cast<double>(span.lastCoup));
        line.lineTo(px, layout.y(static_cast<double>(span.last)));
        expected.lineTo(px, layout.y(span.expected));
        // A one-coup span, or one whose balance did not move, has low equal to high and needs no
        // stroke.
        if (span.low != span.high) {
            strokes.moveTo(px, layout.y(static_cast<double>(span.low)));
            strokes.lineTo(px, layout.y(static_cast<double>(span.high)));
        }
    }
    // The house edge line is drawn first, so the balance lies over it where they cross.
    painter.setPen(houseEdgePen());
    painter.drawPath(expected);
    painter.setPen(balancePen());
    painter.drawPath(line);
    painter.drawPath(strokes);
}

void drawLegend(QPainter& painter, const BalancePlotLayout& layout,
                const std::vector<std::vector<const LegendEntry*>>& rows) {
    painter.setFont(textFont());
    const QFontMetricsF metrics(painter.font());
    // Rows start below the coup axis labels, kBelowAxis under the area and one kLegendRow apart,
    // in the room the layout kept for them. The sample is 10 high, centred on the row, and the
    // text baseline is 4 below the row's middle.
    double y = layout.area().bottom() + kBelowAxis + kLegendRow / 2;
    for (const auto& row : rows) {
        double x = layout.area().left();
        for (const LegendEntry* entry : row) {
            entry->drawSample(painter, QRectF(x, y - 5, kLegendSample, 10));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x + kLegendSample + 6, y + 4), entry->text);
            // This advance must equal the width legendRows counted, or a row could run past the
            // area's right edge.
            x += kLegendSample + 6 + metrics.horizontalAdvance(entry->text) + kLegendGap;
        }
        y += kLegendRow;
    }
}

void drawHeading(QPainter& painter, const BalancePlotLayout& layout, const BalancePlot& plot) {
    const double left = layout.area().left();
    const double width = layout.area().width();
    double y = layout.page().top() + kMargin;
    painter.setPen(Qt::black);
    painter.setFont(titleFont());
    painter.drawText(QRectF(left, y, width, kTitleHeight), Qt::AlignLeft, fromStd(plot.title));
    y += kTitleHeight;
    painter.setFont(textFont());
    const QRectF captionRect(left, y, width, layout.captionHeight());
    QRectF used;
    // used receives the rectangle the wrapped caption actually took, so the failed checks line
    // starts right under it, inside the height captionHeightFor measured for both.
    painter.drawText(captionRect, Qt::AlignLeft | Qt::TextWordWrap, caption(plot), &used);
    if (!plot.failedChecks.empty()) {
        painter.setPen(kBrokeColour);
        painter.drawText(QRectF(left, used.bottom(), width, captionRect.bottom() - used.bottom()),
                         Qt::AlignLeft | Qt::TextWordWrap, failedChecksLine(plot));
    }
}

// Holds the handler replaced during start-up, so that dropStartUpRemarks can pass errors on to it.
QtMessageHandler previousMessageHandler = nullptr;

// The offscreen platform's start-up remarks (no runtime directory and the
// like) mean nothing to someone who asked for a plot; errors still pass.
void dropStartUpRemarks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Debug, info and warning messages are dropped. Critical and fatal ones go to the previous
    // handler when one was recorded.
    if ((type == QtCriticalMsg || type == QtFatalMsg) && previousMessageHandler != nullptr) {
        previousMessageHandler(type, context, text);
    }
}

// Text needs a QGuiApplication; a command-line tool makes one that needs no display.
std::unique_ptr<QGuiApplication> guiForPainting() {
    // When an application already exists, as in a windowed program, none is made and the null
    // pointer returned owns nothing.
    if (QGuiApplication::instance() != nullptr) {
        return nullptr;
    }
    // QGuiApplication keeps referring to argc and argv while it lives, so they are static. The
    // strings are writable arrays because argv holds char*; "-platform offscreen" needs no
    // display.
    static int argc = 3;
    static std::array<char, 16> name{"quintaro-lab"};
    static std::array<char, 10> option{"-platform"};
    static std::array<char, 10> platform{"offscreen"};
    static std::array<char*, 4> argv{name.data(), option.data(), platform.data(), nullptr};
    // The filter is in place only while the application is constructed, and the earlier handler is
    // restored at once, so later messages are unaffected.
    previousMessageHandler = qInstallMessageHandler(dropStartUpRemarks);
    auto gui = std::make_unique<QGuiApplication>(argc, argv.data());
    qInstallMessageHandler(previousMessageHandler);
    return gui;
}

}  // namespace

// The caption and the legend are measured at the area's width first, because their heights decide
// where the area's top and bottom lie.
BalancePlotLayout::BalancePlotLayout(const BalancePlot& plot, const QRectF& page) : m_page(page) {
    const double width = page.width() - kLeft - kRight;
    const auto rows = static_cast<double>(legendRows(legendEntries(plot), width).size());
    m_captionHeight = captionHeightFor(plot, width);
    const double top = page.top() + kMargin + kTitleHeight + m_captionHeight + kMargin;
    const double bottom = page.bottom() - kMargin - kBelowAxis - rows * kLegendRow;
    m_area = QRectF(QPointF(page.left() + kLeft, top), QPointF(page.right() - kRight, bottom));

    // The range holds the initial balance and 0, where the player is broke.
    double low = std::min(0.0, static_cast<double>(plot.initialBalance));
    double high = std::max(0.0, static_cast<double>(plot.initialBalance));
    // At least one coup, so x() never divides by zero even with no trace and no band.
    std::int64_t last = 1;
    if (plot.trace) {
        last = std::max(last, plot.trace->coups());
        for (const BalanceSpan& span : plot.trace->spans()) {
            // The span extremes and the house edge line both widen the range, so no part of the
            // trace is drawn outside the area.
            low = std::min({low, static_cast<double>(span.low), span.expected});
            high = std::max({high, static_cast<double>(span.high), span.expected});
        }
    }
    // The band is read only when it has coups, because an empty one has no element to take the
    // minimum or maximum of.
    if (plot.band && !plot.band->coups.empty()) {
        last = std::max(last, plot.band->coups.back());
        low = std::min(low, *std::min_element(plot.band->low.begin(), plot.band->low.end()));
        high = std::max(high, *std::max_element(plot.band->high.begin(), plot.band->high.end()));
    }
    // The pad is 5% of the range but at least one unit, so the range is never empty and y() never
    // divides by zero. Initial 1000, lowest 0 and highest 1200 give a pad of 60 and a scale from
    // -60 to 1260; initial 0 with no data gives -1 to 1.
    const double pad = std::max(1.0, (high - low) * kRangePad);
    m_low = low - pad;
    m_high = high + pad;
    m_lastCoup = last;
}

double BalancePlotLayout::x(double coup) const {
    // Coup 0, the start, lies at the left edge and lastCoup at the right edge.
    return m_area.left() + coup / static_cast<double>(m_lastCoup) * m_area.width();
}

double BalancePlotLayout::y(double balance) const {
    // Screen y grows downward, so the bottom of the range maps to the area's bottom edge.
    return m_area.bottom() - (balance - m_low) / (m_high - m_low) * m_area.height();
}

std::optional<std::int64_t> BalancePlotLayout::coupAt(double px) const {
    // The width check covers a page too small to leave any area.
    if (px < m_area.left() || px > m_area.right() || m_area.width() <= 0) {
        return std::nullopt;
    }
    // The inverse of x(), rounded to the nearest coup and kept within 1 to lastCoup, so the left
    // edge gives coup 1. With a width of 848 and lastCoup 1000, a point 424 past the left edge
    // gives coup 500.
    const double coup = (px - m_area.left()) / m_area.width() * static_cast<double>(m_lastCoup);
    return std::clamp<std::int64_t>(std::llround(coup), 1, m_lastCoup);
}

void drawBalancePlot(QPainter& painter, const BalancePlot& plot, const QRectF& page) {
    const BalancePlotLayout layout(plot, page);
    // The legend rows are worked out again at the width the layout used, so they match the rows it
    // kept room for.
    const std::vector<LegendEntry> entries = legendEntries(plot);
    const auto rows = legendRows(entries, layout.area().width());
    // The painter's state is saved and restored, so a caller's painter comes back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Layers go back to front: background, band, the credit hatch over the band, grid and axes,
    // trace, levels, frame, legend and heading.
    painter.fillRect(page, Qt::white);
    if (plot.band) {
        drawBand(painter, layout, plot);
    }
    drawCredit(painter, layout);
    // drawLevel also measures its names with the font set here.
    painter.setFont(textFont());
    drawCoupAxis(painter, layout);
    drawBalanceAxis(painter, layout);
    if (plot.trace) {
        drawTrace(painter, layout, *plot.trace);
    }
    // Over the balance, so that their names stay readable.
    drawLevel(painter, layout, static_cast<double>(plot.initialBalance), initialPen(),
              QStringLiteral("initial balance"), true);
    drawLevel(painter, layout, 0, brokePen(), QStringLiteral("0: broke"), false);
    painter.setPen(Qt::black);
    // The brush is cleared so the frame is only an outline.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.area());
    drawLegend(painter, layout, rows);
    drawHeading(painter, layout, plot);
    painter.restore();
}

std::optional<PlotFormat> plotFormatOf(const std::string& path) {
    // Only the last four characters count, lower-cased, so "plot.SVG" asks for SVG. A shorter name
    // or any other ending gives nothing.
    std::string suffix = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (suffix == ".png") {
        return PlotFormat::Png;
    }
    if (suffix == ".svg") {
        return PlotFormat::Svg;
    }
    return std::nullopt;
}

std::optional<std::string> saveBalancePlot(const BalancePlot& plot, QIODevice& device,
                                           PlotFormat format) {
    // Kept until the function returns, because the painting below measures text.
    const auto gui = guiForPainting();
    const QRectF page(0, 0, kFileWidth, kFileHeight);
    if (format == PlotFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        // The size and the view box are the same, so one unit of the page is one unit of the SVG.
        svg.setSize(QSize(kFileWidth, kFileHeight));
        svg.setViewBox(QRect(0, 0, kFileWidth, kFileHeight));
        svg.setTitle(fromStd(plot.title));
        QPainter painter;
        // A failure to begin or to end painting becomes the reason returned; on success nothing is
        // returned.
        if (!painter.begin(&svg)) {
            return "cannot draw the plot";
        }
        drawBalancePlot(painter, plot, page);
        if (!painter.end()) {
            return "cannot draw the plot";
        }
        return std::nullopt;
    }
    // The image is not cleared here; drawBalancePlot first fills the page, which is the image's
    // full size, with white.
    QImage image(kFileWidth, kFileHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        drawBalancePlot(painter, plot, page);
    }
    if (!image.save(&device, "PNG")) {
        return "cannot write the plot";
    }
    return std::nullopt;
}

}  // namespace quintaro::lab
