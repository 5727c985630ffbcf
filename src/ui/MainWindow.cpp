#include "ui/MainWindow.h"

#include "ui/form/SettingsPage.h"
#include "ui/pages/AudioPage.h"
#include "ui/pages/ControllerPage.h"
#include "ui/pages/DisplayPage.h"
#include "ui/pages/GamePage.h"
#include "ui/pages/KeyboardPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

constexpr int minimumWindowWidth = 620;
constexpr QMargins buttonRowMargins(20, 12, 20, 16);
constexpr int buttonSpacing = 10;
// The status text is elided to the window's width less this, but never below the floor.
constexpr int statusWidthAllowance = 32;
constexpr int statusMinimumWidth = 120;
// Height differences this small are rounding, not a change of content.
constexpr int heightTolerance = 2;
// What the window is fitted against when the system reports no screen.
constexpr QRect fallbackScreen(0, 0, 1920, 1080);
// What a window manager's frame is taken to add until the real one is known, on the generous
// side of a title bar and borders as Windows and the usual Linux desktops draw them.
constexpr QMargins estimatedFrame(8, 40, 8, 8);

// Platforms whose windows get a frame from the window system; the offscreen and other
// windowless platforms draw none.
bool platformFramesWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")) ||
           platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
}

const QString geometryKey = QStringLiteral("window/geometry");

// A page in the scroll area that becomes its tab, named so that tests and the diagnostic modes
// find it in any language.
QWidget* namedPage(SettingsPage* page, const char* name) {
    page->setObjectName(QLatin1String(name));
    return page->wrapInScrollArea();
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("Pelltide Settings"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Rows register as their pages are built, so this order is also the order of saving.
    tabs = new QTabWidget;
    tabs->addTab(namedPage(new DisplayPage(settings), "displayPage"), tr("Display"));
    tabs->addTab(namedPage(new AudioPage(settings), "audioPage"), tr("Audio"));
    auto* controls = new QTabWidget;
    controls->setObjectName(QStringLiteral("controlsTabs"));
    controls->addTab(namedPage(new KeyboardPage(settings), "keyboardPage"), tr("Keyboard"));
    controls->addTab(namedPage(new ControllerPage(settings), "controllerPage"), tr("Controller"));
    tabs->addTab(controls, tr("Controls"));
    gamePage = new GamePage(settings);
    tabs->addTab(namedPage(gamePage, "gamePage"), tr("Game"));
    layout->addWidget(tabs, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(buttonRowMargins);
    buttons->setSpacing(buttonSpacing);
    playButton = new QPushButton(tr("Play"));
    playButton->setObjectName(QStringLiteral("play"));
    playButton->setAutoDefault(false);
    playButton->setDefault(false);
    auto* resetButton = new QPushButton(tr("Reset to Defaults"));
    resetButton->setObjectName(QStringLiteral("resetToDefaults"));
    auto* revertButton = new QPushButton(tr("Revert"));
    revertButton->setObjectName(QStringLiteral("revert"));
    saveButton = new QPushButton(tr("Save"));
    saveButton->setObjectName(QStringLiteral("save"));
    saveButton->setDefault(true);
    buttons->addWidget(playButton);
    buttons->addStretch(1);
    buttons->addWidget(resetButton);
    buttons->addWidget(revertButton);
    buttons->addWidget(saveButton);
    layout->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(revertButton, &QPushButton::clicked, this, &MainWindow::onRevert);
    connect(resetButton, &QPushButton::clicked, this, &MainWindow::onResetAll);
    connect(playButton, &QPushButton::clicked, this, &MainWindow::onPlay);
    connect(&settings, &SettingsSession::dirtyChanged, this, &MainWindow::showDirty);

    setCentralWidget(central);

    // Ignored horizontally: a long path must not widen the window.
    statusLabel = new QLabel;
    statusLabel->setObjectName(QStringLiteral("status"));
    statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    statusLabel->setMinimumWidth(0);
    statusBar()->addWidget(statusLabel, 1);
    statusBar()->setSizeGripEnabled(true);

    updatePlayButton();

    // As wide as the widest page asks, so that no page scrolls sideways, but within the screen;
    // adjustSize() would stop at two thirds of a small screen.
    const QMargins frame = frameAllowance();
    const int room = availableArea().width() - frame.left() - frame.right();
    resize(std::min(std::max(sizeHint().width(), minimumWindowWidth), room), sizeHint().height());
    fitHeightToContent();
}

void MainWindow::restoreWindowGeometry() {
    geometryRestored = true;
    const QByteArray geometry = QSettings().value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        sizeFromSettings = restoreGeometry(geometry);
    // The size comes from another session, perhaps on a screen with more room: it is fitted
    // again once the window shows, whatever frame the window was fitted against before.
    if (sizeFromSettings)
        fittedFrame = QMargins();
}

void MainWindow::showDirty(bool dirty) {
    setWindowTitle(dirty ? tr("Pelltide Settings (unsaved changes)") : tr("Pelltide Settings"));
}

void MainWindow::setStatus(const QString& text) {
    statusText = text;
    if (!statusLabel)
        return;
    const int available = std::max(width() - statusWidthAllowance, statusMinimumWidth);
    statusLabel->setText(statusLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, available));
    statusLabel->setToolTip(text);
}

void MainWindow::fitHeightToContent() {
    if (fitting)
        return;
    fitting = true;
    tabs->updateGeometry();
    if (QLayout* tabLayout = tabs->layout())
        tabLayout->invalidate();
    centralWidget()->layout()->invalidate();
    layout()->invalidate();
    layout()->activate();

    // The frame too must fit: a title bar below the screen's top would push the status line
    // under a panel.
    const QMargins frame = frameAllowance();
    const int room = availableArea().height() - frame.top() - frame.bottom();
    const int target = std::max(minimumSizeHint().height(), std::min(room, sizeHint().height()));
    if (std::abs(height() - target) > heightTolerance)
        resize(width(), target);
    fittedFrame = frame;
    fitting = false;
}

QRect MainWindow::availableArea() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : fallbackScreen;
}

QMargins MainWindow::frameAllowance() const {
    if (!platformFramesWindows())
        return {};
    const QWindow* handle = windowHandle();
    const QMargins known = handle && isVisible() ? handle->frameMargins() : QMargins();
    return known.isNull() ? estimatedFrame : known;
}

// Once shown, the window manager's frame becomes known, usually after the first show: the
// window is fitted again against it and, if its frame reaches past the free area of the screen,
// moved inside it. A size the player chose in an earlier session is kept where it fits.
void MainWindow::refitToFrame() {
    if (!isVisible() || isMaximized() || isFullScreen() || fitting)
        return;
    const QMargins frame = frameAllowance();
    if (frame == fittedFrame)
        return;
    const QRect available = availableArea();
    if (sizeFromSettings) {
        const int room = available.height() - frame.top() - frame.bottom();
        if (height() > room)
            resize(width(), std::max(room, minimumSizeHint().height()));
        fittedFrame = frame;
    } else {
        fitHeightToContent();
    }
    const QRect outer = geometry().marginsAdded(frame);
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
        move(pos() + shift);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    ++resizes;
    QMainWindow::resizeEvent(event);
    setStatus(statusText);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An extraction's worker writes into the Game page: stop it before the window can go, and
    // before anything is asked.
    gamePage->cancelExtraction();
    if (!mayClose()) {
        event->ignore();
        return;
    }
    if (geometryRestored)
        QSettings().setValue(geometryKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, &MainWindow::refitToFrame);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager that frames the window moves it into the frame, so a move is when a
    // new frame shows.
    QTimer::singleShot(0, this, &MainWindow::refitToFrame);
}

void MainWindow::changeEvent(QEvent* event) {
    // Packs copied in while the player was in the file manager show up on return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        gamePage->refreshTexturePacks();
    QMainWindow::changeEvent(event);
}
