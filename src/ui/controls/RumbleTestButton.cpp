/*
 * Starts a test rumble on a click and keeps the button's state in step with whether one can run. A
 * change of pads or of the rumble switch leads to refreshAvailability(), which asks
 * rumbleTestBlocker() for a reason: an empty one enables the button, any other becomes the tool
 * tip.
 */
#include "ui/controls/RumbleTestButton.h"

#include "input/PadRumble.h"
#include "input/PadService.h"

#include <QCoreApplication>

RumbleTestButton::RumbleTestButton(PadService* pads, PadRumble* rumble, QWidget* parent)
    : QPushButton(tr("Test Rumble"), parent), rumble(rumble) {
    // The strength is read at the click, so setStrength() needs no refresh. Without this->, the
    // name would mean the constructor's parameter, which the lambda does not capture.
    connect(this, &QPushButton::clicked, this, [this] { this->rumble->start(strengthPercent); });
    connect(pads, &PadService::padsChanged, this, &RumbleTestButton::refreshAvailability);
    refreshAvailability();
}

void RumbleTestButton::setRumbleSwitchedOn(bool on) {
    rumbleSwitchedOn = on;
    refreshAvailability();
}

void RumbleTestButton::refreshAvailability() {
    const QString blocker = rumbleTestBlocker(rumbleSwitchedOn, rumble->anyPadCanRumble());
    setEnabled(blocker.isEmpty());
    setToolTip(blocker.isEmpty() ? tr("Rumbles every connected controller for half a second.")
                                 : blocker);
}

// The switch is checked first, so its reason is the one given when both apply.
QString rumbleTestBlocker(bool rumbleSwitchedOn, bool anyPadCanRumble) {
    if (!rumbleSwitchedOn)
        return QCoreApplication::translate("RumbleTestButton", "Rumble is switched off.");
    if (!anyPadCanRumble)
        return QCoreApplication::translate("RumbleTestButton",
                                           "No connected controller can rumble.");
    return {};
}
