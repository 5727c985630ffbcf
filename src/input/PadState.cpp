/*
 * Names the controls a binding may use and tells from a polled state whether one of them is held.
 */
#include "input/PadState.h"

#include <SDL.h>

QStringList bindablePadControls() {
    QStringList names;
    for (int button = SDL_CONTROLLER_BUTTON_A; button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++button)
        names.append(QString::fromLatin1(
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button))));
    for (const SDL_GameControllerAxis trigger :
         {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        names.append(QString::fromLatin1(SDL_GameControllerGetStringForAxis(trigger)));
    return names;
}

bool isTriggerPressed(double travel, double threshold) {
    // Reaching the threshold is enough: with a threshold of 1, a full pull still counts.
    return travel >= threshold;
}

bool isHeld(const PadState& pad, const QString& sdlName, double triggerThreshold) {
    // Triggers are axes, which heldButtons does not list, so their names are checked before the
    // lookup there.
    if (sdlName == leftTriggerName)
        return isTriggerPressed(pad.leftTrigger, triggerThreshold);
    if (sdlName == rightTriggerName)
        return isTriggerPressed(pad.rightTrigger, triggerThreshold);
    return pad.heldButtons.contains(sdlName);
}
