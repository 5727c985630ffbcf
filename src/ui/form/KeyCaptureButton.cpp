#include "ui/form/KeyCaptureButton.h"

#include "input/KeyLabels.h"
#include "input/KeyNames.h"
#include "input/KeyboardLayout.h"
#include "ui/form/RowWidgets.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>
#include <iterator>

namespace {

constexpr int minimumButtonWidth = 120;

// A modifier binds only when pressed alone; held while another key goes down, it is passed
// over, since the player is on the way to the key they mean.
constexpr Qt::Key modifierKeys[] = {Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Meta, Qt::Key_Alt,
                                    Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_AltGr};

bool isModifierKey(int key) {
    return std::ranges::find(modifierKeys, key) != std::end(modifierKeys);
}

QString nameOfKey(const QKeyEvent* event) {
    return scancodeNameForKeyEvent(*event, QGuiApplication::platformName());
}

// What the current layout prints on the key, as far as the press tells, for platforms whose
// keymap the program cannot read: the character it
// types, in capitals, or for a press that types none (Ctrl held) the character of its key.
QString pressedLabel(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.size() == 1 && text.front().isPrint() && !text.front().isSpace())
        return text.toUpper();
    const int key = event->key();
    if (key > ' ' && key <= 0xff && QChar(key).isPrint())
        return QString(QChar(key)).toUpper();
    return {};
}

// "Keypad 7" already says what the key labelled 7 is.
bool nameShowsLabel(const QString& name, const QString& label) {
    return name == label || name.endsWith(QLatin1Char(' ') + label);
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
    connect(&KeyboardLayout::instance(), &KeyboardLayout::changed, this,
            &KeyCaptureButton::refreshLook);
    refreshLook();
}

void KeyCaptureButton::setBinding(const QString& name) {
    if (name == boundName)
        return;
    boundName = name;
    capturedLabel.clear();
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
    pendingModifier.clear();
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
    if (event->type() == QEvent::KeyboardLayoutChange)
        refreshLook();
    if (!capturing) {
        if (event->type() == QEvent::ToolTip && !fileNote().isEmpty()) {
            showToolTip(static_cast<QHelpEvent*>(event));
            return true;
        }
        return QPushButton::event(event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so that no mnemonic or default button of the window takes the key.
        event->accept();
        return true;
    case QEvent::KeyPress:
        captureKeyPress(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        captureKeyRelease(static_cast<QKeyEvent*>(event));
        return true;
    default:
        return QPushButton::event(event);
    }
}

void KeyCaptureButton::captureKeyPress(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        endCapture();
        return;
    }
    // Alt+F4 closes the window, as everywhere; the grab keeps it from the window manager.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        endCapture();
        window()->close();
        return;
    }
    const QString name = nameOfKey(event);
    if (isModifierKey(event->key())) {
        pendingModifier = name;
        return;
    }
    pendingModifier.clear();
    if (name.isEmpty()) {
        QToolTip::showText(mapToGlobal(QPoint(0, height())),
                           tr("The game cannot use that key. Try another."), this);
        return;
    }
    finishCapture(name, pressedLabel(event));
}

// A modifier released with no other key pressed since it went down is the key meant.
void KeyCaptureButton::captureKeyRelease(const QKeyEvent* event) {
    if (pendingModifier.isEmpty() || !isModifierKey(event->key()) ||
        nameOfKey(event) != pendingModifier)
        return;
    finishCapture(pendingModifier, QString());
}

void KeyCaptureButton::finishCapture(const QString& name, const QString& label) {
    capturedLabel = label.isEmpty() || nameShowsLabel(name, label) ? QString() : label;
    const bool changed = name != boundName;
    boundName = name;
    endCapture();
    if (changed)
        emit bindingChanged(name);
}

// The layout's label where its keymap can be read; otherwise what the press told of the key
// captured last, and SDL's name for a binding from the file.
QString KeyCaptureButton::shownLabel() const {
    if (!capturedLabel.isEmpty() && !KeyboardLayout::instance().hasKeymap())
        return capturedLabel;
    return keyLabel(boundName);
}

// What the file holds, where the button shows something else.
QString KeyCaptureButton::fileNote() const {
    if (boundName.isEmpty() || shownLabel() == boundName)
        return {};
    return tr("Stored in the file as %1.").arg(boundName);
}

// The page's own tip, with what the file holds below it.
void KeyCaptureButton::showToolTip(const QHelpEvent* event) {
    const QString tip = toolTip();
    const QString note = fileNote();
    QToolTip::showText(event->globalPos(), tip.isEmpty() ? note : tip + QLatin1Char('\n') + note,
                       this);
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
    setText(boundName.isEmpty() ? tr("(unbound)") : shownLabel());
    if (conflict)
        setStyleSheet(conflictStyle());
    else if (!boundName.isEmpty() && scancodeNameSpelling(boundName).isEmpty())
        // A name typed into the file by hand that SDL reads no key from; it is kept, and marked.
        setStyleSheet(unknownNameStyle());
    else
        setStyleSheet(QString());
}
