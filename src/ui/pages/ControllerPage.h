#pragma once

#include "input/PadButtonLabels.h"
#include "ui/form/SettingsPage.h"

#include <QCoreApplication>
#include <QHash>

class PadDrawing;
class PadPressWait;
class PadRumble;
class PadService;
class PageHost;
class QComboBox;
class SettingBinder;
struct Binding;

// The Controls tab's Controller page: which pad button each GameCube button comes from, picked
// from SDL's names or pressed on the player's own controller; the sticks, triggers and rumble;
// and the controller drawn as the game will see it. Controllers are followed only while the
// page is on screen.
class ControllerPage : public SettingsPage {
    Q_DECLARE_TR_FUNCTIONS(ControllerPage)

public:
    explicit ControllerPage(PageHost& host);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* makeButtonChoice(const Binding& binding);
    void addStickAndRumbleRows(SettingBinder& binder);
    void showBindingsInDrawing();
    void labelButtonChoices(PadFamily family);
    void followVisibility();
    void reset();

    PageHost& host;
    PadService& pads;
    PadPressWait* pressWait;
    PadRumble* rumble;
    PadDrawing* drawing;
    QHash<QString, QComboBox*> buttonChoices;      // by binding key
    PadFamily labelledFamily = PadFamily::Generic; // whose labels the drop-downs show
};
