#include "ui/WindowPages.h"

#include "ui/FirstFrame.h"
#include "ui/form/SettingsPage.h"
#include "ui/form/SettingsSession.h"
#include "ui/pages/AudioPage.h"
#include "ui/pages/ControllerPage.h"
#include "ui/pages/DisplayPage.h"
#include "ui/pages/GamePage.h"
#include "ui/pages/KeyboardPage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page in the scroll area it is shown in, named so that tests and the diagnostic modes find
// it in any language.
QWidget* namedPage(SettingsPage* page, const char* name) {
    page->setObjectName(QLatin1String(name));
    return page->wrapInScrollArea();
}

} // namespace

WindowPages::WindowPages(SettingsSession& session, QWidget& window, Building building)
    : QObject(&window), session(session), topTabs(new QTabWidget) {
    topTabs->addTab(namedPage(new DisplayPage(session), "displayPage"), tr("Display"));
    audioSlot = addSlot(*topTabs, tr("Audio"));
    auto* controls = new QTabWidget;
    controls->setObjectName(QStringLiteral("controlsTabs"));
    keyboardSlot = addSlot(*controls, tr("Keyboard"));
    controllerSlot = addSlot(*controls, tr("Controller"));
    topTabs->addTab(controls, tr("Controls"));
    gameSlot = addSlot(*topTabs, tr("Game"));

    if (building == Building::allAtOnce) {
        buildHidden();
        return;
    }
    afterFirstFrame(window, this, [this] { buildAll(); });
    // A tab is shown only once the window is, but a page asked for sooner is there.
    connect(topTabs, &QTabWidget::currentChanged, this, &WindowPages::buildAll);
    connect(controls, &QTabWidget::currentChanged, this, &WindowPages::buildAll);
}

void WindowPages::buildAll() {
    if (hiddenBuilt)
        return;
    buildHidden();
    session.showLateRows();
    emit builtLate();
}

QVBoxLayout* WindowPages::addSlot(QTabWidget& tabs, const QString& title) {
    auto* slot = new QWidget;
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(QMargins());
    tabs.addTab(slot, title);
    return layout;
}

// Rows register as their pages are built, in this order.
void WindowPages::buildHidden() {
    hiddenBuilt = true;
    audioSlot->addWidget(namedPage(new AudioPage(session), "audioPage"));
    keyboardSlot->addWidget(namedPage(new KeyboardPage(session), "keyboardPage"));
    controllerSlot->addWidget(namedPage(new ControllerPage(session), "controllerPage"));
    game = new GamePage(session);
    gameSlot->addWidget(namedPage(game, "gamePage"));
}
