#pragma once

#include "ui/form/SettingsPage.h"

#include <QCoreApplication>
#include <QList>

class KeyCaptureButton;
class PageHost;
class QLabel;
struct Binding;

// The Controls tab's Keyboard page: the keyboard switch, one capture button per binding in its
// group, and a warning naming any key used by more than one control.
class KeyboardPage : public SettingsPage {
    Q_DECLARE_TR_FUNCTIONS(KeyboardPage)

public:
    explicit KeyboardPage(PageHost& host);

private:
    // Marks the buttons of keys used twice and names those keys under the groups.
    void checkDuplicateBindings();

    KeyCaptureButton* makeCaptureButton(const Binding& binding);
    void reset();

    PageHost& host;
    QList<KeyCaptureButton*> captureButtons; // one per keyboard binding, in the schema's order
    QLabel* conflictLabel;                   // names the keys used twice; empty when none
};
