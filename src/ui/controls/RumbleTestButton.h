#pragma once

#include <QPushButton>

class PadRumble;
class PadService;

// "Test Rumble": rumbles every connected controller for half a second at the strength chosen
// on the page. Disabled, with the reason as its tool tip, while rumble is switched off or no
// connected controller can rumble.
class RumbleTestButton : public QPushButton {
    Q_OBJECT

public:
    RumbleTestButton(PadService* pads, PadRumble* rumble, QWidget* parent = nullptr);

    void setRumbleSwitchedOn(bool on);
    void setStrength(int percent) { strengthPercent = percent; }

private:
    void refreshAvailability();

    PadRumble* rumble;
    bool rumbleSwitchedOn = true;
    int strengthPercent = 100;
};

// Why the rumble test cannot run, or empty when it can.
QString rumbleTestBlocker(bool rumbleSwitchedOn, bool anyPadCanRumble);
