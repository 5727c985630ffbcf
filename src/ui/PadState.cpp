/*
 * Tells whether a named input is held, reading triggers as analog travel and every other name from
 * the pad's set of held buttons.
 */
#include "ui/PadState.h"

#include "settings/Schema.h"

bool isTriggerPressed(double travel, double threshold) {
    // Inclusive: travel equal to the threshold counts.
    return travel >= threshold;
}

bool isHeld(const PadState& pad, const QString& sdlName, double triggerThreshold) {
    if (sdlName == leftTriggerName)
        return isTriggerPressed(pad.leftTrigger, triggerThreshold);
    if (sdlName == rightTriggerName)
        return isTriggerPressed(pad.rightTrigger, triggerThreshold);
    return pad.heldButtons.contains(sdlName);
}

double padSettingDefault(const char* key) {
    return findSetting(QLatin1String(key)).defaultValue.toDouble();
}
