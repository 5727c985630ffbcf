/*
 * Sends one strength to both motors of the listed controllers that can rumble. Starting and
 * stopping both go through rumbleAll, and no flag records a running rumble, so stop simply sends
 * zeros each time.
 */
#include "input/PadRumble.h"

#include "input/PadService.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {

constexpr auto rumbleDuration = 500ms;
constexpr int maximumPercent = 100;

} // namespace

PadRumble::PadRumble(PadService& service, QObject* parent) : QObject(parent), service(service) {
    connect(&service, &PadService::pollingChanged, this, [this](bool polling) {
        if (!polling)
            stop();
    });
}

PadRumble::~PadRumble() {
    // This reads the service's list of controllers, so the service must still exist when this
    // object is destroyed.
    stop();
}

bool PadRumble::anyPadCanRumble() const {
    const QList<PadState> pads = service.pads();
    return std::any_of(pads.begin(), pads.end(), [](const PadState& pad) { return pad.canRumble; });
}

void PadRumble::start(int strengthPercent) {
    rumbleAll(rumbleMagnitude(strengthPercent), int(rumbleDuration.count()));
}

void PadRumble::stop() {
    rumbleAll(0, 0);
}

// The service keeps every controller it lists open, so SDL finds each by its instance id.
void PadRumble::rumbleAll(quint16 magnitude, int milliseconds) {
    for (const PadState& pad : service.pads()) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad.id);
        // The lookup gives null when SDL has no open controller with this id; such a pad is
        // skipped.
        if (pad.canRumble && controller)
            SDL_GameControllerRumble(controller, magnitude, magnitude, Uint32(milliseconds));
    }
}

// Negative strengths count as 0 and those above 100 as 100; 10 gives 6553.5, rounded to 6554.
quint16 rumbleMagnitude(int strengthPercent) {
    const int percent = std::clamp(strengthPercent, 0, maximumPercent);
    return quint16(std::lround(percent * double(0xFFFF) / maximumPercent));
}
