#pragma once

#include "input/PadButtonLabels.h"

#include <QLatin1String>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

// SDL's names of the two trigger axes. A binding may name them like a button; a trigger counts
// as pressed once it is pulled past the trigger threshold.
inline constexpr QLatin1String leftTriggerName("lefttrigger");
inline constexpr QLatin1String rightTriggerName("righttrigger");

// What a controller binding may name, as SDL names it and in SDL's order: the buttons of a
// standard controller ("a" to "dpright"), then the two triggers, since the GameCube's L and R
// are triggers.
QStringList bindablePadControls();

// What one controller reported at the last poll, in SDL's game-controller terms. A
// default-constructed state stands for "no controller".
struct PadState {
    int id = -1; // SDL's instance id of the controller
    QString name;
    PadFamily family = PadFamily::Generic; // whose labels are printed on its buttons
    bool canRumble = false;
    QSet<QString> heldButtons; // SDL names of the buttons held down: "a", "dpup", …
    // Each axis from -1 to 1, y growing downwards as SDL reports it.
    QPointF leftStick;
    QPointF rightStick;
    // From 0 at rest to 1 pulled fully.
    double leftTrigger = 0;
    double rightTrigger = 0;

    bool isConnected() const { return id >= 0; }
    bool operator==(const PadState& other) const = default;
};

// A trigger pulled at least as far as the threshold (both fractions of full travel).
bool isTriggerPressed(double travel, double threshold);

// Whether the control an SDL name stands for is held: a button, or a trigger past the threshold.
bool isHeld(const PadState& pad, const QString& sdlName, double triggerThreshold);
