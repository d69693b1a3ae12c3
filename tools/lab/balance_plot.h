#pragma once

// The plot of the balance over the coups of a run, its sessions one after
// another, drawn with Qt's painting classes: the band that fair tables span
// (2.5th to 97.5th percentile, the band the verdict uses) behind it, the
// balance the house edge alone would leave, the initial balance, the zero
// line where the player is broke and, shaded below it, play on credit. The
// caption gives the result, its percentile and every data check that fails.
//
// The same painting serves the command line's PNG and SVG files and the lab
// window, which draws it sized to the window and asks the layout which coup
// lies under the mouse.

#include <QIODevice>
#include <QPainter>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/lab/balance_trace.h"
#include "tools/lab/chance_tests.h"

namespace quintaro::lab {

struct BalancePlot {
    std::string title;
    // The run's balance, its sessions one after another; none when not traced.
    std::optional<BalanceTrace> trace;
    std::int64_t sessions = 0;
    std::optional<BalanceBand> band;
    std::int64_t fairTables = 0;  // behind the band
    std::int64_t initialBalance = 0;
    std::int64_t netResult = 0;
    std::optional<double> returnPerUnit;
    // As the report writes it: "45.2", "> 99.9".
    std::optional<std::string> percentile;
    std::vector<std::string> failedChecks;
};

// Where the parts of a plot drawn into `page` lie.
class BalancePlotLayout {
public:
    BalancePlotLayout(const BalancePlot& plot, const QRectF& page);

    // The area the balance is drawn in, axes at its edges.
    [[nodiscard]] const QRectF& area() const { return m_area; }
    [[nodiscard]] double x(double coup) const;
    [[nodiscard]] double y(double balance) const;
    // The coup drawn at `x`; nothing outside the area or without coups.
    [[nodiscard]] std::optional<std::int64_t> coupAt(double x) const;
    [[nodiscard]] std::int64_t lastCoup() const { return m_lastCoup; }
    [[nodiscard]] double lowest() const { return m_low; }
    [[nodiscard]] double highest() const { return m_high; }
    [[nodiscard]] const QRectF& page() const { return m_page; }
    [[nodiscard]] double captionHeight() const { return m_captionHeight; }

private:
    QRectF m_page;
    QRectF m_area;
    double m_captionHeight = 0;
    std::int64_t m_lastCoup = 1;
    double m_low = 0;
    double m_high = 0;
};

// Paints the plot into `page` of `painter`.
void drawBalancePlot(QPainter& painter, const BalancePlot& plot, const QRectF& page);

enum class PlotFormat { Png, Svg };

// The format a file name asks for: .png or .svg; nothing for any other.
[[nodiscard]] std::optional<PlotFormat> plotFormatOf(const std::string& path);

// Writes the plot, 960 by 560, to `device`; the reason when it could not.
[[nodiscard]] std::optional<std::string> saveBalancePlot(const BalancePlot& plot, QIODevice& device,
                                                         PlotFormat format);

}  // namespace quintaro::lab
