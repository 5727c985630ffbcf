#pragma once

#include "ui/SettingsPage.h"

#include <QCoreApplication>

class PageHost;
class QComboBox;
struct Binding;

// The Controls tab's Controller page: which pad button each GameCube button comes from, and
// the sticks, triggers and rumble.
class ControllerPage : public SettingsPage {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit ControllerPage(PageHost& host);

private:
    static QComboBox* makeButtonChoice(const Binding& binding);
    void reset();

    PageHost& host;
};
