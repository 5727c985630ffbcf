#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

class PadService;

// Waits for the next button pressed, or trigger pulled, on any controller, to bind it. One wait
// at a time: starting a new one ends the one before. A wait ends with caught, or after the
// timeout, or with cancel, or when the service stops polling, since nothing could end it then.
class PadPressWait : public QObject {
    Q_OBJECT

public:
    explicit PadPressWait(PadService& service, QObject* parent = nullptr);

    // A trigger counts as a press when a pull crosses this fraction of its travel; until its
    // owner sets the player's setting, only at a full pull.
    void setTriggerThreshold(double fraction) { triggerThreshold = fraction; }
    void setTimeout(std::chrono::milliseconds timeout) { this->timeout = timeout; }

    void start();
    void cancel();
    bool isWaiting() const { return waiting; }

signals:
    // The button or trigger that ended a wait, by SDL's name; ended follows.
    void caught(const QString& sdlName);
    // Every wait ends with this, whether something was caught, the time ran out or it was
    // cancelled.
    void ended();

private:
    void onTriggerMoved(const QString& sdlName, double from, double to);
    void finish(const QString& sdlName);

    QTimer deadline;
    std::chrono::milliseconds timeout;
    double triggerThreshold = 1;
    bool waiting = false;
};
