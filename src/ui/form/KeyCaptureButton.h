#pragma once

#include <QPushButton>

class QHelpEvent;

// The control of one keyboard binding: shows the bound SDL scancode name; a click arms it and
// the next key press with a name becomes the binding. The name is the key's position, so where
// the layout prints another character on the key the tool tip tells which. Escape cancels; a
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
    void showToolTip(const QHelpEvent* event);
    void refreshLook();

    QString boundName;
    // Set when the captured key's label differs from its name ("Z: the key labelled Y ...");
    // shown below the tool tip until the binding changes otherwise.
    QString labelNote;
    // The name of a modifier pressed during the capture with no other key after it.
    QString pendingModifier;
    bool capturing = false;
    bool conflict = false;
};
