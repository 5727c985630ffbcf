#include "input/PadTestSupport.h"

#include "input/PadMonitor.h"

#include <QTest>
#include <cmath>

namespace {

constexpr double axisTolerance = 0.001;

} // namespace

bool startPolling(PadMonitor& monitor) {
    monitor.setActive(true);
    return QTest::qWaitFor([&monitor] { return monitor.pollCount() > 0; });
}

bool waitForPolls(PadMonitor& monitor, int count) {
    const int target = monitor.pollCount() + count;
    return QTest::qWaitFor([&monitor, target] { return monitor.pollCount() >= target; });
}

PadState findPad(const PadMonitor& monitor, int padId) {
    for (const PadState& pad : monitor.pads()) {
        if (pad.id == padId)
            return pad;
    }
    return {};
}

bool isNear(double value, double expected) {
    return std::abs(value - expected) < axisTolerance;
}
