#pragma once

#include "settings/Setting.h"

#include <QCoreApplication>
#include <initializer_list>

// Translation context of every text the schema shows: Schema::tr("...") is found by lupdate
// and translated with the translators installed when the schema is built.
class Schema {
    Q_DECLARE_TR_FUNCTIONS(Schema)
};

struct SchemaChoice {
    const char* value;
    QString label;
};

// Shorthands for the common shapes of a schema entry; all of them quote the game's own
// documentation.
Setting plainSetting(const char* key, const char* section, const QString& label,
                     const char* defaultValue, const QString& help, const char* doc);
Setting switchSetting(const char* key, const char* section, const QString& label,
                      const QString& checkText, const char* defaultValue, const QString& help,
                      const char* doc);
Setting choiceSetting(const char* key, const char* section, const QString& label,
                      const char* defaultValue, const QString& help, const char* doc,
                      std::initializer_list<SchemaChoice> choices);

QList<Setting> buildDisplaySettings();
QList<Setting> buildAudioSettings();
QList<Setting> buildGameSettings();
QList<Setting> buildInputSettings();
QList<Binding> buildKeyboardBindings();
QList<Binding> buildControllerBindings();
