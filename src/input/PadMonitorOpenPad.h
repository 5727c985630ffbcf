#pragma once

#include "input/PadMonitor.h"

#include <SDL.h>

// One controller the monitor has opened, with what it reported at the last poll.
struct PadMonitor::OpenPad {
    SDL_GameController* controller = nullptr;
    PadState state;
    // Whether each trigger was past the threshold at its last motion, so that only a pull
    // across the threshold counts as a press.
    bool leftTriggerPressed = false;
    bool rightTriggerPressed = false;
};
