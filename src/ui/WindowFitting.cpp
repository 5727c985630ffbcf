#include "ui/WindowFitting.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int minimumWindowWidth = 620;
// Height differences this small are rounding, not a change of content.
constexpr int heightTolerance = 2;
// What the window is fitted against when the system reports no screen.
constexpr QRect fallbackScreen(0, 0, 1920, 1080);
// What a window manager's frame is taken to add until the real one is known, on the generous
// side of a title bar and borders as Windows and the usual Linux desktops draw them.
constexpr QMargins estimatedFrame(8, 40, 8, 8);
// How often, and how many times, a shown window looks for a frame the window system has not
// reported yet.
constexpr int frameLookIntervalMs = 50;
constexpr int frameLookLimit = 40;

// Platforms whose windows get a frame from the window system; the offscreen and other
// windowless platforms draw none.
bool platformFramesWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")) ||
           platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
}

} // namespace

WindowFitting::WindowFitting(QMainWindow& window, QWidget& content)
    : QObject(&window), window(window), content(content) {
    window.installEventFilter(this);
}

void WindowFitting::fitToContent() {
    const QMargins frame = frameAllowance();
    const int room = availableArea().width() - frame.left() - frame.right();
    const QSize wanted = window.sizeHint();
    window.resize(std::min(std::max(wanted.width(), minimumWindowWidth), room), wanted.height());
    fitHeightToContent();
}

void WindowFitting::keepRestoredSize() {
    sizeFromSettings = true;
    restoredHeight = window.height();
    fittedFrame = QMargins();
}

// Once shown, the window manager's frame becomes known, usually after the first show; and a
// window manager that frames the window moves it into the frame, so a move is when a new frame
// shows. The window is fitted once the event has been handled.
bool WindowFitting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
        if (event->type() == QEvent::Show)
            frameLooks = 0;
        QTimer::singleShot(0, this, &WindowFitting::refitToFrame);
    }
    return QObject::eventFilter(watched, event);
}

void WindowFitting::fitHeightToContent() {
    if (fitting)
        return;
    fitting = true;
    content.updateGeometry();
    if (QLayout* contentLayout = content.layout())
        contentLayout->invalidate();
    window.centralWidget()->layout()->invalidate();
    window.layout()->invalidate();
    window.layout()->activate();

    // The frame too must fit: a title bar below the screen's top would push the status line
    // under a panel.
    const QMargins frame = frameAllowance();
    const int room = availableArea().height() - frame.top() - frame.bottom();
    const int target =
        std::max(window.minimumSizeHint().height(), std::min(room, window.sizeHint().height()));
    if (std::abs(window.height() - target) > heightTolerance)
        window.resize(window.width(), target);
    fittedFrame = frame;
    fitting = false;
}

QRect WindowFitting::availableArea() const {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : fallbackScreen;
}

QMargins WindowFitting::frameAllowance() const {
    if (!platformFramesWindows())
        return {};
    const QMargins known = knownFrame();
    return known.isNull() ? estimatedFrame : known;
}

QMargins WindowFitting::knownFrame() const {
    const QWindow* handle = window.windowHandle();
    return handle && window.isVisible() ? handle->frameMargins() : QMargins();
}

// Fitted again against the frame as it is now and, if the frame reaches past the free area of
// the screen, moved inside it. A size the player chose in an earlier session is kept where it
// fits.
void WindowFitting::refitToFrame() {
    if (!window.isVisible() || window.isMaximized() || window.isFullScreen() || fitting)
        return;
    // A window manager may frame a window without moving it, and then no event tells when the
    // frame is there: it is looked for again a little later, for a while.
    if (platformFramesWindows() && knownFrame().isNull() && frameLooks < frameLookLimit) {
        ++frameLooks;
        QTimer::singleShot(frameLookIntervalMs, this, &WindowFitting::refitToFrame);
    }
    const QMargins frame = frameAllowance();
    if (frame == fittedFrame)
        return;
    const QRect available = availableArea();
    if (sizeFromSettings) {
        // Until the window system tells the frame, the room is worked out with an estimate on
        // the generous side; the height the earlier session left comes back in full once the
        // real frame is known.
        const int room = available.height() - frame.top() - frame.bottom();
        const int wanted = restoredHeight > 0 ? restoredHeight : window.height();
        const int height = std::max(std::min(wanted, room), window.minimumSizeHint().height());
        if (height != window.height())
            window.resize(window.width(), height);
        if (!knownFrame().isNull())
            restoredHeight = 0;
        fittedFrame = frame;
    } else {
        fitHeightToContent();
    }
    const QRect outer = window.geometry().marginsAdded(frame);
    QPoint shift;
    if (outer.bottom() > available.bottom())
        shift.ry() = available.bottom() - outer.bottom();
    if (outer.top() + shift.y() < available.top())
        shift.ry() = available.top() - outer.top();
    if (outer.right() > available.right())
        shift.rx() = available.right() - outer.right();
    if (outer.left() + shift.x() < available.left())
        shift.rx() = available.left() - outer.left();
    if (!shift.isNull())
        window.move(window.pos() + shift);
}
