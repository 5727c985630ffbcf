#include "ui/KeyCaptureButton.h"

#include "ui/KeyNames.h"
#include "ui/RowWidgets.h"

#include <QKeyEvent>
#include <QToolTip>

namespace {

constexpr int minimumButtonWidth = 120;

// Pressed alone these never make a binding; the player is on the way to the key they mean.
constexpr Qt::Key modifierKeys[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Meta,
                                    Qt::Key_Alt,   Qt::Key_Super_L, Qt::Key_Super_R,
                                    Qt::Key_AltGr, Qt::Key_unknown};

bool isModifierKey(int key) {
    for (const Qt::Key modifier : modifierKeys) {
        if (key == modifier)
            return true;
    }
    return false;
}

const QString capturingStyle = QStringLiteral("font-style: italic;");

QString conflictStyle() {
    return QStringLiteral("color: %1; font-weight: bold;").arg(errorColour);
}

QString unknownNameStyle() {
    return QStringLiteral("color: %1;").arg(unknownNameColour);
}

} // namespace

KeyCaptureButton::KeyCaptureButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumWidth(minimumButtonWidth);
    connect(this, &QPushButton::clicked, this, &KeyCaptureButton::beginCapture);
    refreshLook();
}

void KeyCaptureButton::setBinding(const QString& name) {
    if (name == boundName)
        return;
    boundName = name;
    refreshLook();
}

void KeyCaptureButton::setConflict(bool on) {
    if (on == conflict)
        return;
    conflict = on;
    refreshLook();
}

void KeyCaptureButton::beginCapture() {
    if (capturing)
        return;
    capturing = true;
    // Grabbed, so the key reaches this button and not a shortcut or the focused control.
    grabKeyboard();
    refreshLook();
}

void KeyCaptureButton::endCapture() {
    if (!capturing)
        return;
    capturing = false;
    releaseKeyboard();
    refreshLook();
}

bool KeyCaptureButton::event(QEvent* event) {
    if (!capturing)
        return QPushButton::event(event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so that no mnemonic or default button of the window takes the key.
        event->accept();
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::KeyPress:
        captureKey(static_cast<QKeyEvent*>(event));
        return true;
    default:
        return QPushButton::event(event);
    }
}

void KeyCaptureButton::captureKey(const QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        endCapture();
        return;
    }
    if (isModifierKey(key))
        return;
    const QString name = scancodeNameForKey(key, event->modifiers().testFlag(Qt::KeypadModifier));
    if (name.isEmpty()) {
        QToolTip::showText(mapToGlobal(QPoint(0, height())),
                           tr("No SDL scancode for that key. Try another."), this);
        return;
    }
    endCapture();
    if (name == boundName)
        return;
    boundName = name;
    refreshLook();
    emit bindingChanged(name);
}

// Clicking elsewhere or switching windows cancels the capture without a change.
void KeyCaptureButton::focusOutEvent(QFocusEvent* event) {
    endCapture();
    QPushButton::focusOutEvent(event);
}

void KeyCaptureButton::refreshLook() {
    if (capturing) {
        setText(tr("press a key…"));
        setStyleSheet(capturingStyle);
        return;
    }
    setText(boundName.isEmpty() ? tr("(unbound)") : boundName);
    if (conflict)
        setStyleSheet(conflictStyle());
    else if (!boundName.isEmpty() && !isKnownScancodeName(boundName))
        // A name typed into the file by hand; the game may still take it, so it is only marked.
        setStyleSheet(unknownNameStyle());
    else
        setStyleSheet(QString());
}
