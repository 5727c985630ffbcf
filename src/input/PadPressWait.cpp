#include "input/PadPressWait.h"

#include "input/PadService.h"
#include "input/PadState.h"

using namespace std::chrono_literals;

namespace {

constexpr auto defaultTimeout = 5s;

} // namespace

PadPressWait::PadPressWait(PadService& service, QObject* parent)
    : QObject(parent), timeout(defaultTimeout) {
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, &PadPressWait::cancel);
    connect(&service, &PadService::buttonPressed, this, &PadPressWait::finish);
    connect(&service, &PadService::triggerMoved, this, &PadPressWait::onTriggerMoved);
    connect(&service, &PadService::pollingChanged, this, [this](bool polling) {
        if (!polling)
            cancel();
    });
}

void PadPressWait::start() {
    cancel();
    waiting = true;
    deadline.start(timeout);
}

void PadPressWait::cancel() {
    if (!waiting)
        return;
    waiting = false;
    deadline.stop();
    emit ended();
}

// Only a pull across the threshold counts, so that a trigger resting past it (a worn one, or
// one held down while clicking) does not end every wait at once.
void PadPressWait::onTriggerMoved(const QString& sdlName, double from, double to) {
    if (isTriggerPressed(to, triggerThreshold) && !isTriggerPressed(from, triggerThreshold))
        finish(sdlName);
}

void PadPressWait::finish(const QString& sdlName) {
    if (!waiting)
        return;
    waiting = false;
    deadline.stop();
    emit caught(sdlName);
    emit ended();
}
