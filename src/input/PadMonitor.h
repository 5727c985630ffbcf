#pragma once

#include "input/PadState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <vector>

// Follows the player's controllers through SDL's game-controller API, the one the game reads
// them with. SDL starts at the first poll after the first activation, so it never delays the
// window's first frame, and only its game-controller part starts: no SDL window, no video.
// While inactive nothing is polled and no time is spent; activating it again catches up with
// controllers plugged in or out meanwhile. One monitor per process: SDL's event queue is shared.
class PadMonitor : public QObject {
    Q_OBJECT

public:
    explicit PadMonitor(QObject* parent = nullptr);
    ~PadMonitor() override;

    // Where a gamecontrollerdb.txt (the community's mapping file) is looked for; its mappings
    // are added when SDL starts, before any controller is opened.
    void setMappingFolder(const QString& folder);

    // On while the controller page is on screen. Going inactive ends a wait and stops a rumble,
    // which SDL would otherwise only stop at a later poll.
    void setActive(bool active);
    bool isActive() const { return pollTimer.isActive(); }
    int pollCount() const { return polls; }

    // The connected controllers in the order they were connected.
    QList<PadState> pads() const;
    QStringList padNames() const;
    // The controller that last had a button pressed or a stick or trigger moved well away from
    // rest; the first one until then; a disconnected state when there is none.
    PadState currentPad() const;
    bool anyPadCanRumble() const;

    // A trigger counts as a press from this fraction of its travel on; until its owner sets
    // the player's setting, only at a full pull.
    void setTriggerThreshold(double fraction);
    void setWaitTimeout(std::chrono::milliseconds timeout) { waitTimeout = timeout; }

    // Waits for the next button pressed on any controller; starting a new wait ends the one
    // before. The wait ends with buttonCaught, or after the timeout, or with cancelWait.
    void waitForButton();
    void cancelWait();
    bool isWaiting() const { return waiting; }

    // Rumbles every controller that can for half a second, at 0 to 100 percent.
    void rumble(int strengthPercent);

signals:
    void padsChanged(const QStringList& names);
    // The current controller changed, or what it reports did.
    void currentPadChanged(const PadState& pad);
    // The button that ended a wait, by SDL's name; waitEnded follows.
    void buttonCaught(const QString& sdlName);
    // Every wait ends with this, whether a button was caught, the time ran out or it was
    // cancelled.
    void waitEnded();

private:
    struct OpenPad;

    void poll();
    bool startSdl();
    void loadMappings();
    void onButtonDown(int padId, int button);
    void onAxisMotion(int padId, int axis, int value);
    void finishWait(const QString& sdlName);
    void syncConnectedPads();
    void refreshPadStates();
    void stopRumble();
    OpenPad* findPad(int padId);

    QTimer pollTimer;
    QTimer waitDeadline;
    std::chrono::milliseconds waitTimeout;
    QString mappingFolder;
    std::vector<OpenPad> openPads;
    PadState shownPad;
    int currentPadId = -1;
    double triggerThreshold = 1;
    int polls = 0;
    bool waiting = false;
    bool sdlStartTried = false;
    bool sdlRunning = false;
};

// SDL's rumble magnitude for a strength in percent, rounded to the nearest: 50 gives 0x8000.
quint16 rumbleMagnitude(int strengthPercent);

// The status line of the controller page: the connected controllers by name, or that there are
// none.
QString padConnectionText(const QStringList& names);
