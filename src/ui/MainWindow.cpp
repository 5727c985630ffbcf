#include "ui/MainWindow.h"

#include "input/PadService.h"
#include "ui/FileChangedBar.h"
#include "ui/PadHintBar.h"
#include "ui/PadNavigator.h"
#include "ui/StatusText.h"
#include "ui/WindowFitting.h"
#include "ui/WindowGeometry.h"
#include "ui/pages/GamePage.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr QMargins buttonRowMargins(20, 12, 20, 16);
constexpr int buttonSpacing = 10;
} // namespace

MainWindow::MainWindow(WindowPages::Building building, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("Pelltide Settings"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    changedBar = new FileChangedBar;
    layout->addWidget(changedBar);

    pages = new WindowPages(settings, *this, building);
    tabs = pages->tabs();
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
    // The platform's Save keys (Ctrl+S) do what the button does, wherever the focus is.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            [this] { save(); });
    connect(revertButton, &QPushButton::clicked, this, &MainWindow::onRevert);
    connect(resetButton, &QPushButton::clicked, this, &MainWindow::onResetAll);
    connect(playButton, &QPushButton::clicked, this, &MainWindow::onPlay);
    connect(&settings, &SettingsSession::dirtyChanged, this, &MainWindow::showDirty);
    connect(&settings, &SettingsSession::changedOnDisk, this, &MainWindow::followChangeOnDisk);
    connect(changedBar, &FileChangedBar::reloadRequested, this, &MainWindow::onRevert);
    // Pages built late joined the end of the Tab order; the buttons at the bottom go back after
    // them, where they stand when the pages are built with the window.
    connect(pages, &WindowPages::builtLate, this, [=, this] {
        QWidget* last = previousInFocusChain();
        while (last->focusPolicy() == Qt::NoFocus)
            last = last->previousInFocusChain();
        for (QPushButton* button : {playButton, resetButton, revertButton, saveButton}) {
            setTabOrder(last, button);
            last = button;
        }
    });

    setCentralWidget(central);

    statusLabel = new StatusText(*this);
    statusBar()->addWidget(statusLabel, 1);
    statusBar()->setSizeGripEnabled(true);

    updatePlayButton();

    fitting = new WindowFitting(*this, *tabs);
    fitting->fitToContent();
}

void MainWindow::restoreWindowGeometry() {
    geometryRestored = true;
    const QByteArray geometry = savedWindowGeometry();
    if (!geometry.isEmpty() && restoreGeometry(geometry))
        fitting->keepRestoredSize();
}

void MainWindow::enablePadNavigation() {
    if (padNavigator)
        return;
    padNavigator = new PadNavigator(*this, *tabs, *saveButton, PadService::instance());
    // In the status line, whose height it keeps: a bar of its own would take the room that the
    // tallest pages need on a laptop's screen.
    statusBar()->addPermanentWidget(padNavigator->hintBar());
    statusLabel->shareLineWith(padNavigator->hintBar());
    connect(padNavigator, &PadNavigator::hintsChanged, statusLabel, &StatusText::fitToRoom);
    connect(pages, &WindowPages::builtLate, padNavigator, &PadNavigator::watchPressWaits);
}

void MainWindow::showDirty(bool dirty) {
    setWindowTitle(dirty ? tr("Pelltide Settings (unsaved changes)") : tr("Pelltide Settings"));
}

void MainWindow::setStatus(const QString& text) {
    statusLabel->setFullText(text);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    ++resizes;
    QMainWindow::resizeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An extraction's worker writes into the Game page: stop it before the window can go, and
    // before anything is asked.
    if (GamePage* game = pages->gamePage())
        game->cancelExtraction();
    if (!mayClose()) {
        event->ignore();
        return;
    }
    if (geometryRestored)
        saveWindowGeometry(saveGeometry());
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    // Packs copied in while the player was in the file manager show up on return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && pages->gamePage())
        pages->gamePage()->refreshTexturePacks();
    QMainWindow::changeEvent(event);
}
