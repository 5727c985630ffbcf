// The service's polling: SDL's start, its events, and the controllers' states.
#include "input/PadService.h"
#include "input/PadServiceOpenPad.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

// A stick or trigger this far from rest makes its controller the current one; less is drift.
constexpr double deliberateTravel = 0.5;

const QString mappingFileName = QStringLiteral("gamecontrollerdb.txt");

double axisFraction(Sint16 value) {
    return std::clamp(value / double(SDL_JOYSTICK_AXIS_MAX), -1.0, 1.0);
}

QString buttonName(int button) {
    return QString::fromLatin1(
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button)));
}

QString controllerName(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    return name ? QString::fromUtf8(name) : QString();
}

} // namespace

void PadService::poll() {
    ++polls;
    if (!sdlStartTried) {
        sdlStartTried = true;
        sdlRunning = startSdl();
    }
    if (!sdlRunning) {
        // Without SDL there are no controllers to follow; the page simply shows none.
        pollTimer.stop();
        emit pollingChanged(false);
        return;
    }
    // SDL announces the joysticks attached when it starts as added too. Plain joystick events
    // count as well: a joystick becomes a controller only through a mapping, and the mapping
    // file is added after SDL has looked at the joysticks.
    bool devicesChanged = false;
    // Every change of a button or an axis arrives as an event, so a poll without one leaves
    // the states as they are rather than read every controller again.
    bool inputChanged = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            devicesChanged = true;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            onButtonDown(event.cbutton.which, event.cbutton.button);
            inputChanged = true;
            break;
        case SDL_CONTROLLERBUTTONUP:
            inputChanged = true;
            break;
        case SDL_CONTROLLERAXISMOTION:
            onAxisMotion(event.caxis.which, event.caxis.axis, event.caxis.value);
            inputChanged = true;
            break;
        default:
            break;
        }
    }
    if (devicesChanged)
        syncConnectedPads();
    if (devicesChanged || inputChanged)
        refreshPadStates();
}

bool PadService::startSdl() {
    // Controllers are read while another program (or none of SDL's own windows) has the
    // focus, and Ctrl+C and the session's TERM stay with Qt instead of becoming SDL quit events
    // nobody reads.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) < 0)
        return false;
    loadMappings();
    return true;
}

// Read through Qt, so that a user folder with any characters in its name works the same on
// every system.
void PadService::loadMappings() {
    loadedMappingFolder = mappingFolder;
    if (mappingFolder.isEmpty())
        return;
    QFile file(QDir(mappingFolder).filePath(mappingFileName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray mappings = file.readAll();
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(mappings.constData(), mappings.size()),
                                        1);
}

void PadService::onButtonDown(int padId, int button) {
    currentPadId = padId;
    emit buttonPressed(buttonName(button));
}

void PadService::onAxisMotion(int padId, int axis, int value) {
    OpenPad* pad = findPad(padId);
    if (!pad)
        return;
    const double travel = axisFraction(Sint16(value));
    if (std::abs(travel) >= deliberateTravel)
        currentPadId = padId;
    double* lastTravel = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT    ? &pad->leftTriggerTravel
                         : axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? &pad->rightTriggerTravel
                                                                    : nullptr;
    if (!lastTravel)
        return;
    const double from = std::exchange(*lastTravel, travel);
    emit triggerMoved(QString::fromLatin1(SDL_GameControllerGetStringForAxis(
                          static_cast<SDL_GameControllerAxis>(axis))),
                      from, travel);
}

// Closes what was unplugged and opens every joystick SDL can use as a game controller.
void PadService::syncConnectedPads() {
    const QStringList namesBefore = padNames();
    std::erase_if(openPads, [](const OpenPad& pad) {
        if (SDL_GameControllerGetAttached(pad.controller))
            return false;
        SDL_GameControllerClose(pad.controller);
        return true;
    });
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index) || findPad(SDL_JoystickGetDeviceInstanceID(index)))
            continue;
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (!controller)
            continue;
        OpenPad pad;
        pad.controller = controller;
        pad.state.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        pad.state.name = controllerName(controller);
        pad.state.family = padFamilyForControllerType(SDL_GameControllerGetType(controller));
        pad.state.canRumble = SDL_GameControllerHasRumble(controller);
        openPads.push_back(pad);
    }
    const QStringList names = padNames();
    if (names != namesBefore)
        emit padsChanged(names);
}

void PadService::refreshPadStates() {
    for (OpenPad& pad : openPads) {
        SDL_GameController* controller = pad.controller;
        PadState& state = pad.state;
        state.heldButtons.clear();
        for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
            if (SDL_GameControllerGetButton(controller, SDL_GameControllerButton(button)))
                state.heldButtons.insert(buttonName(button));
        }
        const auto axis = [controller](SDL_GameControllerAxis which) {
            return axisFraction(SDL_GameControllerGetAxis(controller, which));
        };
        state.leftStick = {axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)};
        state.rightStick = {axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY)};
        state.leftTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        state.rightTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    }
    if (!findPad(currentPadId))
        currentPadId = openPads.empty() ? -1 : openPads.front().state.id;
    const OpenPad* current = findPad(currentPadId);
    const PadState state = current ? current->state : PadState();
    if (state == shownPad)
        return;
    shownPad = state;
    emit currentPadChanged(shownPad);
}
