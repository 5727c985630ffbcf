#pragma once

#include <QPushButton>

// The control of one keyboard binding: shows the bound SDL scancode name; a click arms it and
// the next key press with a name becomes the binding. Escape cancels, modifiers alone are
// ignored, and losing the focus gives up. A binding shared with another control is drawn red
// and bold, a name the editor does not know amber.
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

signals:
    // Only when the player captured a name that differs from the one shown before.
    void bindingChanged(const QString& sdlName);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void captureKey(const QKeyEvent* event);
    void refreshLook();

    QString boundName;
    bool capturing = false;
    bool conflict = false;
};
