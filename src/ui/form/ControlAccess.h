#pragma once

#include "ui/form/KeyCaptureButton.h"
#include "ui/form/SettingControl.h"
#include "ui/form/ValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QString>
#include <functional>

struct Setting;

// How the binder reads, shows and watches each kind of control, so that binding a setting to
// any of them is one call. `read` gives the control's value as INI text, `write` shows a text
// from the file, and `watch` calls back on every change the player makes.

// A check box: ticked reads as `onValue`, unticked as "0"; `isOn` tells which texts of the
// file show as ticked.
struct SwitchAccess {
    using Control = QCheckBox;
    QString onValue = QStringLiteral("1");
    bool (*isOn)(const QString& text) = isTrueValue;

    QCheckBox* create(const Setting& setting) const;
    QString read(const QCheckBox* check) const;
    void write(QCheckBox* check, const QString& text) const;
    static void watch(QCheckBox* check, const std::function<void()>& changed);
};

// A drop-down whose items carry INI values; a value it lacks is added as "(from the file)".
struct ChoiceAccess {
    using Control = QComboBox;

    // The setting's choices, each labelled when it has a label.
    QComboBox* create(const Setting& setting) const;
    QString read(const QComboBox* combo) const;
    void write(QComboBox* combo, const QString& text) const;
    static void watch(QComboBox* combo, const std::function<void()>& changed);
};

// A key binding. Loading shows a name without a signal, so only a captured key counts.
struct KeyAccess {
    using Control = KeyCaptureButton;

    QString read(const KeyCaptureButton* button) const;
    void write(KeyCaptureButton* button, const QString& text) const;
    static void watch(KeyCaptureButton* button, const std::function<void()>& changed);
};

struct ValueAccess {
    using Control = SettingControl;

    QString read(const SettingControl* control) const;
    void write(SettingControl* control, const QString& text) const;
    static void watch(SettingControl* control, const std::function<void()>& changed);
};
