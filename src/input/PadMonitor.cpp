/*
 * Answers questions about the open controllers and runs the wait for a button press and the
 * rumble. Two timers drive it: pollTimer, whose running state doubles as the active flag, and the
 * single-shot waitDeadline, which cancels a wait that takes too long. The waiting flag is set by
 * waitForButton and cleared by whichever of cancelWait and finishWait comes first.
 */
#include "input/PadMonitor.h"

#include "input/PadMonitorOpenPad.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// Fast enough that a stick on the drawing follows the hand, and far inside the half second
// in which a controller plugged in has to show.
constexpr auto pollInterval = 16ms;
constexpr auto defaultWaitTimeout = 5s;
constexpr auto rumbleDuration = 500ms;
constexpr int maximumPercent = 100;

} // namespace

PadMonitor::PadMonitor(QObject* parent) : QObject(parent), waitTimeout(defaultWaitTimeout) {
    pollTimer.setInterval(pollInterval);
    connect(&pollTimer, &QTimer::timeout, this, &PadMonitor::poll);
    waitDeadline.setSingleShot(true);
    connect(&waitDeadline, &QTimer::timeout, this, &PadMonitor::cancelWait);
}

PadMonitor::~PadMonitor() {
    if (!sdlRunning)
        return;
    // The handles are usable only while the subsystem runs, so rumbles stop and controllers close
    // before it quits.
    stopRumble();
    for (const OpenPad& pad : openPads)
        SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void PadMonitor::setMappingFolder(const QString& folder) {
    mappingFolder = folder;
}

void PadMonitor::setActive(bool active) {
    // A repeated call changes nothing; starting the running timer again would restart its interval
    // and put off the next poll.
    if (active == isActive())
        return;
    if (active) {
        pollTimer.start();
        return;
    }
    pollTimer.stop();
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
    // An older wait reports its end here, before the new one sets the flag and gets the full
    // timeout.
    cancelWait();
    waiting = true;
    waitDeadline.start(waitTimeout);
}

void PadMonitor::cancelWait() {
    if (!waiting)
        return;
    // Cleared before the signal, so that a slot calling cancelWait again returns at once instead
    // of emitting waitEnded twice.
    waiting = false;
    waitDeadline.stop();
    emit waitEnded();
}

void PadMonitor::finishWait(const QString& sdlName) {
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

// The pointer goes into the vector, so it holds only until openPads next gains or loses an entry;
// null when no pad has the id.
PadMonitor::OpenPad* PadMonitor::findPad(int padId) {
    const auto found = std::find_if(openPads.begin(), openPads.end(),
                                    [padId](const OpenPad& pad) { return pad.state.id == padId; });
    return found == openPads.end() ? nullptr : &*found;
}

quint16 rumbleMagnitude(int strengthPercent) {
    // Clamping keeps the result within 16 bits: 25 gives 16383.75, rounded to 16384, while 150
    // counts as 100 and gives 65535.
    const int percent = std::clamp(strengthPercent, 0, maximumPercent);
    return quint16(std::lround(percent * double(0xFFFF) / maximumPercent));
}

QString padConnectionText(const QStringList& names) {
    if (names.isEmpty())
        return QCoreApplication::translate("PadMonitor", "No controller connected.");
    // Counted, so that languages which agree the word with the number can say one pad or several.
    return QCoreApplication::translate("PadMonitor", "Connected: %1", nullptr, int(names.size()))
        .arg(names.join(QLatin1String(", ")));
}
