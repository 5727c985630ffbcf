#pragma once

#include <QPushButton>

class QHelpEvent;

// The control of one keyboard binding: holds the bound SDL scancode name and shows the key as
// the player's layout labels it; a click arms it and the next key press with a name becomes the
// binding. Where the label is not the name, the tool tip tells what the file holds, and the
// label follows the player's switches of layout. Escape cancels; a
// modifier binds itself when it is released with no other key pressed meanwhile, and is passed
// over when another key follows; losing the focus gives up. A binding shared with another
// control is drawn red and bold, a name the editor does not know amber.
class KeyCaptureButton : public QPushButton {
    Q_OBJECT

public:
    explicit KeyCaptureButton(QWidget* parent = nullptr);

    // Empty means unbound.
    QString binding() const { return boundName; }
    // Shows a name from the file or a reset; never emits bindingChanged.
    void setBinding(const QString& name);
    void setConflict(bool on);

    void beginCapture();
    void endCapture();
    bool isCapturing() const { return capturing; }

signals:
    // Only when the player captured a name that differs from the one shown before.
    void bindingChanged(const QString& sdlName);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void captureKeyPress(const QKeyEvent* event);
    void captureKeyRelease(const QKeyEvent* event);
    void finishCapture(const QString& name, const QString& label);
    QString shownLabel() const;
    QString fileNote() const;
    void showToolTip(const QHelpEvent* event);
    void refreshLook();

    QString boundName;
    // What the press of the captured key typed, when that differs from its name; the label
    // where the keymap cannot be read, until the binding changes otherwise.
    QString capturedLabel;
    // The name of a modifier pressed during the capture with no other key after it.
    QString pendingModifier;
    bool capturing = false;
    bool conflict = false;
};
