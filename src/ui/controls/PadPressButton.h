#pragma once

#include <QPushButton>

class PadPressWait;
class PadService;
class QComboBox;

// Beside a controller binding's drop-down: clicked, it waits for the next button pressed on any
// controller, and that button's SDL name becomes the drop-down's choice. Escape, a click
// elsewhere, a second click or the end of the wait keep the old choice. With no
// controller connected it is disabled and its tool tip says so.
class PadPressButton : public QPushButton {
    Q_OBJECT

public:
    // The button's accessible name is made from the drop-down's, so set that first.
    PadPressButton(PadService* pads, PadPressWait* wait, QComboBox* bindingChoice,
                   QWidget* parent = nullptr);

    bool isWaiting() const { return waiting; }

signals:
    // Only when a pressed button changed the drop-down's choice.
    void bindingChanged(const QString& sdlName);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onClicked();
    void onButtonCaught(const QString& sdlName);
    void onWaitEnded();
    void enableForConnectedPads(const QStringList& padNames);
    void refreshLook();

    PadPressWait* wait;
    QComboBox* bindingChoice;
    bool waiting = false;
};
