#include "ui/controls/RumbleTestButton.h"

#include "input/PadMonitor.h"

#include <QCoreApplication>

RumbleTestButton::RumbleTestButton(PadMonitor* monitor, QWidget* parent)
    : QPushButton(tr("Test Rumble"), parent), monitor(monitor) {
    connect(this, &QPushButton::clicked, this, [this] { this->monitor->rumble(strengthPercent); });
    connect(monitor, &PadMonitor::padsChanged, this, &RumbleTestButton::refreshAvailability);
    refreshAvailability();
}

void RumbleTestButton::setRumbleSwitchedOn(bool on) {
    rumbleSwitchedOn = on;
    refreshAvailability();
}

void RumbleTestButton::refreshAvailability() {
    const QString blocker = rumbleTestBlocker(rumbleSwitchedOn, monitor->anyPadCanRumble());
    setEnabled(blocker.isEmpty());
    setToolTip(blocker.isEmpty() ? tr("Rumbles every connected controller for half a second.")
                                 : blocker);
}

QString rumbleTestBlocker(bool rumbleSwitchedOn, bool anyPadCanRumble) {
    if (!rumbleSwitchedOn)
        return QCoreApplication::translate("RumbleTestButton", "Rumble is switched off.");
    if (!anyPadCanRumble)
        return QCoreApplication::translate("RumbleTestButton",
                                           "No connected controller can rumble.");
    return {};
}
