#pragma once

#include "input/PadService.h"

#include <SDL.h>

// One controller the service has opened, with what it reported at the last poll.
struct PadService::OpenPad {
    SDL_GameController* controller = nullptr;
    PadState state;
    // Where each trigger was at its last motion, so that a press can be told from a pull that
    // merely goes on.
    double leftTriggerTravel = 0;
    double rightTriggerTravel = 0;
};
