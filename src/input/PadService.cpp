#include "input/PadService.h"

#include "input/PadServiceOpenPad.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

namespace {

// Fast enough that a stick on the drawing follows the hand, and far inside the half second
// in which a controller plugged in has to show.
constexpr auto pollInterval = 16ms;

PadService* runningService = nullptr;
PadService* processService = nullptr;

// Called from the application object's destructor, while Qt's timers and event loop still
// exist, so the service stops its timer and closes SDL before they go.
void endProcessService() {
    delete processService;
    processService = nullptr;
}

} // namespace

PadService::PadService(QObject* parent) : QObject(parent) {
    // Two services would take each other's events from SDL's one queue.
    Q_ASSERT(!runningService);
    runningService = this;
    pollTimer.setInterval(pollInterval);
    connect(&pollTimer, &QTimer::timeout, this, &PadService::poll);
}

PadService::~PadService() {
    // A client that goes with the service (a child, say) must not call back into what is left
    // of it once QObject's destructor runs.
    for (const QMetaObject::Connection& connection : std::as_const(pollingClients))
        disconnect(connection);
    pollingClients.clear();
    runningService = nullptr;
    if (!sdlRunning)
        return;
    // Closing a controller also stops a rumble still running on it.
    for (const OpenPad& pad : openPads)
        SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PadService& PadService::instance() {
    if (!processService) {
        processService = new PadService;
        qAddPostRoutine(endProcessService);
    }
    return *processService;
}

void PadService::setMappingFolder(const QString& folder) {
    mappingFolder = folder;
    if (sdlRunning && mappingFolder != loadedMappingFolder) {
        loadMappings();
        syncConnectedPads();
        refreshPadStates();
    }
}

void PadService::requestPolling(const QObject* client) {
    if (pollingClients.contains(client))
        return;
    pollingClients.insert(client, connect(client, &QObject::destroyed, this,
                                          [this, client] { releasePolling(client); }));
    if (isPolling())
        return;
    pollTimer.start();
    emit pollingChanged(true);
}

void PadService::releasePolling(const QObject* client) {
    const auto found = pollingClients.constFind(client);
    if (found == pollingClients.constEnd())
        return;
    disconnect(*found);
    pollingClients.erase(found);
    if (!pollingClients.isEmpty() || !isPolling())
        return;
    pollTimer.stop();
    emit pollingChanged(false);
}

QList<PadState> PadService::pads() const {
    QList<PadState> states;
    for (const OpenPad& pad : openPads)
        states.append(pad.state);
    return states;
}

QStringList PadService::padNames() const {
    QStringList names;
    for (const OpenPad& pad : openPads)
        names.append(pad.state.name);
    return names;
}

PadService::OpenPad* PadService::findPad(int padId) {
    const auto found = std::find_if(openPads.begin(), openPads.end(),
                                    [padId](const OpenPad& pad) { return pad.state.id == padId; });
    return found == openPads.end() ? nullptr : &*found;
}
