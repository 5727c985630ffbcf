/*
 * Polls SDL for game controllers from a Qt timer and reports by signal the names of those
 * connected, the state of the current one, and a button caught while waiting for one. A poll first
 * drains SDL's events, then opens and closes controllers if any came or went, then reads the open
 * ones afresh. The current controller is the one last used on purpose, or else the first open one.
 * SDL starts on the first poll, so the mapping folder has to be set before that to have an effect.
 */
#include "ui/PadMonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <SDL.h>
#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// Fast enough that a stick on the drawing follows the hand, and far inside the half second
// in which a controller plugged in has to show.
constexpr auto pollInterval = 16ms;
constexpr auto defaultWaitTimeout = 5s;
constexpr auto rumbleDuration = 500ms;
constexpr double defaultTriggerThreshold = 0.95;
// A stick or trigger this far from rest makes its controller the current one; less is drift.
constexpr double deliberateTravel = 0.5;
constexpr int maximumPercent = 100;

const QString mappingFileName = QStringLiteral("gamecontrollerdb.txt");

// SDL's axis values run from -32768 to 32767, so dividing by 32767 takes the lowest one slightly
// past -1; the clamp brings it back.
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

bool isTriggerAxis(int axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

} // namespace

// The handle is a plain pointer that no destructor closes, so an OpenPad can be copied freely, but
// it must be closed by hand before it is dropped, as syncConnectedPads and the monitor's
// destructor do.
struct PadMonitor::OpenPad {
    SDL_GameController* controller = nullptr;
    PadState state;
    // Whether each trigger was past the threshold at its last motion, so that only a pull
    // across the threshold counts as a press.
    bool leftTriggerPressed = false;
    bool rightTriggerPressed = false;
};

PadMonitor::PadMonitor(QObject* parent)
    : QObject(parent), waitTimeout(defaultWaitTimeout), triggerThreshold(defaultTriggerThreshold) {
    // Only set up here; the timer runs from setActive(true) on.
    pollTimer.setInterval(pollInterval);
    connect(&pollTimer, &QTimer::timeout, this, &PadMonitor::poll);
    waitDeadline.setSingleShot(true);
    connect(&waitDeadline, &QTimer::timeout, this, &PadMonitor::cancelWait);
}

PadMonitor::~PadMonitor() {
    if (!sdlRunning)
        return;
    // The order counts: the motors are stopped while the handles are still open, and the handles
    // are closed before SDL's subsystem goes down.
    stopRumble();
    for (const OpenPad& pad : openPads)
        SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void PadMonitor::setMappingFolder(const QString& folder) {
    mappingFolder = folder;
}

void PadMonitor::setActive(bool active) {
    if (active == isActive())
        return;
    if (active) {
        pollTimer.start();
        return;
    }
    pollTimer.stop();
    // Without polls no button could be caught any more, so an open wait is ended now, with its
    // waitEnded signal, rather than left to its deadline.
    cancelWait();
    stopRumble();
}

QList<PadState> PadMonitor::pads() const {
    QList<PadState> states;
    for (const OpenPad& pad : openPads)
        states.append(pad.state);
    return states;
}

QStringList PadMonitor::padNames() const {
    QStringList names;
    for (const OpenPad& pad : openPads)
        names.append(pad.state.name);
    return names;
}

PadState PadMonitor::currentPad() const {
    return shownPad;
}

bool PadMonitor::anyPadCanRumble() const {
    return std::any_of(openPads.begin(), openPads.end(),
                       [](const OpenPad& pad) { return pad.state.canRumble; });
}

void PadMonitor::setTriggerThreshold(double fraction) {
    triggerThreshold = fraction;
}

void PadMonitor::waitForButton() {
    // Ends a wait still running, so that it gets its own waitEnded before the new one starts with
    // a full timeout.
    cancelWait();
    waiting = true;
    waitDeadline.start(waitTimeout);
}

void PadMonitor::cancelWait() {
    if (!waiting)
        return;
    waiting = false;
    waitDeadline.stop();
    emit waitEnded();
}

void PadMonitor::finishWait(const QString& sdlName) {
    // Cleared before the signals go out, so a slot that calls cancelWait finds nothing to cancel
    // and waitEnded is not sent twice.
    waiting = false;
    waitDeadline.stop();
    emit buttonCaught(sdlName);
    emit waitEnded();
}

void PadMonitor::rumble(int strengthPercent) {
    const quint16 magnitude = rumbleMagnitude(strengthPercent);
    for (const OpenPad& pad : openPads) {
        if (pad.state.canRumble)
            SDL_GameControllerRumble(pad.controller, magnitude, magnitude,
                                     Uint32(rumbleDuration.count()));
    }
}

void PadMonitor::stopRumble() {
    for (const OpenPad& pad : openPads) {
        if (pad.state.canRumble)
            SDL_GameControllerRumble(pad.controller, 0, 0, 0);
    }
}

void PadMonitor::poll() {
    ++polls;
    // SDL is started once only: after a failure, a later setActive(true) leads to a single poll
    // that stops the timer again.
    if (!sdlStartTried) {
        sdlStartTried = true;
        sdlRunning = startSdl();
    }
    if (!sdlRunning) {
        // Without SDL there are no controllers to follow; the page simply shows none.
        pollTimer.stop();
        return;
    }
    // Changes are only noted here and handled once the queue is empty, because one controller
    // plugged in can raise both a joystick and a controller event.
    bool devicesChanged = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            devicesChanged = true;
            break;
        default:
            handleEvent(event);
        }
    }
    if (devicesChanged)
        syncConnectedPads();
    // Comes after the sync, so that controllers just closed are no longer read and new ones are
    // read at once.
    refreshPadStates();
}

bool PadMonitor::startSdl() {
    // Controllers are read while another program (or none of SDL's own windows) has the
    // focus, and Ctrl+C and the session's TERM stay with Qt instead of becoming SDL quit events
    // nobody reads.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) < 0)
        return false;
    loadMappings();
    // Controllers already attached when SDL starts are announced only if SDL had a mapping
    // for them then; the mapping file may have added more, so look at every joystick.
    syncConnectedPads();
    return true;
}

// Read through Qt, so that a user folder with any characters in its name works the same on
// every system.
void PadMonitor::loadMappings() {
    // Without a folder or a readable file SDL keeps the mappings it already has; neither case is
    // reported.
    if (mappingFolder.isEmpty())
        return;
    QFile file(QDir(mappingFolder).filePath(mappingFileName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray mappings = file.readAll();
    // SDL reads the bytes in place, so `mappings` has to outlive this call. The final 1 has SDL
    // free the stream object itself.
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(mappings.constData(), mappings.size()),
                                        1);
}

void PadMonitor::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERBUTTONDOWN:
        onButtonDown(event.cbutton.which, event.cbutton.button);
        break;
    case SDL_CONTROLLERAXISMOTION:
        onAxisMotion(event.caxis.which, event.caxis.axis, event.caxis.value);
        break;
    default:
        break;
    }
}

void PadMonitor::onButtonDown(int padId, int button) {
    // Any button press makes its controller the current one. The id is not checked here;
    // refreshPadStates replaces one that is no longer open.
    currentPadId = padId;
    if (isWaiting())
        finishWait(buttonName(button));
}

void PadMonitor::onAxisMotion(int padId, int axis, int value) {
    OpenPad* pad = findPad(padId);
    if (!pad)
        return;
    const double travel = axisFraction(Sint16(value));
    // Half travel starts at a raw value of 16384, in either direction.
    if (std::abs(travel) >= deliberateTravel)
        currentPadId = padId;
    if (!isTriggerAxis(axis))
        return;
    const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    bool& wasPressed = left ? pad->leftTriggerPressed : pad->rightTriggerPressed;
    const bool pressed = isTriggerPressed(travel, triggerThreshold);
    const bool newlyPressed = pressed && !wasPressed;
    // Kept up to date even when nobody is waiting. A trigger already held down when a wait starts
    // is therefore not caught until it is let go and pulled again.
    wasPressed = pressed;
    if (newlyPressed && isWaiting())
        finishWait(left ? leftTriggerName : rightTriggerName);
}

// The pointer leads into openPads, so it must not be kept across syncConnectedPads, which adds and
// removes entries.
PadMonitor::OpenPad* PadMonitor::findPad(int padId) {
    const auto found = std::find_if(openPads.begin(), openPads.end(),
                                    [padId](const OpenPad& pad) { return pad.state.id == padId; });
    return found == openPads.end() ? nullptr : &*found;
}

// Closes what was unplugged and opens every joystick SDL can use as a game controller.
void PadMonitor::syncConnectedPads() {
    const QStringList namesBefore = padNames();
    std::erase_if(openPads, [](const OpenPad& pad) {
        if (SDL_GameControllerGetAttached(pad.controller))
            return false;
        SDL_GameControllerClose(pad.controller);
        return true;
    });
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // A device index shifts as joysticks come and go, whereas the instance id stays with a
        // controller while it is connected. The id is therefore what tells whether this one is
        // already open.
        if (!SDL_IsGameController(index) || findPad(SDL_JoystickGetDeviceInstanceID(index)))
            continue;
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (!controller)
            continue;
        OpenPad pad;
        pad.controller = controller;
        pad.state.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        pad.state.name = controllerName(controller);
        pad.state.canRumble = SDL_GameControllerHasRumble(controller);
        openPads.push_back(pad);
    }
    const QStringList names = padNames();
    if (names != namesBefore)
        emit padsChanged(names);
}

void PadMonitor::refreshPadStates() {
    for (OpenPad& pad : openPads) {
        SDL_GameController* controller = pad.controller;
        PadState& state = pad.state;
        // The set is built anew on each poll, so a released button drops out without its release
        // event being handled.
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
    // Covers both the start, before any controller was used, and the unplugging of the current
    // one. With none open the id becomes -1, which leads to an empty PadState below.
    if (!findPad(currentPadId))
        currentPadId = openPads.empty() ? -1 : openPads.front().state.id;
    const OpenPad* current = findPad(currentPadId);
    const PadState state = current ? current->state : PadState();
    // Polls come every 16 ms, but the signal goes out only when something visible in the state has
    // changed.
    if (state == shownPad)
        return;
    shownPad = state;
    emit currentPadChanged(shownPad);
}

quint16 rumbleMagnitude(int strengthPercent) {
    const int percent = std::clamp(strengthPercent, 0, maximumPercent);
    // 100 gives 65535, the most a quint16 holds, and 50 gives 32767.5, rounded to 32768. The clamp
    // above keeps larger or negative percentages from wrapping around in the cast.
    return quint16(std::lround(percent * double(0xFFFF) / maximumPercent));
}

QString padConnectionText(const QStringList& names) {
    if (names.isEmpty())
        return QCoreApplication::translate("PadMonitor", "No controller connected.");
    return QCoreApplication::translate("PadMonitor", "Connected: %1")
        .arg(names.join(QLatin1String(", ")));
}
