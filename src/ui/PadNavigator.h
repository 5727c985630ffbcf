#pragma once

#include "input/PadState.h"
#include "ui/PadFocusSearch.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class PadFocusMarker;
class PadHintBar;
class PadPressWait;
class PadService;
class QAbstractButton;
class QTabWidget;
class QWidget;

// The whole window by pad, for the couch and the Steam Deck: the D-pad and the left stick move
// the focus to the nearest control that way, the bottom face button operates it, the right one
// goes back, the shoulders switch tabs and the triggers the pages inside one, left and right
// change a slider or a drop-down in place, Start saves and Back opens the focused setting's
// help. Where Qt already does the right thing the pad's press becomes the key that does it, so
// the controls behave as they do from the keyboard.
//
// The pads are read only while the application is the active one: never while the game runs
// in front of it. Nothing is read while a Press… button waits for a binding, and while one pad
// drives the window a second one is ignored. The pads are first opened after the window's
// first frame, so the window appears as fast as without them.
class PadNavigator : public QObject {
    Q_OBJECT

public:
    PadNavigator(QWidget& window, QTabWidget& tabs, QAbstractButton& saveButton, PadService& pads);
    ~PadNavigator() override;
    PadNavigator(const PadNavigator&) = delete;
    PadNavigator& operator=(const PadNavigator&) = delete;

    // Belongs at the end of the window's status line; shown only while a pad is in use.
    PadHintBar* hintBar() const { return hints; }
    // Finds the window's Press… waits, those of pages built since too.
    void watchPressWaits();

signals:
    // The hint bar was shown, hidden or given other words.
    void hintsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void followApplicationState(Qt::ApplicationState state);
    void onPadState(const PadState& pad);
    bool mayDrive(const PadState& pad) const;
    bool isQuiet() const;
    void onButton(const QString& sdlName);
    void onDirectionHeld(PadDirection direction);
    void repeatDirection();
    void move(PadDirection direction);
    void activate();
    void goBack();
    void switchTab(QTabWidget* tabWidget, int step);
    void openHelp();
    void focusControl(QWidget* control);
    void setPadInUse(bool inUse);
    void refreshMarks();

    QWidget& window;
    QTabWidget& tabs;
    QAbstractButton& saveButton;
    PadService& pads;
    PadHintBar* hints;
    PadFocusMarker* marker;
    QList<QPointer<PadPressWait>> pressWaits;
    QTimer repeat;
    QElapsedTimer sinceOwnerInput;
    PadState previous;
    PadDirection heldDirection = PadDirection::None;
    int owner = -1;
    // A press that ended a Press… wait is the binding, not a command: the poll that delivered
    // it is ignored.
    int quietPoll = -1;
    // A pad drove the window last, not the mouse or the keyboard.
    bool padInUse = false;
};
