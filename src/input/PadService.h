#pragma once

#include "input/PadState.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

// The player's controllers, read through SDL's game-controller API, the one the game reads them
// with. One service per process, since SDL's event queue is shared: the program uses instance(),
// which lives until the application object ends and then shuts SDL down.
//
// SDL starts at the first poll, so it never delays the window's first frame, and only its
// game-controller part starts: no SDL window, no video. Polling runs only while some client
// asks for it; without one nothing is polled and no time is spent, and the next request catches
// up with controllers plugged in or out meanwhile.
class PadService : public QObject {
    Q_OBJECT

public:
    explicit PadService(QObject* parent = nullptr);
    ~PadService() override;
    PadService(const PadService&) = delete;
    PadService& operator=(const PadService&) = delete;

    // The process's service, made at the first call and ended by the application's destructor.
    static PadService& instance();

    // Where a gamecontrollerdb.txt (the community's mapping file) is looked for. Its mappings
    // are added when SDL starts, before any controller is opened, or at once when SDL already
    // runs, so that joysticks they describe become controllers.
    void setMappingFolder(const QString& folder);

    // Polling runs while at least one client asks for it; a client that is destroyed no longer
    // asks. Asking twice counts once.
    void requestPolling(const QObject* client);
    void releasePolling(const QObject* client);
    bool isPolling() const { return pollTimer.isActive(); }
    int pollCount() const { return polls; }

    // The connected controllers in the order they were connected.
    QList<PadState> pads() const;
    QStringList padNames() const;
    // The controller that last had a button pressed or a stick or trigger moved well away from
    // rest; the first one until then; a disconnected state when there is none.
    PadState currentPad() const { return shownPad; }

signals:
    void pollingChanged(bool polling);
    void padsChanged(const QStringList& names);
    // The current controller changed, or what it reports did.
    void currentPadChanged(const PadState& pad);
    // A button went down on any controller, by SDL's name.
    void buttonPressed(const QString& sdlName);
    // A trigger moved on any controller, from and to fractions of its travel.
    void triggerMoved(const QString& sdlName, double from, double to);

private:
    struct OpenPad;

    void poll();
    bool startSdl();
    void loadMappings();
    void onButtonDown(int padId, int button);
    void onAxisMotion(int padId, int axis, int value);
    void syncConnectedPads();
    void refreshPadStates();
    OpenPad* findPad(int padId);

    QTimer pollTimer;
    QHash<const QObject*, QMetaObject::Connection> pollingClients;
    QString mappingFolder;
    QString loadedMappingFolder;
    std::vector<OpenPad> openPads;
    PadState shownPad;
    int currentPadId = -1;
    int polls = 0;
    bool sdlStartTried = false;
    bool sdlRunning = false;
};
