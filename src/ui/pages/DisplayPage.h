#pragma once

#include "ui/form/SettingsPage.h"

#include <QCoreApplication>

class PageHost;

// The Display tab: resolution and quality, frame pacing, and the window.
class DisplayPage : public SettingsPage {
    Q_DECLARE_TR_FUNCTIONS(DisplayPage)

public:
    explicit DisplayPage(PageHost& host);
};
