/*
 * Builds two separate pages that hold only a stretch, each returned inside its scroll area.
 */
#include "ui/MainWindow.h"
#include "ui/SettingsPage.h"

QWidget* MainWindow::buildKeyboardPage() {
    auto* page = new SettingsPage;
    page->addStretch();
    return page->wrapInScrollArea();
}

QWidget* MainWindow::buildGamepadPage() {
    auto* page = new SettingsPage;
    page->addStretch();
    return page->wrapInScrollArea();
}
