#pragma once

#include <QObject>

class PadService;

// Rumbles the connected controllers that can, for half a second; stopped early when the
// service stops polling (SDL would otherwise stop it only at a later poll) and when it ends.
class PadRumble : public QObject {
    Q_OBJECT

public:
    explicit PadRumble(PadService& service, QObject* parent = nullptr);
    ~PadRumble() override;

    bool anyPadCanRumble() const;
    // At 0 to 100 percent of full strength.
    void start(int strengthPercent);
    void stop();

private:
    void rumbleAll(quint16 magnitude, int milliseconds);

    PadService& service;
};

// SDL's rumble magnitude for a strength in percent, rounded to the nearest: 50 gives 0x8000.
quint16 rumbleMagnitude(int strengthPercent);
