#pragma once

#include "ui/form/SettingsPage.h"

#include <QCoreApplication>

class PageHost;

// The Display tab: resolution and quality, frame pacing, and the window.
class DisplayPage : public SettingsPage {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit DisplayPage(PageHost& host);
};
