#pragma once

#include "ui/form/SettingsPage.h"

#include <QCoreApplication>

class PageHost;

// The Audio tab: sound on or off, and the audio log for troubleshooting.
class AudioPage : public SettingsPage {
    Q_DECLARE_TR_FUNCTIONS(AudioPage)

public:
    explicit AudioPage(PageHost& host);
};
