#include "ui/MainWindow.h"
#include "ui/SettingsPage.h"

QWidget* MainWindow::buildGameTab() {
    auto* page = new SettingsPage;
    page->addWideRow(buildAdvancedSection());
    page->addStretch();
    return page->wrapInScrollArea();
}
