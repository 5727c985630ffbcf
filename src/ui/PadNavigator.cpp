#include "ui/PadNavigator.h"

#include "input/PadPressWait.h"
#include "input/PadService.h"
#include "ui/FirstFrame.h"
#include "ui/GameMode.h"
#include "ui/PadFocusMarker.h"
#include "ui/PadHelpButton.h"
#include "ui/PadHintBar.h"
#include "ui/PadHints.h"
#include "ui/form/InfoButton.h"
#include "ui/form/KeyCaptureButton.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QUrl>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// A stick this far from rest points the way it leans most.
constexpr double stickTravel = 0.5;
constexpr double triggerTravel = 0.5;
// Held, a direction moves again after the first delay and then at the steady pace.
constexpr auto firstRepeat = 400ms;
constexpr auto steadyRepeat = 120ms;
// A pad that was used this recently keeps the window to itself.
constexpr auto ownerHandover = std::chrono::milliseconds(3s);
// Room left around a control scrolled into view, for its frame.
constexpr int scrollMargin = 24;

PadDirection stickDirection(const QPointF& stick) {
    if (std::max(std::abs(stick.x()), std::abs(stick.y())) < stickTravel)
        return PadDirection::None;
    if (std::abs(stick.x()) > std::abs(stick.y()))
        return stick.x() < 0 ? PadDirection::Left : PadDirection::Right;
    return stick.y() < 0 ? PadDirection::Up : PadDirection::Down;
}

PadDirection heldDirectionOf(const PadState& pad) {
    const QSet<QString>& held = pad.heldButtons;
    if (held.contains(QStringLiteral("dpup")))
        return PadDirection::Up;
    if (held.contains(QStringLiteral("dpdown")))
        return PadDirection::Down;
    if (held.contains(QStringLiteral("dpleft")))
        return PadDirection::Left;
    if (held.contains(QStringLiteral("dpright")))
        return PadDirection::Right;
    return stickDirection(pad.leftStick);
}

// The buttons the navigator answers, in the order it handles those pressed in one poll.
const QStringList commandButtons = {
    QStringLiteral("a"),
    QStringLiteral("b"),
    QStringLiteral("leftshoulder"),
    QStringLiteral("rightshoulder"),
    QStringLiteral("start"),
    QStringLiteral("back"),
};

void sendKey(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// Where keys for an open pop-up go: its list, or the pop-up itself.
QWidget* popupTarget(QWidget* popup) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == popup || popup->isAncestorOf(focus)) ? focus : popup;
}

bool isTrigger(double before, double now) {
    return before < triggerTravel && now >= triggerTravel;
}

} // namespace

PadNavigator::PadNavigator(QWidget& window, QTabWidget& tabs, QAbstractButton& saveButton,
                           PadService& pads)
    : QObject(&window), window(window), tabs(tabs), saveButton(saveButton), pads(pads),
      hints(new PadHintBar), marker(new PadFocusMarker(this)) {
    watchPressWaits();
    repeat.setSingleShot(true);
    connect(&repeat, &QTimer::timeout, this, &PadNavigator::repeatDirection);
    afterFirstFrame(window, this, [this] { start(); });
}

void PadNavigator::watchPressWaits() {
    for (PadPressWait* wait : window.findChildren<PadPressWait*>()) {
        if (pressWaits.contains(wait))
            continue;
        pressWaits.append(wait);
        connect(wait, &PadPressWait::ended, this, [this] { quietPoll = pads.pollCount(); });
    }
}

PadNavigator::~PadNavigator() {
    qApp->removeEventFilter(this);
}

// Opening the pads waits for the first frame: SDL's start takes longer than the window's.
void PadNavigator::start() {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &PadNavigator::followApplicationState);
    // Handled from the event loop, not inside the poll: a dialog a press opens runs its own
    // loop, and the poll's timer cannot fire again until the poll that opened it returns.
    connect(&pads, &PadService::currentPadChanged, this, [this](const PadState& pad) {
        QMetaObject::invokeMethod(
            this, [this, pad] { onPadState(pad); }, Qt::QueuedConnection);
    });
    connect(qApp, &QApplication::focusChanged, this, [this] { refreshMarks(); });
    followApplicationState(QGuiApplication::applicationState());
}

void PadNavigator::followApplicationState(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        pads.requestPolling(this);
        return;
    }
    pads.releasePolling(this);
    repeat.stop();
    heldDirection = PadDirection::None;
}

bool PadNavigator::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // The player went back to the keyboard or the mouse; the pad's own presses arrive as
    // keys sent from here, which are not spontaneous.
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        if (event->spontaneous())
            setPadInUse(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool PadNavigator::mayDrive(const PadState& pad) const {
    if (!pad.isConnected() || QGuiApplication::applicationState() != Qt::ApplicationActive ||
        !window.isVisible())
        return false;
    if (pad.id == owner || owner < 0 || !sinceOwnerInput.isValid() ||
        sinceOwnerInput.hasExpired(ownerHandover.count()))
        return true;
    const QList<PadState> connected = pads.pads();
    return std::none_of(connected.begin(), connected.end(),
                        [this](const PadState& other) { return other.id == owner; });
}

bool PadNavigator::isQuiet() const {
    if (pads.pollCount() == quietPoll)
        return true;
    return std::any_of(
        pressWaits.begin(), pressWaits.end(),
        [](const QPointer<PadPressWait>& wait) { return wait && wait->isWaiting(); });
}

void PadNavigator::onPadState(const PadState& pad) {
    if (!mayDrive(pad))
        return;
    const PadState before = pad.id == previous.id ? previous : PadState();
    previous = pad;
    owner = pad.id;
    if (isQuiet()) {
        repeat.stop();
        heldDirection = PadDirection::None;
        return;
    }
    const QSet<QString> pressed = pad.heldButtons - before.heldButtons;
    const bool leftTrigger = isTrigger(before.leftTrigger, pad.leftTrigger);
    const bool rightTrigger = isTrigger(before.rightTrigger, pad.rightTrigger);
    const PadDirection direction = heldDirectionOf(pad);
    if (!pressed.isEmpty() || leftTrigger || rightTrigger || direction != PadDirection::None)
        sinceOwnerInput.start();
    for (const QString& button : commandButtons) {
        if (pressed.contains(button))
            onButton(button);
    }
    if (leftTrigger || rightTrigger) {
        setPadInUse(true);
        if (auto* pages = qobject_cast<QTabWidget*>(tabs.currentWidget()))
            switchTab(pages, rightTrigger ? 1 : -1);
    }
    onDirectionHeld(direction);
}

void PadNavigator::onButton(const QString& sdlName) {
    setPadInUse(true);
    const bool inMainWindow =
        !QApplication::activePopupWidget() && QApplication::activeWindow() == &window;
    if (sdlName == QLatin1String("a"))
        activate();
    else if (sdlName == QLatin1String("b"))
        goBack();
    else if (inMainWindow && sdlName == QLatin1String("leftshoulder"))
        switchTab(&tabs, -1);
    else if (inMainWindow && sdlName == QLatin1String("rightshoulder"))
        switchTab(&tabs, 1);
    else if (inMainWindow && sdlName == QLatin1String("start"))
        saveButton.click();
    else if (inMainWindow && sdlName == QLatin1String("back"))
        openHelp();
    refreshMarks();
}

void PadNavigator::onDirectionHeld(PadDirection direction) {
    if (direction == heldDirection)
        return;
    heldDirection = direction;
    if (direction == PadDirection::None) {
        repeat.stop();
        return;
    }
    setPadInUse(true);
    move(direction);
    repeat.start(firstRepeat);
}

void PadNavigator::repeatDirection() {
    if (heldDirection == PadDirection::None || isQuiet())
        return;
    move(heldDirection);
    repeat.start(steadyRepeat);
}

void PadNavigator::move(PadDirection direction) {
    const bool sideways = direction == PadDirection::Left || direction == PadDirection::Right;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        if (!sideways)
            sendKey(popupTarget(popup), direction == PadDirection::Up ? Qt::Key_Up : Qt::Key_Down);
        refreshMarks();
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (auto* capture = qobject_cast<KeyCaptureButton*>(focus); capture && capture->isCapturing())
        return;
    if (sideways && focus) {
        // Changed in place, as the arrow keys change them: a closed drop-down steps through its
        // items with the up and down arrows.
        const bool forward = direction == PadDirection::Right;
        Qt::Key key = Qt::Key_unknown;
        if (qobject_cast<QComboBox*>(focus))
            key = forward ? Qt::Key_Down : Qt::Key_Up;
        else if (qobject_cast<QAbstractSpinBox*>(focus))
            key = forward ? Qt::Key_Up : Qt::Key_Down;
        else if (qobject_cast<QAbstractSlider*>(focus))
            key = forward ? Qt::Key_Right : Qt::Key_Left;
        if (key != Qt::Key_unknown) {
            sendKey(focus, key);
            refreshMarks();
            return;
        }
    }
    QWidget* scope = QApplication::activeWindow();
    if (!scope)
        return;
    if (QWidget* next = nextFocusInDirection(scope, focus, direction))
        focusControl(next);
}

void PadNavigator::activate() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        sendKey(popupTarget(popup), Qt::Key_Return);
        return;
    }
    QWidget* scope = QApplication::activeWindow();
    QWidget* focus = QApplication::focusWidget();
    if (!scope)
        return;
    if (!focus || !scope->isAncestorOf(focus)) {
        if (QWidget* first = firstFocusIn(scope))
            focusControl(first);
        return;
    }
    if (auto* capture = qobject_cast<KeyCaptureButton*>(focus); capture && capture->isCapturing())
        return;
    // A drop-down opens whether or not it can be typed in; Space would type into one that can.
    if (auto* choice = qobject_cast<QComboBox*>(focus)) {
        choice->showPopup();
        return;
    }
    // Under Steam's Game Mode there is no keyboard at hand: a text field opens Steam's own,
    // whose keys arrive as typed ones.
    if (qobject_cast<QLineEdit*>(focus) && isGameMode()) {
        QDesktopServices::openUrl(QUrl(QStringLiteral("steam://open/keyboard")));
        return;
    }
    // A button, a check box, a help button or a key capture answers Space as it does a click.
    if (qobject_cast<QAbstractButton*>(focus))
        sendKey(focus, Qt::Key_Space);
}

// Escape closes a pop-up, a help panel or a dialog (as its Cancel) and ends a key capture.
void PadNavigator::goBack() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        sendKey(popupTarget(popup), Qt::Key_Escape);
        return;
    }
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (target)
        sendKey(target, Qt::Key_Escape);
}

void PadNavigator::switchTab(QTabWidget* tabWidget, int step) {
    const int count = tabWidget->count();
    if (count < 2)
        return;
    tabWidget->setCurrentIndex((tabWidget->currentIndex() + step + count) % count);
    if (QWidget* first = firstFocusIn(tabs.currentWidget()))
        focusControl(first);
}

void PadNavigator::openHelp() {
    if (InfoButton* help = helpButtonFor(QApplication::focusWidget()))
        help->click();
}

void PadNavigator::focusControl(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    for (QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer)) {
            area->ensureWidgetVisible(control, scrollMargin, scrollMargin);
            break;
        }
    }
    refreshMarks();
}

void PadNavigator::setPadInUse(bool inUse) {
    if (padInUse == inUse)
        return;
    padInUse = inUse;
    hints->setVisible(inUse);
    refreshMarks();
}

void PadNavigator::refreshMarks() {
    if (!padInUse) {
        marker->mark(nullptr);
        emit hintsChanged();
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    marker->mark(QApplication::activePopupWidget() ? nullptr : focus);
    const QString text = padHintText(focus, previous.family);
    if (text != hints->text()) {
        hints->setText(text);
        emit hintsChanged();
    }
}
