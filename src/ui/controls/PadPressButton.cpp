#include "ui/controls/PadPressButton.h"

#include "input/PadPressWait.h"
#include "input/PadService.h"
#include "ui/form/RowWidgets.h"

#include <QComboBox>
#include <QKeyEvent>
#include <algorithm>

namespace {

bool isEscape(const QEvent* event) {
    return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace

PadPressButton::PadPressButton(PadService* pads, PadPressWait* wait, QComboBox* bindingChoice,
                               QWidget* parent)
    : QPushButton(parent), wait(wait), bindingChoice(bindingChoice) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Press a controller button for %1").arg(bindingChoice->accessibleName()));
    // As wide as its longer text, so that the row does not shift when the wait begins, and no
    // wider: it stays small beside its drop-down however wide the row is.
    setText(tr("Waiting…"));
    const int waitingWidth = sizeHint().width();
    refreshLook();
    setFixedWidth(std::max(waitingWidth, sizeHint().width()));

    connect(this, &QPushButton::clicked, this, &PadPressButton::onClicked);
    connect(wait, &PadPressWait::caught, this, &PadPressButton::onButtonCaught);
    connect(wait, &PadPressWait::ended, this, &PadPressButton::onWaitEnded);
    connect(pads, &PadService::padsChanged, this, &PadPressButton::enableForConnectedPads);
    enableForConnectedPads(pads->padNames());
}

// The wait is one for the whole page; this button only answers to the wait it began.
// Starting it ends another button's wait first, before this one counts as waiting.
void PadPressButton::onClicked() {
    if (waiting) {
        wait->cancel();
        return;
    }
    wait->start();
    waiting = true;
    // Escape and a click elsewhere reach the button only while it has the focus.
    setFocus(Qt::OtherFocusReason);
    refreshLook();
}

void PadPressButton::onButtonCaught(const QString& sdlName) {
    if (!waiting)
        return;
    const QString before = bindingChoice->currentData().toString();
    selectChoiceValue(bindingChoice, sdlName);
    if (bindingChoice->currentData().toString() != before)
        emit bindingChanged(sdlName);
}

void PadPressButton::onWaitEnded() {
    if (!waiting)
        return;
    waiting = false;
    refreshLook();
}

void PadPressButton::enableForConnectedPads(const QStringList& padNames) {
    const bool anyPad = !padNames.isEmpty();
    if (!anyPad && waiting)
        wait->cancel();
    setEnabled(anyPad);
    setToolTip(anyPad ? tr("Waits five seconds for a button on any connected controller.")
                      : tr("Connect a controller to bind a button by pressing it."));
}

bool PadPressButton::event(QEvent* event) {
    if (waiting &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        isEscape(event)) {
        // Claimed, so that Escape does not also close a dialog or reach a shortcut.
        if (event->type() == QEvent::KeyPress)
            wait->cancel();
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void PadPressButton::focusOutEvent(QFocusEvent* event) {
    if (waiting)
        wait->cancel();
    QPushButton::focusOutEvent(event);
}

void PadPressButton::refreshLook() {
    setText(waiting ? tr("Waiting…") : tr("Press…"));
}
