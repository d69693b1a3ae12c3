// How Quintaro Labor answers while it runs: opens the window on a record,
// presses Run as a player would and, while the run goes on in the
// background, measures the event loop by a timer that should fire every
// 5 ms; the longest gap between two of its ticks is the longest time the
// window could not answer. Prints the run's time from the click to the
// answer, or, with --cancel-after, the time from the click on Cancel to
// the end of the run.
//
//   labor_run_benchmark FILE [FAIR_TABLES [SHUFFLES]] [--cancel-after MS]

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>

#include "tools/lab/window/tests/window_hands.h"

namespace {

using quintaro::labwindow::LabWindow;
namespace hands = quintaro::labwindow::test;

constexpr int kTickMs = 5;
constexpr int kLongestRunMs = 3'600'000;

// The longest gap between two ticks of a timer that fires every kTickMs.
class StallMeter final {
public:
    StallMeter() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTickMs);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer,
                         [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
        m_sinceTick.start();
        m_timer.start();
    }
    [[nodiscard]] qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    int cancelAfterMs = -1;
    if (const qsizetype at = args.indexOf(QStringLiteral("--cancel-after")); at >= 0) {
        cancelAfterMs = args.value(at + 1).toInt();
        args.remove(at, 2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr,
                     "usage: labor_run_benchmark FILE [FAIR_TABLES [SHUFFLES]] "
                     "[--cancel-after MS]\n");
        return 2;
    }
    LabWindow window({args.front()});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    const std::array<QString, 2> boxes{QStringLiteral("fairTablesBox"),
                                       QStringLiteral("shufflesBox")};
    for (qsizetype i = 1; i < args.size() && i <= 2; ++i) {
        hands::typeOver(window, boxes.at(static_cast<std::size_t>(i - 1)), args[i]);
    }

    QSignalSpy ended(&window, &LabWindow::runEnded);
    const StallMeter stalls;
    QElapsedTimer clock;
    clock.start();
    hands::clickButton(window, QStringLiteral("runButton"));
    qint64 cancelledAt = -1;
    if (cancelAfterMs >= 0 && !ended.wait(cancelAfterMs)) {
        cancelledAt = clock.elapsed();
        hands::clickButton(window, QStringLiteral("cancelButton"));
    }
    if (ended.isEmpty() && !ended.wait(kLongestRunMs)) {
        return 1;
    }
    const qint64 endedAt = clock.elapsed();
    std::printf("run: %lld ms, %s\n", static_cast<long long>(endedAt),
                qPrintable(window.findChild<QLabel*>(QStringLiteral("statusLabel"))->text()));
    if (cancelledAt >= 0) {
        std::printf("cancel to end of run: %lld ms\n",
                    static_cast<long long>(endedAt - cancelledAt));
    }
    std::printf("longest gap between %d ms ticks of the event loop: %lld ms\n", kTickMs,
                static_cast<long long>(stalls.longestMs()));
    return 0;
}
