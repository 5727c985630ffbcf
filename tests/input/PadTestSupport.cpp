/*
 * Lets a test wait for a PadService to poll and look up its pads; qWaitFor runs the event loop
 * meanwhile and gives false on timeout.
 */
#include "input/PadTestSupport.h"

#include "input/PadService.h"

#include <QTest>
#include <cmath>

namespace {

constexpr double axisTolerance = 0.001;

} // namespace

bool startPolling(PadService& service) {
    // Taken before the request, so a poll that follows at once still counts.
    const int target = service.pollCount() + 1;
    service.requestPolling(&service);
    return QTest::qWaitFor([&service, target] { return service.pollCount() >= target; });
}

bool waitForPolls(PadService& service, int count) {
    const int target = service.pollCount() + count;
    return QTest::qWaitFor([&service, target] { return service.pollCount() >= target; });
}

PadState findPad(const PadService& service, int padId) {
    for (const PadState& pad : service.pads()) {
        if (pad.id == padId)
            return pad;
    }
    return {};
}

bool isNear(double value, double expected) {
    return std::abs(value - expected) < axisTolerance;
}
