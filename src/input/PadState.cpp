#include "input/PadState.h"

bool isTriggerPressed(double travel, double threshold) {
    return travel >= threshold;
}

bool isHeld(const PadState& pad, const QString& sdlName, double triggerThreshold) {
    if (sdlName == leftTriggerName)
        return isTriggerPressed(pad.leftTrigger, triggerThreshold);
    if (sdlName == rightTriggerName)
        return isTriggerPressed(pad.rightTrigger, triggerThreshold);
    return pad.heldButtons.contains(sdlName);
}
