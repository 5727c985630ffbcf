#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One setting the editor knows: where it lives in pelltide.ini, what the game does without
// it, and the words the window shows for it. A default-constructed Setting is the answer
// for a key nobody knows.
struct Setting {
    QString key;              // exactly as the game spells it, e.g. res_scale
    QString section;          // where a missing key gets added
    QString label;            // translated row label
    QString defaultValue;     // the game's value when the key is absent; empty: the game decides
    QString checkText;        // translated; not empty only for a switch
    QString help;             // translated, one or two plain sentences
    QString doc;              // the game's own English documentation of the key
    QStringList choiceValues; // INI values offered by a drop-down; "" means unset
    QStringList choiceLabels; // translated, one per value
    bool docFromGame = false; // doc quotes the game, so the help introduces it as such
};

// One rebindable GameCube control. The label and group stay English here; the window
// translates them when it shows them (groupTitle, directionLabel).
struct Binding {
    QString key;
    QString section;
    QString label;
    QString defaultValue; // an SDL scancode name for key_*, an SDL controller name for pad_*
    QString group;

    // The binding as a setting with only its key, section, label and default.
    Setting asSetting() const {
        Setting setting;
        setting.key = key;
        setting.section = section;
        setting.label = label;
        setting.defaultValue = defaultValue;
        return setting;
    }
};

struct SettingsSchema {
    QList<Setting> display;
    QList<Setting> audio;
    QList<Setting> game;
    QList<Setting> input;
    QList<Binding> keyboardBindings;
    QList<Binding> controllerBindings;
    // Every setting and binding by canonical key; a binding appears as a Setting with
    // only its key, section, label and default.
    QHash<QString, Setting> index;
};
